// "E-Mail-Übertragung": the reply address and the SMTP server of the serial e-mail, with
// "Suchen" to fetch the desktop's defaults again. Nothing is stored before OK.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class EMailUebertragungDialog : public LDialog
{
    Q_OBJECT

public:
    explicit EMailUebertragungDialog(QWidget* parent = nullptr);

    void accept() override;

protected:
    void UpdateControls() override;

private:
    void OnSearch();

    QLineEdit* m_address;
    QLineEdit* m_server;
    QComboBox* m_format;
    QPushButton* m_ok;
};
