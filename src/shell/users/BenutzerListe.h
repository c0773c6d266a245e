// The list of the program users with New, Change and Delete, for an administrator. Every record of
// the user table stays locked while the list is open.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"
#include "shell/users/Benutzer.h"

#include <vector>

class QListWidget;
class QPushButton;
class UserTable;

class BenutzerListe : public LResizableDialog
{
    Q_OBJECT

public:
    BenutzerListe(UserTable& table, QWidget* parent = nullptr);

    // Opens the user table of the data folder, locks it and runs the list; reports every failure.
    static void Run(QWidget* parent);

    QListWidget* List() const { return m_list; }
    void OnNew();
    void OnChange();
    void OnDelete();

    // The icon of a user in the list: woman or other, with the administrator's badge.
    static QIcon IconOf(const Benutzer& user);

protected:
    void UpdateControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    const Benutzer* Selected() const;

    UserTable& m_table;
    std::vector<Benutzer> m_users;
    QListWidget* m_list;
    QPushButton* m_change;
    QPushButton* m_delete;
};
