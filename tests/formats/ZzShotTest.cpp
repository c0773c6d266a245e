/*
 * Opens the list, label and index card designers in turn on a sample address file and saves a
 * picture of the main window for each, numbered from 0 in the order of the commands.
 */
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "resources/commands/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "support/app/AppFixture.h"
#include "../../tools/make-sample/SampleFormats.h"
#include <QApplication>
#include <QTest>
#include <QMenuBar>
#include <QMenu>
using Shot = AppFixture;
TEST_F(Shot, Take)
{
    const QString path = WriteSample(5);
    WriteSampleFormats(path);
    ASSERT_TRUE(Start({path}));
    CMainFrame::Instance()->resize(1280, 800);
    CMainFrame::Instance()->show();
    const Command* kinds[] = {&command::DesignLists, &command::DesignLabels, &command::DesignIndexCards};
    int n = 0;
    for (const Command* k : kinds) {
        ASSERT_TRUE(Trigger(*k));
        auto open = Documents::OfKind(DocumentKind::FormatDesigner);
        auto* d = static_cast<VorlageDesignerDoc*>(open.back());
        // Selecting the first object puts a selection into the picture; a format without objects
        // is taken as it is.
        if (!d->Objects().empty()) { d->SelectObject(0); d->Refresh(); }
        // About a second of running event loop (20 x 50 ms) lets layout and painting settle before
        // the grab.
        for (int i = 0; i < 20; ++i) { QTest::qWait(50); }
        CMainFrame::Instance()->grab().save(QStringLiteral("/tmp/fd_shot%1.png").arg(n++));
        d->CloseDesigner(false);
        QTest::qWait(100);
    }
}
