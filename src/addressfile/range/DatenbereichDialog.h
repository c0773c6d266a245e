// Asks which records a command shall act on: all, the found ones, the current one or the marked
// rows of the table view. The default and the choices offered follow the window's state, which
// the caller describes; the dialog opens no window of its own beyond itself.
#pragma once

#include "addressfile/range/DatenbereichGruppe.h"

#include <QDialog>

#include <functional>

// The choice the dialog starts with.
Datenbereich DefaultDatenbereich(const DatenbereichLage& lage);

class DatenbereichDialog : public QDialog
{
    Q_OBJECT

public:
    // A non-empty title replaces the caption "Zuordnen...".
    DatenbereichDialog(const DatenbereichLage& lage, QWidget* parent, const QString& title = {});

    Datenbereich Choice() const { return m_choice; }
    // The marked rows when the dialog was made.
    int MarkedCount() const { return m_group->MarkedCount(); }
    // Another preselected choice, for commands whose default is not the current record.
    void SetChoice(Datenbereich choice);
    // What a command shows besides the range: a widget above the choices (the file it works on)
    // or below them (its options).
    void AddAbove(QWidget* widget);
    void AddBelow(QWidget* widget);

    // A check that OK asks before the dialog closes; false (after its message) keeps the dialog
    // open with what was chosen.
    void SetAcceptCheck(std::function<bool()> check) { m_check = std::move(check); }

    void accept() override;

private:
    std::function<bool()> m_check;
    Datenbereich m_choice;
    DatenbereichGruppe* m_group;
    class QVBoxLayout* m_layout;
};
