/*
 * Turns a link's stored target into a kind and a usable address or path, opens it through the
 * desktop, and writes links and pictures into a QTextDocument. Oeffnen relies entirely on the kind
 * Aufloesen returns, which is where files that would run are sorted out. LinkAusText uses the same
 * address test as Aufloesen, so what it inserts as a link later resolves as an address. The
 * functions keep no state between calls; the editing ones work through the caller's cursor or
 * document, and InsertPictures stores its images in the document itself.
 */
#include "wordprocessing/links/TextLinks.h"

#include "foundation/Messages.h"
#include "resources/texts/Application.h"
#include "resources/texts/Letters.h"
#include "wordprocessing/document/TextFeld.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QUuid>

namespace textlinks {

namespace {

// LinkAusText counts on these forms: a scheme ends in "://" except mailto, which ends at its
// colon.
const QString Schemes[] = {QStringLiteral("ftp://"), QStringLiteral("http://"),
                           QStringLiteral("https://"), QStringLiteral("mailto:")};

// An address written without its scheme does not match and is resolved as a file path.
bool IsAddress(const QString& text)
{
    return std::any_of(std::begin(Schemes), std::end(Schemes), [&](const QString& scheme) {
        return text.startsWith(scheme, Qt::CaseInsensitive);
    });
}

// Files the desktop would run rather than show: programs, scripts and launchers.
bool WouldRun(const QFileInfo& file)
{
    // Entries are lower case because the suffix is lowered before the lookup; only the part behind
    // the last dot counts, so "brief.pdf.exe" is found as "exe".
    static const QStringList programs = {
        QStringLiteral("exe"), QStringLiteral("com"),     QStringLiteral("bat"),
        QStringLiteral("cmd"), QStringLiteral("pif"),     QStringLiteral("scr"),
        QStringLiteral("msi"), QStringLiteral("vbs"),     QStringLiteral("js"),
        QStringLiteral("jar"), QStringLiteral("sh"),      QStringLiteral("py"),
        QStringLiteral("pl"),  QStringLiteral("desktop"), QStringLiteral("appimage"),
        QStringLiteral("run"), QStringLiteral("bin"),     QStringLiteral("lnk")};
    if (programs.contains(file.suffix().toLower()))
        return true;
    // What the file holds decides, not its execute bit alone: shared drives often set that on
    // every document.
    static const char* const running[] = {"application/x-executable", "application/x-sharedlib",
                                          "application/x-shellscript", "application/x-desktop",
                                          "application/x-msdownload"};
    // MatchContent ignores the file's name, so a program renamed to look like a document is still
    // judged by its bytes; inherits() also catches types derived from those listed.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchContent);
    for (const char* name : running)
        if (type.inherits(QString::fromLatin1(name)))
            return true;
    // The execute bit counts only without a suffix, as programs on Unix are commonly named.
    return file.isExecutable() && file.suffix().isEmpty();
}

} // namespace

Ziel Aufloesen(const QString& ziel, const QString& dokumentPfad)
{
    const QString target = ziel.trimmed();
    // Addresses leave before the path rewriting below, which would alter their characters.
    if (IsAddress(target))
        return {Ziel::Art::Adresse, target};
    // Paths written on Windows use backslashes; the program accepts them everywhere.
    QString path = QString(target).replace(u'\\', u'/');
    // A Windows drive letter names nothing here; the rest of the path is taken as it stands.
    if (path.size() > 1 && path[1] == u':')
        path = path.mid(2);
    // "C:\Briefe\a.odt" has become "/Briefe/a.odt" by now and is not joined to the document's
    // folder, while "Briefe\a.odt" is.
    if (QDir::isRelativePath(path)) {
        if (dokumentPfad.isEmpty())
            return {Ziel::Art::OhneOrdner, path};
        path = QFileInfo(dokumentPfad).absoluteDir().filePath(path);
    }
    const QFileInfo file(path);
    // A missing file has no canonical path, Qt returns an empty one, so the message gets the
    // cleaned absolute path instead.
    if (!file.exists())
        return {Ziel::Art::Fehlt, QDir::cleanPath(file.absoluteFilePath())};
    // Symbolic links are followed first, so that WouldRun judges the file finally reached and not
    // the name of a link to it.
    const QString absolute = file.canonicalFilePath();
    // Folders skip the test: they usually carry the execute bit and no suffix, and would be taken
    // for programs.
    if (!file.isDir() && WouldRun(QFileInfo(absolute)))
        return {Ziel::Art::Programm, absolute};
    return {Ziel::Art::Datei, absolute};
}

bool Oeffnen(const QString& ziel, const QString& dokumentPfad)
{
    const Ziel resolved = Aufloesen(ziel, dokumentPfad);
    switch (resolved.art) {
    case Ziel::Art::Adresse:
        return QDesktopServices::openUrl(QUrl(resolved.wert));
    case Ziel::Art::Datei:
        return QDesktopServices::openUrl(QUrl::fromLocalFile(resolved.wert));
    case Ziel::Art::Fehlt:
        ShowMessageText(text::FileDoesNotExistColon.Str() + u'\n' +
                        QDir::toNativeSeparators(resolved.wert));
        return false;
    case Ziel::Art::Programm:
        ShowMessageText(text::LinkWouldRun.Str() + u'\n' + QDir::toNativeSeparators(resolved.wert),
                        Buttons::Ok, Icon::Error);
        return false;
    case Ziel::Art::OhneOrdner:
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    return false;
}

bool LinkAusText(QTextCursor& cursor, const QString& text)
{
    const QString address = text.trimmed();
    if (!IsAddress(address))
        return false;
    const qsizetype colon = address.indexOf(u':');
    const QString shown = address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
                              ? address.mid(colon + 1)
                              : address.mid(colon + 3);
    feld::Insert(cursor, FeldArt::Link, shown, address);
    cursor.insertText(QStringLiteral(" "));
    cursor.insertBlock();
    return true;
}

void MarkLinks(QTextDocument& document, bool on)
{
    // A cursor of its own leaves the caller's position and selection alone; the edit block makes
    // the whole marking one undo step.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (feld::ArtVon(fragment.charFormat()) != FeldArt::Link)
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // Only colour and underline are set and then merged, so the field's other properties
            // survive; switching off writes black explicitly.
            QTextCharFormat format;
            format.setForeground(on ? QColor(0, 0, 255) : QColor(0, 0, 0));
            format.setFontUnderline(on);
            cursor.mergeCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

namespace {

// The width a picture may take at the cursor: a table cell's own, else the text's.
double RoomAt(const QTextCursor& cursor, double widest)
{
    if (!cursor.currentTable())
        return widest;
    // With 600 allowed and a cell of 200 the result is 200, also when there is no limit (0); a
    // cell without a laid out width falls back to the given limit.
    const double cell =
        cursor.document()->documentLayout()->blockBoundingRect(cursor.block()).width();
    return cell > 0 && (widest <= 0 || cell < widest) ? cell : widest;
}

} // namespace

int InsertPictures(QTextCursor& cursor, const QStringList& files, QStringList* refused,
                   double widest, bool blankBehind)
{
    widest = RoomAt(cursor, widest);
    // The format at the caret, without what a picture or a field before it carries of its own.
    QTextCharFormat kept = cursor.charFormat();
    // This must run before the field properties are cleared below, since ArtVon reads them. Only a
    // link loses colour and underline; other text keeps its own.
    if (feld::ArtVon(kept) != FeldArt::Keins && kept.isAnchor()) {
        kept.setAnchor(false);
        kept.clearProperty(QTextFormat::AnchorHref);
        kept.clearForeground();
        kept.setFontUnderline(false);
    }
    // Left in place, these would make the blank and the text typed next pass for part of the
    // picture or field.
    for (const int property :
         {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
          int(QTextFormat::ImageHeight), feld::Art, feld::Ziel, feld::Nummer})
        kept.clearProperty(property);
    int inserted = 0;
    for (const QString& file : files) {
        QImageReader reader(file);
        // Applies the orientation stored in the file, so that the width and height measured below
        // are those of the upright picture.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            if (refused)
                refused->push_back(file);
            continue;
        }
        // One undo takes them all back; files without a picture leave the text untouched.
        if (inserted == 0)
            cursor.beginEditBlock();
        // A fresh name for each picture keeps two files of the same name from replacing one
        // another among the document's resources.
        const QString name =
            QStringLiteral("bild-%1.png").arg(QUuid::createUuid().toString(QUuid::Id128));
        cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.merge(kept);
        format.setObjectType(QTextFormat::ImageObject);
        format.setName(name);
        // A photograph keeps its proportions and stays within the text's (or its cell's) width.
        const double scale = widest > 0 && image.width() > widest ? widest / image.width() : 1.0;
        // A picture of 1200 by 800 with 600 allowed is scaled by 0.5 to 600 by 400; one 300 wide
        // keeps its size.
        format.setWidth(image.width() * scale);
        format.setHeight(image.height() * scale);
        cursor.insertImage(format);
        if (blankBehind)
            cursor.insertText(QStringLiteral(" "), kept);
        ++inserted;
    }
    // The edit block was opened with the first readable picture, so it is closed only if there was
    // one.
    if (inserted > 0) {
        cursor.endEditBlock();
        cursor.setCharFormat(kept);
    }
    return inserted;
}

} // namespace textlinks
