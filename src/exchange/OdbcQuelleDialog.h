// Asks for the ODBC data source of an import: its name or a whole connect string, and the user
// and password to log in with. The password lives only in the connect string handed back for
// this run; nothing of it is stored.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QLineEdit;

class OdbcQuelleDialog : public LDialog
{
    Q_OBJECT

public:
    // source: the connect string used last, without credentials.
    OdbcQuelleDialog(const QString& source, QWidget* parent);

    // The connect string with user and password.
    QString ConnectString() const;

protected:
    void UpdateControls() override;

private:
    QLineEdit* m_source = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    class QPushButton* m_ok = nullptr;
};
