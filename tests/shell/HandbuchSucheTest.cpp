// The manual's search finds the pages whose text holds every word asked for, in any letter case,
// the page with the most hits first; the markup and the page's head are no part of the text.
#include "shell/help/HandbuchSuche.h"

#include "shell/help/HilfeSuchenDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Write(const QDir& dir, const char* name, const char* title, const char* body)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<html><head><title>Serienbrief Kopf</title></head><body><h1>") + title +
               "</h1>" + body + "</body></html>");
}

QStringList Titles(const std::vector<HandbuchSeite>& pages)
{
    QStringList titles;
    for (const HandbuchSeite& page : pages)
        titles << page.titel;
    return titles;
}

} // namespace

TEST(HandbuchSuche, FindsThePagesHoldingEveryWord)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    Write(dir, "briefe.html", "Briefe",
          "<p>Ein <b>Brief</b> an eine Adresse, ein Brief mit Vorlage.</p>");
    Write(dir, "serie.html", "Mehrfachbrief", "<p>Ein Brief an viele Adressen.</p>");
    Write(dir, "suchen.html", "Suchen", "<p>Suchfilter &amp; Schnell-Suche</p>");
    const struct
    {
        const char* words;
        QStringList titles;
    } cases[] = {
        {"brief", {u"Briefe"_qs, u"Mehrfachbrief"_qs}},
        {"BRIEF vorlage", {u"Briefe"_qs}},
        {"adresse  brief", {u"Briefe"_qs, u"Mehrfachbrief"_qs}},
        {"Suchfilter & Schnell", {u"Suchen"_qs}},
        {"Kopf", {}}, // the page's head is not its text
        {"span", {}}, // nor its markup
        {"", {u"Briefe"_qs, u"Mehrfachbrief"_qs, u"Suchen"_qs}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Titles(SucheImHandbuch(folder.path(), QString::fromUtf8(c.words))), c.titles)
            << c.words;
    const auto found = SucheImHandbuch(folder.path(), u"Vorlage"_qs);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().pfad, dir.filePath(u"briefe.html"_qs));
}

// "Hilfe suchen zu..." says in its list that no page holds the words, and lists the pages again,
// without the note, once one does.
TEST(HilfeSuchenDialog, SaysWhenNoPageHoldsTheWords)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    Write(dir, "briefe.html", "Briefe", "<p>Ein Brief mit Vorlage.</p>");
    HilfeSuchenDialog dialog(folder.path(), nullptr);
    dialog.show();
    auto* words = dialog.findChild<QLineEdit*>();
    auto* pages = dialog.findChild<QListWidget*>();
    ASSERT_TRUE(words && pages);
    const auto note = [&]() -> QString {
        for (const QLabel* label : pages->findChildren<QLabel*>())
            if (label->isVisible())
                return label->text();
        return {};
    };
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(note(), QString());
    words->setText(u"Zebrastreifen"_qs);
    EXPECT_EQ(pages->count(), 0);
    EXPECT_EQ(note(), u"Keine Seite des Handbuchs enthält „Zebrastreifen“."_qs);
    words->setText(u"Brief Zebra  Kopf"_qs);
    EXPECT_EQ(note(), u"Keine Seite des Handbuchs enthält „Brief“, „Zebra“ und „Kopf“."_qs);
    words->setText(u"vorlage"_qs);
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(note(), QString());
}
