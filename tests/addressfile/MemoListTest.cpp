/*
 * Parses memo texts into lists, edits them and compares the text they give back, then runs the
 * keyword catalogue and a locked memo change on real tables. In Memo2 the keywords are framed by
 * ‹US›, and ‹FS› sets them off from the documents, which ‹RS› separates. Memo3 holds entries that
 * begin with a key and ‹:› or ‹=›. The storage tests join the two halves: ChangeMemoUnderLock
 * takes a callback that parses the stored memo, edits it and writes the new text back into it.
 */
#include "AddressFileFixture.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/Memo3.h"
#include "addressfile/memo/MemoAenderung.h"
#include "resources/texts/AddressFile.h"

namespace {

// ‹US›, ‹FS› and ‹RS› written as |, # and ~ in the cases below.
QString Stored(QString shown)
{
    // Every occurrence is replaced, so a case cannot use the three visible characters as ordinary
    // text.
    return shown.replace(u'|', QChar(31)).replace(u'#', QChar(28)).replace(u'~', QChar(30));
}

// The inverse of Stored, applied to results so that a failed comparison prints readable
// characters.
QString Shown(QString stored)
{
    return stored.replace(QChar(31), u'|').replace(QChar(28), u'#').replace(QChar(30), u'~');
}

} // namespace

TEST(Memo2, KeywordEditsFollowTheWorkedExample)
{
    // The separators at both ends of the keyword part frame it and do not yield empty entries.
    Memo2 memo = Memo2::Parse(Stored(u"|Kunde|Messe|#a.doc"_qs));
    EXPECT_EQ(memo.keywords.Entries(), (QStringList{u"Kunde"_qs, u"Messe"_qs}));
    EXPECT_EQ(memo.documents.Entries(), QStringList{u"a.doc"_qs});
    EXPECT_TRUE(memo.keywords.Add(u"Lieferant"_qs));
    EXPECT_FALSE(memo.keywords.Add(u"Kunde"_qs));
    EXPECT_TRUE(memo.keywords.Rename(u"Messe"_qs, u"Messe 2002"_qs));
    EXPECT_TRUE(memo.keywords.RemoveFirst(u"Kunde"_qs));
    // The renamed keyword keeps its place before the one added later, and the document part passes
    // through the edits unchanged.
    EXPECT_EQ(Shown(memo.Text(Memo2::Form::Range)), u"|Messe 2002|Lieferant|#a.doc");
    // The last keyword removed leaves a lone separator; the next one is framed by it alone.
    memo.keywords.RemoveFirst(u"Messe 2002"_qs);
    memo.keywords.RemoveFirst(u"Lieferant"_qs);
    EXPECT_EQ(Shown(memo.Text(Memo2::Form::Range)), u"|#a.doc");
    // The lone separator must parse to an empty list, not to one empty keyword.
    memo = Memo2::Parse(memo.Text(Memo2::Form::Range));
    EXPECT_TRUE(memo.keywords.IsEmpty());
    memo.keywords.Add(u"Neu"_qs);
    EXPECT_EQ(Shown(memo.Text(Memo2::Form::Record)), u"|Neu|#a.doc");

    // With no documents the two forms differ: Range still ends in ‹FS›, while Record leaves it
    // off.
    Memo2 empty = Memo2::Parse({});
    empty.keywords.Add(u"Kunde"_qs);
    EXPECT_EQ(Shown(empty.Text(Memo2::Form::Range)), u"|Kunde|#");
    EXPECT_EQ(Shown(empty.Text(Memo2::Form::Record)), u"|Kunde|");
}

TEST(Memo2, KeywordsMatchWholeAndByCase)
{
    // The blanks and the line break after the last separator do not count as a keyword.
    Memo2 memo = Memo2::Parse(Stored(u"|Kunde|Kunden|kunde|Kunde|   \n"_qs));
    EXPECT_TRUE(memo.keywords.Contains(u"Kunde"_qs));
    EXPECT_FALSE(memo.keywords.Contains(u"Kund"_qs));
    EXPECT_FALSE(memo.keywords.Rename(u"Kunden"_qs, u"kunde"_qs)); // the new name is there
    EXPECT_TRUE(memo.keywords.Rename(u"Kunde"_qs, u"Firma"_qs));   // every occurrence
    EXPECT_TRUE(memo.keywords.RemoveFirst(u"Firma"_qs));           // the first only
    // Renaming gives Firma, Kunden, kunde, Firma; removing the first Firma leaves the one at the
    // end, so the order shows which of the two went.
    EXPECT_EQ(Shown(memo.Text(Memo2::Form::Record)), u"|Kunden|kunde|Firma|");
    // A list written without a leading separator, and one with two document parts.
    EXPECT_EQ(Memo2::Parse(Stored(u"A|B"_qs)).keywords.Entries(), (QStringList{u"A"_qs, u"B"_qs}));
    // What follows a second ‹FS› is ignored, so z is not among the documents.
    EXPECT_EQ(Memo2::Parse(Stored(u"|A|#x~y#z"_qs)).documents.Entries(),
              (QStringList{u"x"_qs, u"y"_qs}));
    // A separator inside a keyword would split it in two once stored, so it is taken out, and the
    // blanks and tab around the word go with it.
    EXPECT_EQ(CleanKeyword(Stored(u"  Mes|se \t"_qs)), u"Messe");
}

