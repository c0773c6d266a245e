// Asks for the name and the address text of one search service. OK is there while neither is
// empty; an address beyond the table's 250 characters is cut only when the user agrees.
#pragma once

#include "communication/internet/Suchdienst.h"
#include "foundation/dialogs/LDialog.h"

class QLineEdit;
class QPushButton;

class SuchdienstDialog : public LDialog
{
    Q_OBJECT

public:
    SuchdienstDialog(const Suchdienst& service, QWidget* parent);

    // The texts on OK, trailing blanks removed.
    Suchdienst Result() const { return m_result; }
    void accept() override;

protected:
    void UpdateControls() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_address;
    QPushButton* m_ok;
    Suchdienst m_result;
};
