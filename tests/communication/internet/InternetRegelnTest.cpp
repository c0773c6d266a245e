// What the internet window composes from record text: search addresses that keep the words
// inside the query, link names that stay a plain file name, and the services table.
#include "communication/internet/InternetRegeln.h"

#include "addressfile/TableHelpers.h"
#include "communication/internet/SuchdienstTabelle.h"
#include "dbase/Table.h"
#include "resources/texts/AddressFile.h"
#include "support/MessageScript.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(InternetRegeln, SearchWordsAreJoinedWithPlusAndEncodedIntoTheQuery)
{
    EXPECT_EQ(internet::SearchWords(u"  Meier  Hans "_s), QStringList({u"Meier"_s, u"Hans"_s}));
    EXPECT_EQ(internet::ShownWords(internet::SearchWords(u"Meier  Hans"_s)), u"Meier+Hans");
    EXPECT_EQ(internet::ShownWords(internet::SearchWords(u"Meier"_s)), u"Meier");

    const struct
    {
        QString typed, url;
    } cases[] = {
        {u"Meier  Hans"_s, u"https://example.org/?q=Meier+Hans"_s},
        {u"Müller & Söhne"_s, u"https://example.org/?q=M%C3%BCller+%26+S%C3%B6hne"_s},
        // What a record holds cannot add parameters or end the query.
        {u"a&bcc=x@y.de #frag"_s, u"https://example.org/?q=a%26bcc%3Dx%40y.de+%23frag"_s},
        {u"C++ 100%"_s, u"https://example.org/?q=C%2B%2B+100%25"_s},
    };
    for (const auto& c : cases) {
        const QUrl url =
            internet::SearchUrl(u"https://example.org/?q=  "_s, internet::SearchWords(c.typed));
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.url) << c.typed.toStdString();
        EXPECT_EQ(url.fragment(), QString());
    }
}

TEST(InternetRegeln, LinkNamesComeFromTheTitleOrTheAddressAndStayInTheirFolder)
{
    EXPECT_EQ(internet::LinkName(u"Firma: Suche?"_s, {}), u"Firma Suche");
    EXPECT_EQ(internet::LinkName(u"../../etc/passwd"_s, {}), u"etcpasswd");
    EXPECT_EQ(internet::LinkName(u"a\\b/c <d> |e| \"f\" *"_s, {}), u"abc d e f");
    EXPECT_EQ(internet::LinkName(u".."_s, u"http://example.org/seite.html"_s), u"seite")
        << "a title of dots gives no name";
    EXPECT_EQ(internet::LinkName(QString(121, u'x') + u"yz"_s, {}).size(), 120);
    EXPECT_EQ(internet::LinkName({}, u"http://example.org/a/seite.html"_s), u"seite");
    EXPECT_EQ(internet::LinkName({}, u"http://example.org/"_s), QString());
    EXPECT_EQ(internet::LinkName({}, u"about:blank"_s), QString());
    EXPECT_EQ(internet::LinkName({}, QString()), QString());
}

TEST(SuchdienstTabelle, FirstUseSuppliesServicesAndTicksAndRewritesKeepTheTableWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"DBINTERNET.DAT"_s);
    const auto first = SuchdienstTabelle::Read(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, SuchdienstTabelle::Supplied());
    for (const Suchdienst& service : *first)
        EXPECT_TRUE(service.address.startsWith(u"https://"_s)) << service.name.toStdString();

    // The table as other programs read it: three fields, AKTIV written as Y or N.
    {
        auto table = dbase::Table::Open(path.toStdString());
        ASSERT_TRUE(table);
        ASSERT_EQ((*table)->Fields().size(), 3u);
        EXPECT_EQ((*table)->Fields()[0].name, "AKTIV");
        EXPECT_EQ((*table)->Fields()[2].length, 250);
        ASSERT_FALSE((*table)->Go(1));
        EXPECT_EQ((*table)->Record().Text(0), "Y");
        ASSERT_FALSE((*table)->Go(2));
        EXPECT_EQ((*table)->Record().Text(0), "N");
    }

    std::vector<Suchdienst> ticks = *first;
    ticks[0].active = false;
    ticks[1].active = true;
    ticks[1].name = ticks[1].name.toUpper(); // names are matched ignoring case
    ASSERT_TRUE(SuchdienstTabelle::StoreChecks(path, ticks));
    const auto ticked = SuchdienstTabelle::Read(path);
    ASSERT_TRUE(ticked);
    EXPECT_FALSE((*ticked)[0].active);
    EXPECT_TRUE((*ticked)[1].active);

    const std::vector<Suchdienst> mine = {{u"Eigene Suche"_s, u"http://127.0.0.1/?s="_s, true},
                                          {u"  "_s, u"leer"_s, false}};
    ASSERT_TRUE(SuchdienstTabelle::Write(path, mine));
    EXPECT_EQ(*SuchdienstTabelle::Read(path), std::vector<Suchdienst>({mine[0]}));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    MessageScript messages;
    messages.ExpectContaining(QString());
    EXPECT_FALSE(SuchdienstTabelle::Write(path, {mine[0], {u"Ω-Suche"_s, u"x"_s, false}}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "a failed rewrite leaves the table as it was";
}

// A services table whose header is damaged, cut inside it or its first bytes overwritten, is
// told as a list that cannot be read (which list, the path, that the addresses are not affected,
// what to do), not as another program's file, and is left as it is.
TEST(SuchdienstTabelle, ADamagedHeaderIsToldAsAnUnreadableList)
{
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"DBINTERNET.DAT"_s);
        ASSERT_TRUE(SuchdienstTabelle::Read(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        if (overwrite)
            ASSERT_EQ(file.write(QByteArray(16, '\0')), 16);
        else
            ASSERT_TRUE(file.resize(60));
        file.close();
        MessageScript messages;
        messages.ExpectContaining(EntriesUnreadableText(text::ServicesUnreadable, path));
        EXPECT_FALSE(SuchdienstTabelle::Read(path));
        EXPECT_TRUE(messages.Done());
    }
}

TEST(InternetRegeln, DroppedRowsGoBeforeTheRowDroppedOnOrToTheEnd)
{
    const struct
    {
        std::vector<int> dragged;
        int drop;
        std::vector<int> order;
    } cases[] = {
        // The first of four onto the third: second, third, first, fourth.
        {{0}, 2, {1, 2, 0, 3}},
        {{0}, 3, {1, 2, 3, 0}},
        {{0}, -1, {1, 2, 3, 0}},
        {{3}, 0, {3, 0, 1, 2}},
        {{2}, 1, {0, 2, 1, 3}},
        // Several rows keep the order they were dragged in.
        {{3, 1}, 0, {3, 1, 0, 2}},
        // Counted without the dragged rows, the index may lie past the rows left.
        {{0, 1}, 2, {2, 3, 0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(internet::DropOrder(4, c.dragged, c.drop), c.order) << c.drop;
}
