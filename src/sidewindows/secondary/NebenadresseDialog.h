// One secondary address, new or changed: a field per usable column of the mask's secondary-
// address dialog. OK writes the record (a new one numbered under the table's append lock) and
// closes only when the write worked; a date or number that cannot be read keeps the dialog open.
#pragma once

#include "foundation/dialogs/LDialog.h"
#include "sidewindows/secondary/NebenadressFelder.h"

#include <cstdint>
#include <vector>

class NebenadressTabelle;

class NebenadresseDialog : public LDialog
{
    Q_OBJECT

public:
    // recNo 0: a new secondary address of the address with the number owner.
    NebenadresseDialog(NebenadressTabelle& table, std::vector<NebenadressFeld> fields,
                       const QString& addressFile, int owner, std::uint32_t recNo,
                       const QString& caption, QWidget* parent);

    // The control of a field (by table field name), for tests.
    QWidget* Control(const QString& field) const;

    void accept() override;
    void done(int result) override;

private:
    // The typed values as stored bytes; false after a message, with the focus on the field.
    bool Collect(std::vector<std::pair<int, std::string>>& values);
    bool Write(const std::vector<std::pair<int, std::string>>& values);

    NebenadressTabelle& m_table;
    std::vector<NebenadressFeld> m_fields;
    std::vector<QWidget*> m_controls;
    QString m_addressFile;
    int m_owner;
    std::uint32_t m_recNo;
};
