// The sheet of the option and information dialogs: pages on tabs and one of three button rows.
// Alt and the underlined letter of a tab's caption switch to the first tab with that letter, even
// where a control of the page shown claims the letter as well.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QDialogButtonBox;
class QKeyEvent;
class QTabWidget;

class CPropertyDialog : public LDialog
{
    Q_OBJECT

public:
    enum class ButtonRow
    {
        CloseOnly,     // one button "Schließen"
        OkCancel,      // "OK" and "Abbrechen"
        OkCancelApply, // with "Übernehmen" as well
    };

    CPropertyDialog(const QString& caption, QWidget* parent, ButtonRow row = ButtonRow::OkCancel);

    void AddPage(QWidget* page, const QString& caption);
    void SetCurrentPage(int index);
    int CurrentPage() const;
    QTabWidget* Pages() const { return m_tabs; }

signals:
    // The user pressed "Übernehmen", or "OK" before the sheet closes.
    void Apply();

protected:
    // Opens wide enough for every tab caption, as far as the screen allows.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first tab whose caption marks the key's letter, for Alt and a digit or a letter; -1
    // for none.
    int TabOfKey(const QKeyEvent& key) const;

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
};
