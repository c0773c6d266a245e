// The program's texts keep to current German spelling: misspellings once corrected, and words of
// the old spelling, must not come back into any text or command header. And no name stands for two
// texts or commands: headers that are never compiled together could otherwise give one name two
// meanings, and the program would show one of them in both places.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Declared
{
    QString file;
    QString space; // the namespace the declaration stands in
    QString name;
    QString text; // the literals of one declaration, joined as the compiler joins them
};

// Every declaration of the headers under texts/ and commands/ with the literals it holds.
std::vector<Declared> DeclaredTexts()
{
    std::vector<Declared> all;
    static const QRegularExpression declaration(
        QStringLiteral(R"(inline\s+constexpr\s+[\w:<>,\s]+?\s(\w+)(?:\[\d*\])?\s*(?:=\s*)?\{)"));
    static const QRegularExpression literal(QStringLiteral(R"(u"((?:[^"\\]|\\.)*)\")"));
    static const QRegularExpression space(QStringLiteral(R"(\bnamespace\s+(\w+)\s*\{)"));
    for (const QString& folder : {QStringLiteral("texts"), QStringLiteral("commands")}) {
        const QDir dir(QStringLiteral(TOLVARIN_RESOURCES_DIR) + u'/' + folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.h")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "cannot read " << name.toStdString();
                continue;
            }
            const QString source = QString::fromUtf8(file.readAll());
            auto found = declaration.globalMatch(source);
            while (found.hasNext()) {
                const auto match = found.next();
                const qsizetype end = source.indexOf(QStringLiteral("};"), match.capturedEnd());
                const QString body = source.mid(match.capturedEnd(), end - match.capturedEnd());
                QString inside;
                auto spaces = space.globalMatch(source.left(match.capturedStart()));
                while (spaces.hasNext())
                    inside = spaces.next().captured(1);
                Declared declared{folder + u'/' + name, inside, match.captured(1), {}};
                // Literals on one line follow each other in one text; a comma starts the next.
                auto parts = literal.globalMatch(body);
                qsizetype last = -1;
                while (parts.hasNext()) {
                    const auto part = parts.next();
                    if (last >= 0 && body.mid(last, part.capturedStart() - last).contains(u','))
                        declared.text += u'\n';
                    declared.text += part.captured(1);
                    last = part.capturedEnd();
                }
                all.push_back(declared);
            }
        }
    }
    return all;
}

// Words as whole words or parts, as they must not be written again.
const QStringList& CorrectedWords()
{
    static const QStringList wrong = {
        u"erflogreich"_qs,
        u"wiederherstellt"_qs,
        u"letzete"_qs,
        u"exlusiv"_qs,
        u"\\bZugrif\\b"_qs,
        u"Termine anderen Benutzer"_qs,
        u"komunikation"_qs,
        u"kotrolle"_qs,
        u"Ausfüren"_qs,
        u"Neuen Format"_qs,
        u"während Aufbau\\b"_qs,
        u"\\bEin Dublette"_qs,
        u"Zeitinterval\\b"_qs,
        u"eingeschaltene"_qs,
        u"eingeschalten\\b"_qs,
        u"Strasse"_qs,
        u"daß"_qs,
        u"muß"_qs,
        u"schluß"_qs,
        u"\\bzur Zeit\\b"_qs,
        u"Biite"_qs,
        u"Schliesen"_qs,
        u"Schrtift"_qs,
        u"Denkel"_qs,
        u"EMail"_qs,
        u"\\bwude\\b"_qs,
        u"anggebene"_qs,
        u"trotztdem"_qs,
        u"etnhält"_qs,
        u"\\berechnet"_qs,
        u"Verzeichnises"_qs,
        u"Enstellung"_qs,
        u"Sie neue Einstellung"_qs,
        u"übetragung"_qs,
        u"Datenatz"_qs,
        u"ungueltig"_qs,
        u"Karteikartedesigner"_qs,
        u"\\bMenu\\b"_qs,
        u"OPTIONEN"_qs,
        u"\\bin &?Internet\\b"_qs,
        u"Compression"_qs,
        u"E&?x&?plorer"_qs, // the desktop's file manager has a name of its own
        u"\\bKompress\\b"_qs,
        u"Taged"_qs,
        u"\\bProgram\\b"_qs,
        u"beendigt"_qs,
        u"Ink Jet"_qs,
        u"Accesscode"_qs,
        u"Auskunftdatei"_qs,
        u"Ortliste"_qs,
        u"Dateizugang"_qs,
        u"(Export|Import|Filter|Dateiaufbau) Assistent"_qs,
        u"TVN Archiv"_qs,
        u"SMTP Server"_qs,
        u"Serien (E-Mail|Fax)"_qs,
        u"Nicht existiert"_qs,
        u"\\bNr\\b(?!\\.)"_qs,
        u"Fertig stellen"_qs,
        u"rucken alle (Briefe|E-Mails)"_qs, // as "Senden aller Briefe"
        u"Senden in &?Format"_qs,
        u"E-Mail - "_qs,
        u"-/ "_qs,
        u",\\.\\.\\."_qs,
        u"\\\\\""_qs,     // German quotes, not typewriter ones
        u"\\bTAPI\\b"_qs, // the line is a serial port here
        u"^\\.{4}$"_qs,   // a button of three dots
        u"Internet-Seite"_qs,
        u"(?i)speichern &?unter"_qs, // every window saves a copy with "Speichern als..."
        u"Bezeichn\\."_qs,           // written whole where it fits
        // English where German has a common word of its own.
        u"(?i)combo ?box|list ?box|check ?box|scroll ?bar"_qs,
        u"Font-"_qs,
        u"\\bSound\\b"_qs,
        u"Telefon-Ger(ä|\\\\u00e4)t"_qs,
        u"\\bIn angegebenem\\b"_qs,
        // A file's fault named after a colon: "Ihr" would read as the user's own.
        u"(beschädigt|unvollständig): Ihr"_qs,
        // "Sie" is not dropped from the second verb: "schließen Sie ... und antworten Sie".
        u"\\bund antworten mit\\b"_qs,
        // Who holds the file is said in one number: "kein anderer Benutzer", "einem anderen".
        u"Sobald die anderen Benutzer"_qs,
        // A format's name says enough; its version byte is named only where there is no name.
        u"\\(Kennbyte"_qs,
        // Files are counted by name: "300 Dateien mit den Namen, unter denen".
        u"\\d der Dateien, unter denen"_qs,
        // "Ihr Index" would read as the user's own.
        u"\\bIhr Index\\b"_qs,
        // The room an index must find free is the build's rule, not what the index takes.
        u"dafür kein Platz\\. Er braucht"_qs,
        // Every message on too little room asks in the same words.
        u"löschen Sie unnötige"_qs,
        // What was passed over was not lost: it would have been lost had it been saved.
        u"wurden? nicht geändert[^.]*gingen sie verloren"_qs,
        u"kann nicht geändert werden[^.]*gingen sie verloren"_qs,
        // A catalogue cut short is neither only damaged nor foreign.
        u"beschädigt oder keine Datei dieser Art"_qs,
        // "Sie können" after a sentence on files would read as the formal "you can".
        u"\\. Sie können Briefe"_qs,
        u"hätte sie leer"_qs,
        // One word for it wherever a password is asked: login, users, backup, ODBC source.
        u"Kennwort"_qs,
        // That the text stays in its window is a sentence of its own after the advice.
        u": Ihr Text bleibt"_qs,
    };
    return wrong;
}

} // namespace

TEST(Spelling, NoTextHoldsAWordThatWasCorrected)
{
    const QStringList& wrong = CorrectedWords();
    // The names an import of an address book gives its source fields are stored with the
    // import's settings: they stay as they were.
    const QStringList keptAsStored = {u"AddressBookSourceFields"_qs};

    const auto texts = DeclaredTexts();
    ASSERT_GT(texts.size(), 1000u);
    for (const QString& word : wrong) {
        const QRegularExpression pattern(word, QRegularExpression::UseUnicodePropertiesOption);
        ASSERT_TRUE(pattern.isValid()) << word.toStdString();
        for (const Declared& declared : texts) {
            if (keptAsStored.contains(declared.name))
                continue;
            EXPECT_FALSE(pattern.match(declared.text).hasMatch())
                << declared.file.toStdString() << " " << declared.name.toStdString() << ": "
                << declared.text.toStdString() << " holds " << word.toStdString();
        }
    }
}

// The help quotes the program's texts and names its commands: the same words stay out of it.
TEST(Spelling, NoHelpPageHoldsAWordThatWasCorrected)
{
    const QDir dir(QStringLiteral(TOLVARIN_HELP_DIR));
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GT(pages.size(), 10);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    for (const QString& page : pages) {
        QFile file(dir.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).remove(markup).split(u'\n');
        for (const QString& word : CorrectedWords()) {
            const QRegularExpression pattern(word, QRegularExpression::UseUnicodePropertiesOption);
            for (qsizetype i = 0; i < lines.size(); ++i)
                EXPECT_FALSE(pattern.match(lines[i]).hasMatch())
                    << page.toStdString() << ":" << i + 1 << ": " << lines[i].toStdString()
                    << " holds " << word.toStdString();
        }
    }
}

TEST(Declarations, EveryNameStandsForOneTextOrCommand)
{
    std::map<std::pair<QString, QString>, QString> first;
    for (const Declared& declared : DeclaredTexts()) {
        const auto [at, fresh] = first.try_emplace({declared.space, declared.name}, declared.file);
        EXPECT_TRUE(fresh) << declared.space.toStdString() << "::" << declared.name.toStdString()
                           << " is declared in " << at->second.toStdString() << " and in "
                           << declared.file.toStdString();
    }
}

// A print preview is "Vorschau" in every window's menu, whatever its tool tip says.
TEST(Wording, EveryPrintPreviewIsCalledVorschau)
{
    int previews = 0;
    for (const Declared& declared : DeclaredTexts()) {
        const QStringList lines = declared.text.split(QStringLiteral("\\n"));
        if (!declared.file.startsWith(u"commands/") || lines.size() < 2 ||
            !lines[1].startsWith(u"Seitenansicht"))
            continue;
        ++previews;
        EXPECT_EQ(QString(lines[0]).remove(u'&').toStdString(), "Vorschau")
            << declared.file.toStdString() << " " << declared.name.toStdString();
    }
    EXPECT_GE(previews, 3);
}

namespace {

// The text as the program shows it: the literal's \u escapes as the characters they stand for.
QString Shown(QString text)
{
    static const QRegularExpression escape(QStringLiteral(R"(\\u([0-9A-Fa-f]{4}))"));
    for (auto found = escape.match(text); found.hasMatch(); found = escape.match(text))
        text.replace(found.capturedStart(), found.capturedLength(),
                     QChar(char16_t(found.captured(1).toUShort(nullptr, 16))));
    return text;
}

// The menu paths ("Extras > Einstellungen...") in a text that break where a line may wrap.
QStringList BreakablePaths(const QString& text)
{
    static const QRegularExpression path(QStringLiteral("\\S[ \u00A0]>[ \u00A0]\\S"));
    static const QRegularExpression quoted(QStringLiteral("„[^“]*[ \u00A0]>[ \u00A0][^“]*“"));
    QStringList found;
    for (const QRegularExpression* pattern : {&path, &quoted}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QString match = it.next().captured();
            if (match.contains(u' '))
                found << match;
        }
    }
    return found;
}

// The names of the menus and their entries that hold a blank or a hyphen, as they read in a path:
// without the key letter, the "..." and the key.
QStringList EntriesOfSeveralWords(const std::vector<Declared>& declared)
{
    QStringList entries;
    for (const Declared& one : declared) {
        if (!one.file.startsWith(u"commands/") && !one.name.startsWith(u"Menu"))
            continue;
        QString entry = Shown(one.text).section(QStringLiteral("\\n"), 0, 0);
        entry = entry.section(QStringLiteral("\\t"), 0, 0).remove(u'&').trimmed();
        while (entry.endsWith(u'.'))
            entry.chop(1);
        if ((entry.contains(u' ') || entry.contains(u'-')) && !entries.contains(entry))
            entries << entry;
    }
    // The longest first: a name that another begins with is looked at in it.
    std::sort(entries.begin(), entries.end(),
              [](const QString& one, const QString& other) { return one.size() > other.size(); });
    return entries;
}

// The names of entries in the menu paths of the text ("Format > Brief- und E-Mail-Vorlagen") that
// may still break where a line wraps: at a blank, or after a hyphen that no word joiner follows.
QStringList BreakableEntries(const QString& text, const QStringList& entries)
{
    // The text as it reads, and where each of its characters stands in the text.
    QString read;
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\u2060')
            continue;
        read += text[i] == u'\u00A0' ? QChar(u' ') : text[i];
        at.push_back(i);
    }
    at.push_back(text.size());
    static const QRegularExpression breaks(QStringLiteral("[ ]|-(?!\u2060)"));
    QStringList found;
    const auto look = [&](qsizetype from, const QString& entry) {
        const QString written = text.mid(
            at[std::size_t(from)], at[std::size_t(from + entry.size())] - at[std::size_t(from)]);
        if (written.contains(breaks))
            found << entry;
    };
    for (qsizetype separator = read.indexOf(u" > "); separator >= 0;
         separator = read.indexOf(u" > ", separator + 1)) {
        const QString before = read.left(separator);
        const QString after = read.mid(separator + 3);
        for (const QString& entry : entries) {
            if (after.startsWith(entry)) {
                look(separator + 3, entry);
                break;
            }
        }
        for (const QString& entry : entries) {
            if (before.endsWith(entry)) {
                look(separator - entry.size(), entry);
                break;
            }
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

// What stays after an advice is a sentence of its own, not joined to it by a colon ("… erneut auf
// „Fertigstellen“: Ihre Auswahl bleibt erhalten."), and a question follows the statement it asks
// about on the next line, with no blank line between ("… stehen.\n\nSollen diese Dateien …").
// A question after a list of its choices ("Ja: …") stands apart from the list.
TEST(Wording, WhatStaysAndTheQuestionStandAsSentencesOfTheirOwn)
{
    for (const Declared& one : DeclaredTexts()) {
        const QString text = Shown(one.text);
        EXPECT_FALSE(text.contains(u"“: Ihr"_qs))
            << one.file.toStdString() << " " << one.name.toStdString();
        const bool choices = text.contains(QStringLiteral("\\nJa: "));
        EXPECT_FALSE(!choices && text.contains(QStringLiteral("\\n\\nSoll")))
            << one.file.toStdString() << " " << one.name.toStdString();
    }
}

// A menu path in a message or a tip stays on one line however narrow the box: neither the blanks
// around its "> " nor those and the hyphens inside its entries' names break ("Format > Brief- und
// / E-Mail-Vorlagen" broke at 200 %). The handbook keeps every path in a span that does not wrap.
TEST(Wording, AMenuPathIsNeverBrokenOverTwoLines)
{
    const std::vector<Declared> declared = DeclaredTexts();
    const QStringList entries = EntriesOfSeveralWords(declared);
    ASSERT_TRUE(entries.contains(u"Brief- und E-Mail-Vorlagen"_qs));
    for (const Declared& one : declared) {
        const QString text = Shown(one.text);
        EXPECT_EQ(
            (BreakablePaths(text) + BreakableEntries(text, entries)).join(u" | ").toStdString(), "")
            << one.file.toStdString() << " " << one.name.toStdString();
    }
    QFile tips(QStringLiteral(TOLVARIN_HELP_DIR "/../tipps.txt"));
    ASSERT_TRUE(tips.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(tips.readAll());
    EXPECT_EQ((BreakablePaths(shown) + BreakableEntries(shown, entries)).join(u" | ").toStdString(),
              "");

    const QDir dir(QStringLiteral(TOLVARIN_HELP_DIR));
    static const QRegularExpression spans(
        QStringLiteral(R"x(<span class="(menu|knopf)">[^<]*</span>)x"));
    static const QRegularExpression path(QStringLiteral(R"(\S\s+&gt;\s+\S)"));
    for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile file(dir.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString outside = QString::fromUtf8(file.readAll()).remove(spans);
        const auto loose = path.match(outside);
        EXPECT_FALSE(loose.hasMatch())
            << page.toStdString() << ": " << loose.captured().toStdString();
    }
}

// The name of a control that a message quotes ("Text-Begrenzungszeichen") stays whole where the
// message wraps: no line breaks after a hyphen inside it, as none does inside a menu path.
TEST(Wording, AControlsNameInAMessageIsNeverBrokenAtItsHyphen)
{
    const std::vector<Declared> declared = DeclaredTexts();
    // Labels of one word joined of words ("Text-&Begrenzungszeichen:"); not a word of one letter
    // and its rest ("E-Mail"), which reads as one.
    static const QRegularExpression label(QStringLiteral("^(\\p{L}{2,}(?:-\\p{L}{2,})+):$"));
    QStringList names;
    for (const Declared& one : declared)
        if (const auto found = label.match(Shown(one.text).remove(u'&')); found.hasMatch())
            names << found.captured(1);
    names.removeDuplicates();
    ASSERT_TRUE(names.contains(u"Text-Begrenzungszeichen"_qs));
    for (const Declared& one : declared) {
        const QString text = Shown(one.text);
        if (label.match(QString(text).remove(u'&')).hasMatch())
            continue;
        QStringList broken;
        for (const QString& name : names) {
            QString pattern = QRegularExpression::escape(name);
            pattern.replace(u"\\-"_qs, u"-"_qs).replace(u"-"_qs, u"-(?!\u2060)"_qs);
            const QRegularExpression breakable(u"(?<!\\p{L})"_qs + pattern);
            if (QString(text).remove(u'\u2060').contains(
                    QRegularExpression(u"(?<!\\p{L})"_qs + QRegularExpression::escape(name))) &&
                text.contains(breakable))
                broken << name;
        }
        EXPECT_EQ(broken.join(u" | ").toStdString(), "")
            << one.file.toStdString() << " " << one.name.toStdString();
    }
}
