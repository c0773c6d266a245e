// The window in which a list of entries kept in one table is maintained: the keyword catalogue
// of an address file, the program's text modules, and later the document catalogue. It reads
// the whole table when it opens, works on its copy (new, duplicate, change, delete, reorder by
// drag and drop, clipboard, print) and writes nothing until Save; a failed save keeps the
// window open with its changes. What the table is and what "assign" does is the subclass's.
#pragma once

#include "addressfile/TableHelpers.h"
#include "foundation/dialogs/LMenuDialog.h"
#include "resources/Text.h"
#include "shell/commands/CommandTable.h"

#include <QStringList>

#include <vector>

class EintragsKatalogListe;
class QMenu;

class EintragsKatalogDialog : public LMenuDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        int dialogId = 0;
        QString title;
        QString column;
        Text menuTitle;
        int maxLength = 50;
        bool multiLine = false;
        Text newTitle, duplicateTitle, changeTitle, missing, tooLong;
    };

    // The entries as the list holds them, raw.
    const QStringList& Rows() const { return m_rows; }
    bool IsModified() const { return m_modified; }
    EintragsKatalogListe& List() const { return *m_list; }

    // The commands, also reached through the menu and the keys.
    bool Fill();
    // Reads the stored catalogue again, after asking when there are unsaved changes.
    void OnRestore();
    bool OnSave();
    void OnNew();
    void OnDuplicate();
    void OnChange();
    void DeleteSelected(bool ask);
    void OnCut();
    bool OnCopy();
    void OnPaste();
    void MoveRowsTo(std::vector<int> rows, int dropRow);
    // The end of an in-place edit of a row.
    void OnRowEdited(int row, const QString& text);
    // Asks to save changes; true when the window may close.
    bool OnClose();

    void reject() override;
    // Opens the window only when the entries were read as it was made: after the refusal of an
    // unreadable table it is not shown, empty, to be saved over the file.
    int exec() override;

protected:
    EintragsKatalogDialog(const Setup& setup, QWidget* parent);
    // Builds menus and list; subclasses call it at the end of their constructor, after which
    // the entries are read.
    void Build(QMenu* catalogueMenu);

    virtual std::optional<QStringList> ReadEntries() = 0;
    virtual bool WriteEntries(const QStringList& rows) = 0;
    // What a save that fails says of the entries: they stay in the window, to be saved again.
    static RecordWriteFailure EntriesKept();
    // The table the entries are read from and written to.
    virtual QString EntriesPath() const = 0;
    // The subclass's entries at the top of the first menu.
    virtual void AddOwnCommands(QMenu* menu) = 0;
    // An entry as it may be kept: without the list separators 28, 30 and 31, blanks at both
    // ends removed, cut to the entry's length; empty when nothing is left.
    virtual QString Clean(const QString& text) const;
    // How an entry shows in the list.
    virtual QString Display(const QString& raw) const { return raw; }

    std::vector<int> Selected() const;
    // The rows with, for each, the place among the entries as read of the one it stems from (-1
    // for a row added since).
    void SetRows(QStringList rows, std::vector<int> origins, bool modified);
    // The rows as read from the table, each its own origin.
    void SetReadRows(QStringList rows);
    void UpdateControls() override;
    void closeEvent(QCloseEvent* event) override;
    // A command in the menu and the tool bar, greyed while the rule's predicate says no, the
    // user lacks its right or the program is busy; its key then says why, as every command's.
    QAction* Add(QMenu* menu, const Command& command, std::function<void()> run,
                 CommandHandler rule = {});

private:
    // Puts the tools in their groups, the first `own` commands being the window's own.
    void ArrangeToolBar(size_t own);
    // The row that holds the text, compared without regard to case; -1 for none.
    int FindRow(const QString& text, int except = -1) const;
    std::optional<QString> AskText(const QString& title, const QString& preset);
    // The list joined with what another user stored since it was read (stored): entries both
    // changed are named, and the user says whose version stays; nothing on Cancel.
    std::optional<QStringList> JoinWithStored(const QStringList& stored);
    void AddAsked(const QString& title, const QString& preset);
    void Print(bool preview, bool withoutDialog = false);

    Setup m_setup;
    EintragsKatalogListe* m_list;
    QStringList m_rows;
    std::vector<int> m_origins; // for each row, the place in m_loaded of the entry it was read as
    QStringList m_loaded; // the entries as the table held them when the list was read or saved
    bool m_modified = false;
    bool m_read = false; // the entries were read when the window was made
    std::vector<std::pair<QAction*, CommandHandler>> m_actions;
};
