// The word-processor window in the running program: a text opens from the start, typing marks
// it changed, and closing asks first; Cancel keeps window and text, a failed save too.
#include "resources/texts/WordProcessor.h"

#include "resources/commands/Application.h"
#include "resources/commands/WordProcessor.h"
#include "shell/Documents.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>

namespace {

class WordProcessor : public AppFixture
{
protected:
    QString WriteText(const QByteArray& html)
    {
        const QString path = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return path;
    }
    // Runs the header and footer dialog with a header distance and the first-page switch.
    void SetHeaderFooter(int kopfMillimeter, bool ersteSeite)
    {
        WhenShown<KopfFusszeileDialog>([=](KopfFusszeileDialog& dialog) {
            dialog.findChildren<QSpinBox*>().front()->setValue(kopfMillimeter);
            dialog.findChild<QCheckBox*>()->setChecked(ersteSeite);
            dialog.accept();
        });
        ASSERT_TRUE(Trigger(command::HeaderFooterProperties));
    }
    TextverarbeitungDoc* Text()
    {
        const auto open = Documents::OfKind(DocumentKind::WordProcessor);
        return open.empty() ? nullptr : static_cast<TextverarbeitungDoc*>(open.front());
    }
};

TEST_F(WordProcessor, ClosingAChangedTextAsksAndCancelKeepsIt)
{
    const QString path = WriteText("<p>Hallo</p>");
    QFile file(path);
    ASSERT_TRUE(Start({path}));
    TextverarbeitungDoc* doc = Text();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->Text().IsModified());
    doc->Frame()->Editor().setFocus();
    Press(Qt::Key_End, Qt::ControlModifier);
    TypeHere(QStringLiteral(" Welt"));
    EXPECT_TRUE(doc->Text().IsModified());

    Messages().Expect(text::SaveChanges, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::Close));
    ASSERT_EQ(Text(), doc);
    EXPECT_TRUE(doc->Text().IsModified());
    EXPECT_TRUE(doc->Text().Text().toPlainText().contains(QStringLiteral("Welt")));

    // Saving into a folder that is gone fails, says so and keeps the window.
    ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("weg")));
    const QString gone = QDir(Folder()).filePath(QStringLiteral("weg/gruss.htm"));
    ASSERT_TRUE(QDir(Folder()).rmdir(QStringLiteral("weg")));
    Messages().ExpectContaining(text::SaveFailed.Str());
    EXPECT_FALSE(doc->SaveToFile(gone, false));
    EXPECT_EQ(Text(), doc);
    EXPECT_TRUE(doc->Text().IsModified());

    Messages().Expect(text::SaveChanges, Answer::Yes);
    ASSERT_TRUE(Trigger(command::Close));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Documents::OfKind(DocumentKind::WordProcessor).empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Hallo Welt"));
    EXPECT_TRUE(Messages().Done());
}

TEST_F(WordProcessor, FirstPageHeaderComesAndGoesWithTheDialog)
{
    ASSERT_TRUE(Start({WriteText("<p>Eine Seite</p>")}));
    TextEditor& editor = Text()->Frame()->Editor();
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Kopf));
    EXPECT_TRUE(Text()->Frame()->HeaderFooterBar().isVisibleTo(Text()->Frame()));

    // On a one-page text a different first page is edited on that page.
    SetHeaderFooter(20, true);
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::ErsteKopf));
    EXPECT_EQ(Text()->Text().Seite().kopfAbstand, 1134);
    EXPECT_TRUE(Text()->Text().Seite().ErsteSeiteAnders());

    // Switched off again, editing goes on in the standard header.
    SetHeaderFooter(20, false);
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Kopf));
    EXPECT_FALSE(Text()->Text().Seite().ErsteSeiteAnders());

    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_EQ(editor.AktiveArt(), 0);
    Messages().Expect(text::SaveChanges, Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
}

} // namespace
