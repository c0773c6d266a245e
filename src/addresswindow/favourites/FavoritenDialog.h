// The favourites manager: the list of the favourites' labels, from which the user opens one (its
// file opens, or comes to the front, at its record), renames, deletes and reorders them by
// dragging, and saves the list into the favourites table or restores it from there.
#pragma once

#include "addresswindow/favourites/FavoritenTabelle.h"
#include "foundation/dialogs/LMenuDialog.h"

class FavoritenListe;
class QAction;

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
    // The list differs from the table: closing asks whether to save it.
    bool IsChanged() const { return m_changed; }
    int Count() const;
    FavoritenListe& List() const { return *m_list; }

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
    // Keeps the list's column widths as the manager closes.
    void done(int result) override;
    // A file cut short is told of over the manager, once it is on screen.
    void showEvent(QShowEvent* event) override;

private:
    void SetChanged(bool changed);
    // True when another entry than the row being renamed has the label in any case.
    bool LabelTaken(const QString& label, int renamed) const;
    // False after saying why the list cannot be printed.
    bool MayPrint();
    void OnLabelEdited(int row, const QString& text);

    FavoritenListe* m_list;
    std::vector<Favorit> m_loaded; // the table as the list was filled from it
    QAction* m_goTo;
    QAction* m_save;
    QAction* m_restore;
    QAction* m_rename;
    QAction* m_delete;
    QAction* m_selectAll;
    std::vector<QAction*> m_printing;
    bool m_changed = false;
    // The table is cut short or its header damaged: Speichern writes it anew with the list shown,
    // which closing never does unasked.
    bool m_damaged = false;
    QString m_cutShort; // what to tell of a file cut short or damaged once the manager shows
    // A file cut short opens with what it holds, a warning; one whose header is damaged shows
    // nothing of it, an error.
    bool m_headerDamaged = false;
    void TellDamage();
};
