// Sets a password by typing it twice; an empty password removes it.
#pragma once

#include <QDialog>

class QLineEdit;

class LPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    LPasswordDialog(QWidget* parent, const QString& current);

    // After acceptance the new password (may be empty); before it the one given.
    const QString& Password() const { return m_passwordText; }

    void accept() override;

private:
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    QString m_passwordText;
};
