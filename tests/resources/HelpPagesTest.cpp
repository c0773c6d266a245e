// The manual's pages as a reader meets them: each page is called by one name in its window title,
// its breadcrumb, its heading and the contents, no menu entry's "..." gets a fourth dot, and a
// window is named by its title.
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Internet.h"
#include "resources/texts/Merge.h"
#include "resources/texts/Printing.h"
#include "resources/texts/Search.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Sorting.h"
#include "resources/texts/Telephony.h"
#include "resources/texts/Users.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString Read(const QString& name)
{
    QFile file(QDir(QStringLiteral(TOLVARIN_HELP_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text between the first match's first group, with its line breaks as blanks.
QString Captured(const QString& page, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    return expression.match(page).captured(1).simplified();
}

QStringList Pages()
{
    return QDir(QStringLiteral(TOLVARIN_HELP_DIR))
        .entryList({QStringLiteral("*.html")}, QDir::Files);
}

} // namespace

TEST(HelpPages, EveryPageHasOneNameInTitleBreadcrumbHeadingAndContents)
{
    const QString contents = Read(QStringLiteral("index.html"));
    ASSERT_FALSE(contents.isEmpty());
    int pages = 0;
    for (const QString& name : Pages()) {
        if (name == u"index.html")
            continue;
        ++pages;
        const QString page = Read(name);
        const QString heading = Captured(page, QStringLiteral("<h1>(.*?)</h1>"));
        ASSERT_FALSE(heading.isEmpty()) << name.toStdString();
        EXPECT_EQ(Captured(page, QStringLiteral("<title>(.*?) – Tolvarin</title>")), heading)
            << name.toStdString();
        EXPECT_EQ(Captured(page, QStringLiteral("<nav class=\"weg\"><a href=\"index.html\">"
                                                "Handbuch</a> › (.*?)</nav>")),
                  heading)
            << name.toStdString();
        EXPECT_EQ(Captured(contents, u"<a href=\""_qs + QRegularExpression::escape(name) +
                                         u"\">(.*?)</a>"_qs),
                  heading)
            << name.toStdString();
    }
    EXPECT_GT(pages, 10);
}

TEST(HelpPages, NoEllipsisGetsAFourthDot)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression dots(QStringLiteral(R"(\.\.\.\s*\.)"));
    for (const QString& name : Pages()) {
        const QString text = Read(name).remove(markup);
        for (auto it = dots.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            ADD_FAILURE() << name.toStdString() << ": "
                          << text.mid(match.capturedStart() - 40, 50).simplified().toStdString();
        }
    }
}

// A link that names a page (the "Weiter:" link at a page's foot, and every link whose text reads
// as a title, with an "und" or a comma) names it by its heading, so that the reader finds the
// page he was sent to under the name he was given.
TEST(HelpPages, EveryLinkThatNamesAPageUsesItsTitle)
{
    QHash<QString, QString> headings;
    for (const QString& name : Pages())
        headings.insert(name, Captured(Read(name), QStringLiteral("<h1>(.*?)</h1>")));
    static const QRegularExpression link(
        QStringLiteral(R"re((Weiter: )?<a href="([a-z]+\.html)">(.*?)</a>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    int checked = 0;
    for (const QString& name : Pages()) {
        for (auto it = link.globalMatch(Read(name)); it.hasNext();) {
            const auto match = it.next();
            const QString text = match.captured(3).simplified();
            const bool naming =
                !match.captured(1).isEmpty() || text.contains(u" und "_qs) || text.contains(u',');
            if (!naming || match.captured(2) == u"index.html")
                continue;
            ++checked;
            EXPECT_EQ(text, headings.value(match.captured(2)))
                << name.toStdString() << " → " << match.captured(2).toStdString();
        }
    }
    EXPECT_GT(checked, 15);
}

// The manual names a window by the title it shows, which drops the "..." of the menu entry that
// opens it ("Dokument öffnen", not "Dokument öffnen..."); buttons keep theirs.
TEST(HelpPages, WindowsAreNamedByTheTitleTheyShow)
{
    const Text titles[] = {
        text::OpenDocument,        text::LoginTitle,         text::UserListTitle,
        text::BackupDialogTitle,   text::RestoreDialogTitle, text::PropertyBarTitle,
        text::LabelTypesTitle,     text::OptionsTitle,       text::SearchDialogTitle,
        text::MergeLettersCaption, text::ToolBarSerialMail,  text::SortCriteriaTitle,
        text::AssistantTitle,      text::TelephoneTitle,     text::KeywordNew,
    };
    for (const Text& title : titles) {
        const QString named = title.Str();
        ASSERT_TRUE(named.endsWith(u"...")) << named.toStdString();
        const QString shown = named.chopped(3);
        for (const QString& name : Pages()) {
            const QString page = Read(name).simplified();
            EXPECT_FALSE(page.contains(u"\"knopf\">"_qs + named + u'<'))
                << name.toStdString() << ": " << named.toStdString() << " for "
                << shown.toStdString();
        }
    }
}
