#include "addresswindow/FensterRahmen.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QScrollArea>

FensterRahmen::FensterRahmen(FensterDoc& document, FensterView* view)
    : m_document(document)
{
    setObjectName(QStringLiteral("FensterRahmen"));
    auto* area = new QScrollArea(this);
    area->setWidget(view);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::Window);
    setCentralWidget(area);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
}

void FensterRahmen::AddSideBar(QDockWidget* bar)
{
    if (m_lastBar)
        splitDockWidget(m_lastBar, bar, Qt::Vertical);
    else
        addDockWidget(Qt::RightDockWidgetArea, bar);
    m_lastBar = bar;
}

void FensterRahmen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseFile(true);
}
