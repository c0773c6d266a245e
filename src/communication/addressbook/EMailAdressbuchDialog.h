// The e-mail address book's list: the contacts of one address book file with name, e-mail
// address and telephone numbers; new, edit and delete through the contact dialog, another file
// opened, the list printed, and in choose mode one contact picked for the caller.
#pragma once

#include "communication/addressbook/WindowsAdressbuch.h"
#include "foundation/dialogs/LMenuDialog.h"

#include <memory>
#include <optional>

class LListCtrl;

class EMailAdressbuchDialog : public LMenuDialog
{
    Q_OBJECT

public:
    EMailAdressbuchDialog(QWidget* parent, bool chooseMode, bool openingAllowed);
    ~EMailAdressbuchDialog() override;

    // Browses the default address book.
    static void Run(QWidget* parent);
    // Lets the user pick a contact; its values, or nothing after Cancel.
    static std::optional<std::array<QString, vcard::kSlotCount>> Choose(QWidget* parent,
                                                                        bool openingAllowed);

    WindowsAdressbuch* Adressbuch() const { return m_book.get(); }
    LListCtrl* List() const { return m_list; }

    void FillList();
    void OnGoTo();
    void OnNew();
    void OnProperties();
    void OnDelete();
    void OnOpen();
    void OnCloseCommand();

protected:
    void UpdateControls() override;
    void accept() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenBook(const QString& path);
    void ShowTitle();
    // Moves the address book to the contact of a row; false when it is gone.
    bool SelectContact(int row);
    QStringList RowTexts(int number) const;
    void SelectFirstRow();

    bool m_choose;
    bool m_openingAllowed;
    LListCtrl* m_list;
    std::unique_ptr<WindowsAdressbuch> m_book;
    std::vector<QString> m_ids; // the contact of each row, by the row's data
    QAction* m_openAction;
    QAction* m_goTo;
    QAction* m_properties;
    QAction* m_delete;
    QAction* m_new;
    QAction* m_close;
    std::vector<QAction*> m_printing;
};
