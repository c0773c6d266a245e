// The favourites manager: the list of the favourites' labels, from which the user opens one (its
// file opens, or comes to the front, at its record), renames, deletes and reorders them by
// dragging, and saves the list into the favourites table or restores it from there.
#pragma once

#include "addresswindow/favourites/FavoritenTabelle.h"
#include "foundation/dialogs/LMenuDialog.h"

class LListCtrl;
class QAction;
class QListWidget;
class QListWidgetItem;

class FavoritenDialog : public LMenuDialog
{
    Q_OBJECT

public:
    explicit FavoritenDialog(QWidget* parent = nullptr);

    // Shows the manager until it is closed; the favourites table is closed afterwards.
    static void Run(QWidget* parent);

    // Opens the file of a favourite at its record; false after a message (20118).
    static bool OpenAtRecord(const QString& path, int number);

    void FillList();
    bool IsChanged() const { return m_changed; }
    int Count() const;

    void OnGoTo();
    bool OnSave();
    void OnRestore();
    void OnRename();
    void OnDelete();
    void OnCloseCommand();
    // The labels printed under the manager's caption: with the print dialog, straight to the
    // default printer, or in the print preview.
    void OnPrint(bool withoutDialog);
    void OnPrintPreview();

protected:
    void UpdateControls() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetChanged(bool changed);
    std::vector<Favorit> Entries() const;
    // True when another entry than except has the label, in any case.
    bool LabelTaken(const QString& label, const QListWidgetItem* except) const;
    // The list as the printed list has it; false after saying why it cannot print.
    bool PreparePrint();
    void OnLabelEdited(QListWidgetItem* item);

    QListWidget* m_list;
    QAction* m_goTo;
    QAction* m_save;
    QAction* m_restore;
    QAction* m_rename;
    QAction* m_delete;
    QAction* m_selectAll;
    std::vector<QAction*> m_printing;
    LListCtrl* m_printed;
    bool m_changed = false;
    bool m_filling = false;
};
