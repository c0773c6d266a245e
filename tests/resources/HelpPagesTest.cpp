// The manual's pages as a reader meets them: each page is called by one name in its window title,
// its breadcrumb, its heading and the contents, and no menu entry's "..." gets a fourth dot.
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
