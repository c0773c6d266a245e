// The pick list of the directory look-ups: one row per directory record, chosen with a double
// click, Enter or OK; Escape cancels. Also what the address window gives the look-ups to ask
// through: this list over the form, and the main frame's status line.
#pragma once

#include "foundation/dialogs/LDialog.h"
#include "lookup/directory/AuskunftRueckfrage.h"

class QTreeWidget;

class AuswahlListeDialog : public LDialog
{
    Q_OBJECT

public:
    AuswahlListeDialog(const AuskunftRueckfrage::Liste& list, QWidget* parent);
    int PickedRow() const;

    void accept() override;

private:
    QTreeWidget* m_rows;
};

// Pick lists as dialogs over a window, texts in the main frame's status bar.
class DialogRueckfrage : public AuskunftRueckfrage
{
public:
    explicit DialogRueckfrage(QWidget* parent)
        : m_parent(parent)
    {}
    std::optional<int> Pick(const Liste& list) override;
    void Status(const QString& text) override;

private:
    QWidget* m_parent;
};
