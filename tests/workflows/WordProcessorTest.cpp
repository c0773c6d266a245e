// The word-processor window in the running program: a text opens from the start, typing marks
// it changed, and closing asks first; Cancel keeps window and text, a failed save too.
#include "resources/texts/WordProcessor.h"

#include "resources/commands/Application.h"
#include "shell/Documents.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"

#include <QDir>
#include <QFile>

namespace {

class WordProcessor : public AppFixture
{
protected:
    TextverarbeitungDoc* Text()
    {
        const auto open = Documents::OfKind(DocumentKind::WordProcessor);
        return open.empty() ? nullptr : static_cast<TextverarbeitungDoc*>(open.front());
    }
};

TEST_F(WordProcessor, ClosingAChangedTextAsksAndCancelKeepsIt)
{
    const QString path = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Hallo</p>");
    file.close();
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

} // namespace
