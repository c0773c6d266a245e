// One secondary address, new or changed: a field per usable column of the mask's secondary-
// address dialog. OK writes the record (a new one numbered under the table's append lock) and
// closes only when the write worked; a date or number that cannot be read keeps the dialog open.
// In criteria mode it takes search criteria for secondary addresses instead: it writes nothing,
// has no buttons and stays open until its owner ends the criteria entry.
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

    // Criteria mode: empty fields, three-state check boxes, no buttons and no closing.
    void SetCriteriaMode();
    // Per field in dialog order: its table field name and the criterion typed ("Y" or "N" for a
    // check box, nothing in its third state).
    std::vector<std::pair<QString, QString>> CriteriaTexts() const;
    void SetCriterionText(const QString& field, const QString& text);

    void accept() override;
    void done(int result) override;
    void reject() override;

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
    QWidget* m_buttons = nullptr;
    bool m_criteria = false;
};
