// The dialog "Etiketten...": picks a commercial label type of the label-type table, by printer
// kind, kind of label and type, and shows its sizes. OK takes the selected type's layout over;
// without a selected type there is nothing to take.
#pragma once

#include "formats/Etikettentypen.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class EtikettenDialog : public QDialog
{
    Q_OBJECT

public:
    // Reads the program folder's label-type table and lets the user pick; nothing after Cancel
    // or a message.
    static std::optional<Etikettentyp> Run(QWidget* parent);

    EtikettenDialog(Etikettentypen types, QWidget* parent);

    // The type selected; null when none is.
    const Etikettentyp* Selected() const;
    void accept() override;

private:
    void FillKinds();
    void FillTypes();
    void ShowInformation();
    bool Laser() const;

    Etikettentypen m_types;
    QRadioButton* m_laser;
    QRadioButton* m_needle;
    QComboBox* m_kinds;
    QListWidget* m_list;
    QPushButton* m_ok = nullptr;
    std::array<QLabel*, 10> m_info{};
};
