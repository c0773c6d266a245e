// The documents bar: files linked to a record are stored with its keywords in MEMO2 at once,
// shown while their files exist, and removed from the list without touching the files.
#include "resources/texts/Documents.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/documents/DokumentKatalogDialog.h"
#include "support/DesktopThemes.h"
#include "support/app/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QIcon>

namespace {

// Creates the file with a few bytes and returns its path with native separators, the spelling the
// tests later find in the stored list, so that results can be compared as plain strings. A failed
// open is noted as a test failure, but the path still comes back.
QString WriteFile(const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Angebot");
    return QDir::toNativeSeparators(path);
}

// Goes back to the document's current record in its table and parses the keywords memo afresh, so
// a test sees what was written to the record and not what the bar shows. The field index is taken
// without a check: the sample file has to have that field.
Memo2 Stored(FensterDoc& doc)
{
    AdressTabelle& table = *doc.Table();
    EXPECT_TRUE(table.GoToNumber(doc.CurrentNumber()));
    const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    return Memo2::Parse(cp1252::Decode(table.Record().Memo(memo)));
}

} // namespace

using Documents = AppFixture;

TEST_F(Documents, LinkedFilesAreStoredAtOnceShownWhileTheyExistAndRemovedFromTheListOnly)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    auto* bar = doc.Window()->findChild<DokumentFenster*>();
    ASSERT_TRUE(bar);
    // Keywords and document list share one memo, so the keywords are noted first to show that
    // writing the list leaves them as they were.
    const QStringList keywordsBefore = Stored(doc).keywords.Entries();
    const QString offer = WriteFile(Folder(), QStringLiteral("Angebot.txt"));
    const QString gone = WriteFile(Folder(), QStringLiteral("Alt.txt"));

    ASSERT_TRUE(bar->AddDocuments({offer, gone}));
    EXPECT_FALSE(bar->AddDocuments({offer})) << "a document is linked once";
    Memo2 stored = Stored(doc);
    EXPECT_EQ(stored.documents.Entries(), QStringList({offer, gone}));
    EXPECT_EQ(stored.keywords.Entries(), keywordsBefore) << "the keywords stay";
    EXPECT_EQ(ReadTextTable(DocumentCataloguePath(doc.Path()), "DOKUMENT", 254,
                            text::DocumentCatalogueUnreadable),
              QStringList({offer, gone}))
        << "the catalogue keeps what was linked";

    // The file is deleted without the bar being told; moving on one record and back makes the bar
    // show this record anew. The next record links nothing, so its list is empty.
    QFile::remove(gone);
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(bar->List().GetItemCount(), 0);
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(bar->Shown(), QStringList{offer}) << "a missing file is not listed";

    // The stored list holds offer and gone while the bar shows offer alone, so row 0 is offer.
    // Removing it must leave the link to gone, which is not on display, in the memo.
    bar->List().SelectRow(0);
    Messages().Expect(text::DocumentsRemoveQuestion, Answer::Yes);
    bar->DeleteSelected(true);
    EXPECT_EQ(Stored(doc).documents.Entries(), QStringList{gone});
    EXPECT_TRUE(QFile::exists(offer)) << "the file itself stays";

    // File names differ in letter case here, so the catalogue keeps both.
    const QString upper = WriteFile(Folder(), QStringLiteral("ANGEBOT.txt"));
    ASSERT_TRUE(bar->AddDocuments({upper}));
    EXPECT_EQ(ReadTextTable(DocumentCataloguePath(doc.Path()), "DOKUMENT", 254,
                            text::DocumentCatalogueUnreadable),
              QStringList({offer, gone, upper}));

    // Linking changes the stored record: only with the right to change it.
    Rights rights = Session::Current().AllRights();
    rights.reset(std::size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    Messages().Expect(text::NotAllowedToChange);
    // The removal above took offer off this record's list, so the refusal here cannot come from a
    // link that is already there; it comes from the missing right.
    EXPECT_FALSE(bar->AddDocuments({offer}));
    EXPECT_TRUE(Messages().Done());
}

// Each entry shows the icon of its kind; a letter filed to the record shows the letter icon,
// not that of unknown bytes.
TEST_F(Documents, EveryEntryShowsTheIconOfItsKind)
{
    // An icon taken from a theme carries its name, which is compared below, so the desktop's
    // themes are looked up before the program starts.
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(1)}));
    auto* bar = Doc().Window()->findChild<DokumentFenster*>();
    ASSERT_TRUE(bar);
    const QString letter = WriteFile(Folder(), QStringLiteral("Angebot.brf"));
    const QString text = WriteFile(Folder(), QStringLiteral("Angebot.txt"));
    ASSERT_TRUE(bar->AddDocuments({letter, text}));
    ASSERT_EQ(bar->List().GetItemCount(), 2);
    const auto icon = [bar](int row) {
        return bar->List().model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    };
    EXPECT_EQ(icon(0).name(), QStringLiteral("x-office-document"));
    EXPECT_FALSE(icon(1).isNull());
    EXPECT_NE(icon(1).name(), icon(0).name());
}

TEST_F(Documents, CriteriaEntryOffersTheCatalogueAndFindsTheRecordsThatLinkTheChosenDocument)
{
    ASSERT_TRUE(Start({WriteSample(10)}));
    FensterDoc& doc = Doc();
    auto* bar = doc.Window()->findChild<DokumentFenster*>();
    ASSERT_TRUE(bar);
    const QString offer = WriteFile(Folder(), QStringLiteral("Angebot.txt"));
    const QString gone = WriteFile(Folder(), QStringLiteral("Alt.txt"));
    ASSERT_TRUE(bar->AddDocuments({offer}));
    const int first = doc.CurrentNumber();
    // The second document goes to a record two steps further on, so that the search below meets a
    // record with another document that it must leave out.
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(bar->AddDocuments({gone}));
    QFile::remove(gone);

    ASSERT_TRUE(Trigger(command::SearchFilter));
    ASSERT_EQ(bar->List().GetItemCount(), 2) << "the whole catalogue, a missing file too";
    // The entry is asked for in capitals and comes back in the catalogue's own spelling, so the
    // bar matches entries without regard to letter case.
    bar->SelectEntries({offer.toUpper()});
    ASSERT_EQ(bar->SelectedEntries(), QStringList{offer});
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());
    ASSERT_EQ(doc.FoundRecords().size(), 1u);
    EXPECT_EQ(doc.CurrentNumber(), first);
    EXPECT_EQ(doc.Description().dokumente, offer + QChar(31) + u'1');
    EXPECT_EQ(bar->Shown(), QStringList{offer}) << "browsing shows the record's own list again";
}