TEST(Memo3, KeysMatchAtEntryStartsOnly)
{
    // BILD is also the end of PASSBILD, and ORT the end of GEBURTSORT, so a plain search for the
    // key would hit the wrong entry first.
    Memo3 memo = Memo3::Parse(
        Stored(u"PASSBILD:/a/pass.jpg|BILD: /a/b.jpg |GEBURTSORT=Köln|ORT=Bonn|ORT=Berlin|"_qs));
    EXPECT_EQ(memo.PicturePath(u"BILD"_qs), u"/a/b.jpg");
    // The key is found regardless of case: "Ort" matches ORT.
    EXPECT_EQ(memo.ComboEntries(u"Ort"_qs), (QStringList{u"Bonn"_qs, u"Berlin"_qs}));
    // Replaces the whole set of this key's entries: Berlin goes, the empty value and the second
    // Bonn are skipped, and Bonn and Ulm remain.
    memo.SetComboEntries(u"ORT"_qs, {u"Bonn"_qs, u""_qs, u"Bonn"_qs, u"Ulm"_qs});
    memo.SetPicturePath(u"FOTO"_qs, u"/f.png"_qs);
    // An empty path removes the picture's entry altogether.
    memo.SetPicturePath(u"PASSBILD"_qs, {});
    // Pictures first; the other field's entries are carried over untouched.
    EXPECT_EQ(Shown(memo.Text()), u"BILD: /a/b.jpg |FOTO:/f.png|GEBURTSORT=Köln|ORT=Bonn|ORT=Ulm|");
}

using KeywordStorageTest = AddressFileTest;

// The block closes the first catalogue, so the entries compared at the end come from the file.
// Adding a keyword that is already there succeeds without a second record. The long one has 49 + 3
// = 52 characters; the first 50 end in a blank, which is gone on reading, and 49 remain.
TEST_F(KeywordStorageTest, CatalogueIsMadeOnceAndTestedBeforeAppending)
{
    {
        auto catalogue = StichwortKatalog::Open(AddressFile());
        ASSERT_TRUE(catalogue);
        EXPECT_TRUE(catalogue->Entries().isEmpty());
        ASSERT_TRUE(catalogue->Add(u"Kunde"_qs));
        ASSERT_TRUE(catalogue->Add(u"kunde"_qs));
        ASSERT_TRUE(catalogue->Add(u"Kunde"_qs));
        // Longer than the field: the first 50 characters are stored, and tested, once.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(catalogue->Add(QString(49, u'x') + u" yz"_qs));
    }
    EXPECT_TRUE(Files().contains(u"Kunden.stw"_qs));
    auto catalogue = StichwortKatalog::Open(AddressFile());
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->Entries(), (QStringList{u"Kunde"_qs, u"kunde"_qs, QString(49, u'x')}));
}

TEST_F(KeywordStorageTest, ADamagedCatalogueIsReportedAndNotMadeAgain)
{
    QFile file(StichwortKatalog::PathFor(AddressFile()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein dBASE");
    file.close();
    messages.ExpectContaining(u"Die Datei konnte nicht geöffnet werden:"_qs);
    EXPECT_FALSE(StichwortKatalog::Open(AddressFile()));
    // The ten bytes written above are still there: a file that cannot be read is not replaced by a
    // new catalogue.
    EXPECT_EQ(QFileInfo(file).size(), 10);
}

TEST_F(KeywordStorageTest, ChangesAreMadeOnTheStoredRecordUnderItsLock)
{
    const QString path = PathOf(u"Kunden.tvn"_qs);
    auto mine = CreateTable(
        path, {{"NAME", dbase::FieldType::Character, 20}, {"MEMO2", dbase::FieldType::Memo, 10}});
    ASSERT_TRUE(mine);
    mine->Blank();
    ASSERT_FALSE(mine->Record().SetMemo(1, Stored(u"|Kunde|"_qs).toStdString()));
    ASSERT_FALSE(mine->Append());
    // A second handle on the same file plays the part of another user.
    auto theirs = OpenTable(path, 2);
    ASSERT_TRUE(theirs);
    ASSERT_FALSE(theirs->Go(1)); // read before my change

    // Makes the callback for ChangeMemoUnderLock. The inner lambda copies the keyword, since the
    // reference parameter is gone once add has returned. Returning false leaves the memo as it is
    // and is reported as Unchanged.
    auto add = [](const QString& keyword) {
        return [keyword](QString& memo) {
            Memo2 list = Memo2::Parse(memo);
            if (!list.keywords.Add(keyword))
                return false;
            memo = list.Text(Memo2::Form::Range);
            return true;
        };
    };
    EXPECT_EQ(ChangeMemoUnderLock(*mine, 1, 1, add(u"Messe"_qs)), MemoAenderung::Changed);
    // The copy read into theirs before the change knows only "Kunde". Had the callback been given
    // that copy, "Messe" would have been added a second time; Unchanged shows that the record is
    // read again first.
    EXPECT_EQ(ChangeMemoUnderLock(*theirs, 1, 1, add(u"Messe"_qs)), MemoAenderung::Unchanged);
    EXPECT_EQ(ChangeMemoUnderLock(*theirs, 1, 1, add(u"Post"_qs)), MemoAenderung::Changed);
    ASSERT_FALSE(mine->Go(1));
    // Both additions are kept: the second change was built on the first and did not overwrite it.
    // The ‹FS› at the end comes from the Range form.
    EXPECT_EQ(Shown(QString::fromStdString(mine->Record().Memo(1))), u"|Kunde|Messe|Post|#");

    // The other handle holds the lock, so the change gives up with a message instead of writing.
    ASSERT_FALSE(theirs->LockRecord(1));
    messages.Expect(text::RecordLockedForWrite);
    EXPECT_EQ(ChangeMemoUnderLock(*mine, 1, 1, add(u"X"_qs)), MemoAenderung::Failed);
}
