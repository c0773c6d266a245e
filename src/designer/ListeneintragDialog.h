// "Listeneintrag...": one entry of a list box, at most 250 characters.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QLineEdit;
class QPushButton;

class ListeneintragDialog : public LDialog
{
    Q_OBJECT

public:
    ListeneintragDialog(QWidget* parent, const QString& entry);

    // After OK, the entry trimmed at the right.
    const QString& Entry() const { return m_entry; }
    QLineEdit* Box() const { return m_box; }
    QPushButton* OkButton() const { return m_ok; }

    void accept() override;

protected:
    void UpdateControls() override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_entry;
    QLineEdit* m_box;
    QPushButton* m_ok;
};
