// The sheet of the option and information dialogs: pages on tabs (Alt and the underlined letter
// of a tab's caption switch to it) and one of three button rows. A letter that a control of the
// page shown claims as well leads to that control: the tab gives up its underline meanwhile, as
// Qt would otherwise move between the two, press by press.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QStringList>

class QDialogButtonBox;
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
    // The caption the page was added with, its letter marked even while the page shown claims it.
    QString Caption(int index) const { return m_captions.value(index); }

signals:
    // The user pressed "Übernehmen", or "OK" before the sheet closes.
    void Apply();

protected:
    // Opens wide enough for every tab caption, as far as the screen allows.
    void showEvent(QShowEvent* event) override;

private:
    void YieldTabKeys();

    QStringList m_captions;
    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
};
