// "E-Mail-Übertragung": the reply address and the SMTP server of the serial e-mail, with
// "Suchen" to fetch the desktop's defaults again. Nothing is stored before OK. Below the server
// it tells how mails reach that server: encrypted, unencrypted, or not at all and why.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SmtpPruefung;
struct SmtpSicherheit;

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
    // Checks the server named when it is not the one checked last.
    void CheckServer();
    void ShowSecurity(const SmtpSicherheit& ergebnis);
    // The line below the server, with its icon; hidden when empty.
    void ShowLine(const char* icon, const QString& line);

    QLineEdit* m_address;
    QLineEdit* m_server;
    QComboBox* m_format;
    QPushButton* m_ok;
    QLabel* m_securityIcon;
    QLabel* m_security;
    SmtpPruefung* m_check;
};
