#include "addresswindow/FensterDoc.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "maskdesigner/MaskeAufbau.h"
#include "maskdesigner/MaskeAufbauDateiname.h"
#include "maskdesigner/MaskeAufbauVorlage.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Designer.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/NewFile.h"
#include "shell/Documents.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

using NewFileWizard = AppFixture;

TEST_F(NewFileWizard, EachPageRefusesToGoOnWithoutAPath)
{
    MaskeAufbau wizard;
    wizard.show();
    Messages().Expect(text::NoFileGiven);
    wizard.FilePage().SetPath(QStringLiteral("   "));
    wizard.next();
    EXPECT_EQ(wizard.currentPage(), &wizard.FilePage());
    // The choose button takes the focus and shows it, as after a key.
    EXPECT_EQ(wizard.FilePage().focusWidget(), wizard.FilePage().findChild<LFlatButton*>());
    EXPECT_TRUE(wizard.testAttribute(Qt::WA_KeyboardFocusChange));
    // The path is chosen by the button, never typed: it shows as text, not as a box.
    for (QWizardPage* page : {static_cast<QWizardPage*>(&wizard.FilePage()),
                              static_cast<QWizardPage*>(&wizard.TemplatePage())})
        EXPECT_EQ(page->findChild<LEllipsisLabel*>()->frameShape(), QFrame::NoFrame);
    // The button that chooses it says so in words beside its icon, and in its tool tip.
    const struct
    {
        QWizardPage* page;
        const Text& caption;
        const Text& tip;
    } choosers[] = {{&wizard.FilePage(), text::ChooseNewFile, text::CreateFile},
                    {&wizard.TemplatePage(), text::ChooseTemplate, text::OpenFile}};
    for (const auto& chooser : choosers) {
        const auto* button = chooser.page->findChild<LFlatButton*>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), chooser.caption.Str());
        EXPECT_NE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(button->toolTip(), chooser.tip.Str());
    }

    wizard.FilePage().SetPath(QStringLiteral("/daten/Neu.tvn"));
    wizard.next();
    ASSERT_EQ(wizard.currentPage(), &wizard.TemplatePage());
    EXPECT_EQ(wizard.NewFile(), u"/daten/Neu.tvn");

    // Ticked without a template: 20209. A chosen template ticks the box; unticking it finishes
    // without a template although the page still shows it.
    wizard.TemplatePage().UseTemplate()->setChecked(true);
    Messages().Expect(text::NoFileGiven);
    EXPECT_FALSE(wizard.TemplatePage().validatePage());
    wizard.TemplatePage().UseTemplate()->setChecked(false);
    wizard.TemplatePage().SetPath(QStringLiteral("/daten/Kunden.msk"));
    EXPECT_TRUE(wizard.TemplatePage().UseTemplate()->isChecked());
    EXPECT_TRUE(wizard.TemplatePage().validatePage());
    EXPECT_EQ(wizard.Template(), u"/daten/Kunden.msk");
    wizard.TemplatePage().UseTemplate()->setChecked(false);
    EXPECT_TRUE(wizard.TemplatePage().validatePage());
    EXPECT_EQ(wizard.Template(), u"");
}

TEST_F(NewFileWizard, ANewFileFromATemplateIsDrawnThenOpensInItsAddressWindow)
{
    const QString sample = WriteSample(2);
    ASSERT_TRUE(Start({}));
    const QString path = QDir(Folder()).filePath(QStringLiteral("Neu/Lieferanten.tvn"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    WhenShown<MaskeAufbau>([&](MaskeAufbau& wizard) {
        wizard.FilePage().SetPath(path);
        wizard.next();
        wizard.TemplatePage().SetPath(
            QFileInfo(sample).dir().filePath(QStringLiteral("Kunden.msk")));
        wizard.button(QWizard::FinishButton)->click();
    });
    ASSERT_TRUE(Trigger(command::NewFile));
    // The designer opens on the template's mask and builds the file when it closes.
    const auto designers = Documents::OfKind(DocumentKind::MaskDesigner);
    ASSERT_EQ(designers.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(path));
    Messages().Expect(text::SaveChanges, Answer::Yes);
    Messages().Expect(text::BuildFileNow, Answer::Yes);
    ASSERT_TRUE(static_cast<MaskeDesignerDoc*>(designers.front())->CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(QFileInfo(Doc().Path()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(Doc().Table()->RecordCount(), 0u);
    EXPECT_TRUE(Doc().Table()->FieldIndex(QStringLiteral("NACHNAME")));
    EXPECT_TRUE(
        QFileInfo::exists(QDir(QFileInfo(path).absolutePath()).filePath(u"Lieferanten.tab"_qs)));
}
