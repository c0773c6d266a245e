// "Passwörter...": the owner of a mask, who may see and change everything and open the designer,
// and the password that lets others open the file and edit its unprotected fields. Both boxes
// hide what they hold, refuse to copy it and take at most the eight characters that are stored.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QLineEdit;

struct MaskenPasswoerter
{
    QString owner;
    QString password;

    bool operator==(const MaskenPasswoerter&) const = default;
};

class PasswortDialog : public LDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 8;

    // A mask without owner presets the owner box with ownerPreset (the logged-in user's
    // password), so that the user who protects a mask becomes its owner.
    PasswortDialog(QWidget* parent, const MaskenPasswoerter& values, const QString& ownerPreset);
    PasswortDialog(QWidget* parent, const MaskenPasswoerter& values)
        : PasswortDialog(parent, values, LoginOwner())
    {}

    // The logged-in user's password as the user table keeps it, in the form the address window
    // compares a mask's owner with; empty when nobody is logged in.
    static QString LoginOwner();

    // After OK: both trimmed at the right, the owner standing in for a missing password.
    const MaskenPasswoerter& Values() const { return m_values; }
    QLineEdit* OwnerBox() const { return m_owner; }
    QLineEdit* PasswordBox() const { return m_password; }

    void accept() override;

private:
    MaskenPasswoerter m_values;
    QLineEdit* m_owner;
    QLineEdit* m_password;
};
