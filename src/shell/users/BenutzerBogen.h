// The two-page sheet of one user: general data with ID and password, then the rights. Finish
// stores the user in the open user table, guarding the last administrator.
#pragma once

#include "shell/users/Benutzer.h"

#include <QWizard>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class UserTable;

class BenutzerBogen : public QWizard
{
    Q_OBJECT

public:
    enum class Mode
    {
        New,
        Change,
    };

    // For a change, user is the stored user; firstUser tells that the table holds no user yet
    // (who then becomes administrator).
    BenutzerBogen(Mode mode, UserTable& table, const Benutzer& user, bool firstUser,
                  QWidget* parent = nullptr);

    // The user as stored by Finish.
    const Benutzer& Stored() const { return m_user; }

    QLineEdit* FirstNameEdit() const { return m_firstName; }
    QLineEdit* SurnameEdit() const { return m_surname; }
    QComboBox* SalutationBox() const { return m_salutation; }
    QLineEdit* IdEdit() const { return m_id; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QCheckBox* AdministratorBox() const { return m_administrator; }
    // The tree item of a right 1 to 13.
    QTreeWidgetItem* RightItem(Right right) const;

    // The message that the user file could not be written (or, with `first`, opened for
    // writing): the file on its own line, why where the system tells it, `kept` (what stays
    // where) and what to do, `then` last.
    static QString WriteFailedText(const QString& kept, const QString& then = {},
                                   const QString& first = {});

private:
    class GeneralPage;
    class RightsPage;

    bool ValidateGeneral();
    bool Finish();
    void BuildRights();
    // The height of a row of the rights list.
    int RightRowHeight() const;
    void OnAdministratorToggled(bool checked);
    bool RightChecked(int right) const;
    void SetRightChecked(int right, bool checked);

    Mode m_mode;
    UserTable& m_table;
    Benutzer m_user;
    bool m_firstUser;
    QLineEdit* m_firstName;
    QLineEdit* m_surname;
    QComboBox* m_salutation;
    QLineEdit* m_id;
    QLineEdit* m_password;
    QCheckBox* m_administrator;
    QTreeWidget* m_tree;
    std::array<QTreeWidgetItem*, kRightCount> m_items{};
};
