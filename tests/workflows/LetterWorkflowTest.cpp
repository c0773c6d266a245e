// Letters in the running program: Strg+F on an address opens the letter window on the file's
// template, filled from the record shown.
#include "SampleLetter.h"
#include "addresswindow/FensterDoc.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Application.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/Einzelbrief.h"

#include <QTextDocument>

namespace {

class Letters : public AppFixture
{};

TEST_F(Letters, StrgFWritesTheLetterToTheShownAddressFromTheRememberedTemplate)
{
    const QString sample = WriteSample(5);
    ASSERT_TRUE(Start({sample}));
    QString problem;
    const QString vorlage = WriteSampleLetter(Folder(), &problem);
    ASSERT_FALSE(vorlage.isEmpty()) << problem.toStdString();
    briefvorlage::Merken(Doc().Path(), vorlage);
    const QString name = Shown(QStringLiteral("NACHNAME"));
    const QString place = Shown(QStringLiteral("ORT"));
    ASSERT_FALSE(name.isEmpty());

    Press(Qt::Key_F, Qt::ControlModifier);

    const std::vector<Document*> letters = Documents::OfKind(DocumentKind::Letter);
    ASSERT_EQ(letters.size(), 1u);
    auto* letter = dynamic_cast<TextverarbeitungDoc*>(letters.front());
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->TemplatePath(), vorlage);
    EXPECT_TRUE(letter->Path().isEmpty());
    const QString text = letter->Text().Text().toPlainText();
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(place));
    EXPECT_FALSE(text.contains(QStringLiteral("{NACHNAME}")));
    EXPECT_FALSE(text.contains(QStringLiteral("DATUM()")));
    EXPECT_FALSE(letter->Text().IsModified());
    // The template itself stays a template.
    EXPECT_EQ(CheckFileFormat(vorlage).format, FileFormat::Brief);
    // While the letter is open, the file writes no second one.
    EXPECT_FALSE(Trigger(command::SingleLetter));
    // An open letter is work in progress: leaving the program asks first.
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

TEST_F(Letters, TheTemplateCommandOpensTheRememberedTemplateForEditing)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString vorlage = WriteSampleLetter(Folder());
    briefvorlage::Merken(Doc().Path(), vorlage);
    ASSERT_TRUE(Trigger(command::LetterTemplates));
    const std::vector<Document*> texts = Documents::OfKind(DocumentKind::WordProcessor);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->Path(), vorlage);
    EXPECT_TRUE(dynamic_cast<TextverarbeitungDoc*>(texts.front())
                    ->Text()
                    .Text()
                    .toPlainText()
                    .contains(QStringLiteral("{NACHNAME}")));
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

TEST_F(Letters, AStaleTemplateSettingIsEmptied)
{
    const QString sample = WriteSample(3);
    ASSERT_TRUE(Start({sample}));
    briefvorlage::Merken(Doc().Path(), Folder() + QStringLiteral("/weg.brf"));
    EXPECT_TRUE(briefvorlage::Gemerkt(Doc().Path()).isEmpty());
    EXPECT_TRUE(Settings()
                    .String(Session::Current().UserName(),
                            QStringLiteral("BriefVorlage:") + Doc().Path(), QStringLiteral("x"))
                    .isEmpty());
    Stop();
}

} // namespace
