/*
 * Keeps a tool bar box in step with the active internet window, in both directions. A choice or
 * Enter in the box calls ShowService on that window; a change of the active window, or
 * ShowServicesOf, leads to Follow, which copies the window's names and current service into the
 * box. The box holds no window pointer but asks the main frame each time.
 */
#include "communication/internet/DienstAuswahl.h"

#include "communication/internet/InternetDoc.h"
#include "resources/texts/Internet.h"
#include "shell/CMainFrame.h"

#include <QMdiArea>

DienstAuswahl::DienstAuswahl(QWidget* parent)
    : LToolBarCombo(parent)
{
    setObjectName(QStringLiteral("Suchdienste"));
    setToolTip(text::InternetServicesBox);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumContentsLength(16);
    // Qt emits activated only for a choice by the user, so entries set by the program do not load
    // a page.
    connect(this, &QComboBox::activated, this, [](int index) {
        if (InternetDoc* doc = ActiveWindow())
            doc->ShowService(index);
    });
    connect(this, &LToolBarCombo::EnterPressed, this, [this] {
        if (InternetDoc* doc = ActiveWindow(); doc && currentIndex() >= 0)
            doc->ShowService(currentIndex());
    });
    if (auto* area = CMainFrame::Instance()->findChild<QMdiArea*>())
        connect(area, &QMdiArea::subWindowActivated, this, &DienstAuswahl::Follow);
    Follow();
}

InternetDoc* DienstAuswahl::ActiveWindow()
{
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    return active && active->Kind() == DocumentKind::Internet ? static_cast<InternetDoc*>(active)
                                                              : nullptr;
}

void DienstAuswahl::ShowServicesOf(InternetDoc& doc)
{
    if (!CMainFrame::Instance() || ActiveWindow() != &doc)
        return;
    for (DienstAuswahl* box : CMainFrame::Instance()->findChildren<DienstAuswahl*>())
        box->Follow();
}

// With another kind of window active, the box keeps its last entries.
void DienstAuswahl::Follow()
{
    InternetDoc* doc = ActiveWindow();
    if (!doc)
        return;
    const QSignalBlocker quiet(this);
    // The list is rebuilt only when the names differ.
    if (doc->Names() != QStringList([this] {
            QStringList shown;
            for (int i = 0; i < count(); ++i)
                shown << itemText(i);
            return shown;
        }())) {
        clear();
        addItems(doc->Names());
    }
    SelectIfChanged(doc->Current());
}
