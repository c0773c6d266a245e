// The login dialog: user ID and password, three tries. In the second mode it asks for the
// installation's administrator ID and access code, which re-create a vanished user table.
#pragma once

#include "foundation/dialogs/LDialog.h"
#include "resources/Text.h"
#include "shell/users/Benutzer.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class UserTable;

class AnmeldungDialog : public LDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Login,
        AccessCode,
    };

    // The table is the open user table that a login is checked against (Login mode only).
    AnmeldungDialog(Mode mode, UserTable* table, QWidget* parent = nullptr);

    // Shows the dialog; Accepted when the user logged in or gave the access code.
    int Run();
    // The user who logged in.
    const std::optional<Benutzer>& LoggedIn() const { return m_user; }
    // True when the dialog ended without the user's Cancel: three wrong tries, or a user table
    // that could not be read. The program is then aborted.
    bool Refused() const { return m_refused; }

    QLineEdit* IdEdit() const { return m_id; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QPushButton* OkButton() const { return m_ok; }

protected:
    void UpdateControls() override;
    void showEvent(QShowEvent* event) override;

private:
    void OnOk();
    void Failed(const Text& first, const Text& second);

    Mode m_mode;
    UserTable* m_table;
    QLineEdit* m_id;
    QLineEdit* m_password;
    QPushButton* m_ok;
    int m_failures = 0;
    bool m_refused = false;
    std::optional<Benutzer> m_user;
};
