/*
 * Turns the bytes of a file into a QTextDocument with its page settings and back again, picking
 * the reader or writer by format. Loading runs in stages: the format is found from the path where
 * the caller gives none, the bytes are read whole, and Read empties the document before ReadAs
 * fills it. Saving first builds all bytes in memory with Write and only then touches the disk in
 * WriteFile. Only the Brief and RTF branches pass the page on; the others leave it as the caller
 * had it. Failures travel as text through an optional pointer, and NotLoadedMessage later
 * recognises damage by how that text begins.
 */
#include "wordprocessing/formats/DocumentFiles.h"

#include "foundation/FileHelpers.h"
#include "platform/SaveFile.h"
#include "platform/Windows1252.h"
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/document/AbsatzHinterDemCursor.h"
#include "wordprocessing/formats/BriefFormat.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/formats/RtfReader.h"
#include "wordprocessing/formats/RtfWriter.h"
#include "wordprocessing/formats/WordConverter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// 512 MiB, or 536,870,912 bytes. Load compares the file's size with it before reading, since the
// whole file is then held in memory; Read does not check it for bytes handed in directly.
constexpr qint64 LargestDocument = 512LL * 1024 * 1024;

// Returns false in every case, so that a caller can set the reason and leave in one statement. The
// reason is dropped when the caller passed no pointer.
bool Fail(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
    return false;
}

// The byte-order mark decides the byte order: FF FE is little-endian UTF-16, FE FF big-endian.
// Bytes with neither mark are taken as UTF-8.
QString UnicodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                                   : QStringConverter::Utf16BE);
        // The two bytes of the mark are cut off here, so they cannot end up as a character in the
        // text.
        return decoder.decode(bytes.mid(2));
    }
    return QString::fromUtf8(bytes);
}

// A UTF-16 mark takes precedence over whatever charset the page declares, so it is tested first.
QString HtmlText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return UnicodeText(bytes);
    auto encoding = QStringConverter::encodingForHtml(bytes);
    if (!encoding)
        encoding = QStringConverter::Latin1;
    // Latin-1 is decoded as Windows-1252, which differs only in 0x80 to 0x9F: a byte 0x80 becomes
    // the euro sign instead of a control character.
    if (*encoding == QStringConverter::Latin1)
        return cp1252::Decode(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    return QStringDecoder(*encoding).decode(bytes);
}

// The document's HTML with its pictures inside, so that the page shows them on its own.
QByteArray Html(const QTextDocument& body)
{
    // The picture names are rewritten in a clone, because the caller's document is const and must
    // keep its own names.
    std::unique_ptr<QTextDocument> copy(body.clone());
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            // The picture is looked up in the original document under its old name. One that
            // yields no image keeps that name in the HTML.
            const QImage picture =
                body.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            if (picture.isNull())
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            image.setName(QStringLiteral("data:image/png;base64,") +
                          QString::fromLatin1(png.toBase64()));
            QTextCursor cursor(copy.get());
            // Selects exactly the fragment, so that the new image format reaches no neighbouring
            // text.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    return copy->toHtml().toUtf8();
}

// QSaveFile writes to a temporary file, and the target is replaced only by the commit. A failure
// before that leaves the old file as it was.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* problem)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(problem, QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                                 .arg(path, SaveFileOpenReason(file)));
    // A short write counts as a failure too. The reason is fetched before the writing is
    // cancelled.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(
            problem,
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(path, reason));
    }
    QString reason;
    if (!CommitSaveFile(file, &reason))
        return Fail(
            problem,
            QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: %2").arg(path, reason));
    return true;
}

} // namespace

namespace DocumentFiles {

namespace {

bool ReadAs(const QByteArray& bytes, FileFormat format, QTextDocument& body, TextSeite& page,
            QString* problem)
{
    switch (format) {
    case FileFormat::Brief:
        return ReadBrief(bytes, body, page, problem);
    case FileFormat::Rtf:
        return ReadRtf(bytes, body, page, problem);
    case FileFormat::Word:
        // Write stores a document of this format as RTF, so such a file goes to the RTF reader and
        // only other content to the converter.
        if (bytes.startsWith("{\\rtf"))
            return ReadRtf(bytes, body, page, problem);
        // An empty file is an empty document: Read has already cleared the body.
        if (bytes.isEmpty())
            return true;
        {
            QString text;
            if (!WordConverter::BytesToText(bytes, text, problem))
                return false;
            body.setPlainText(text);
        }
        return true;
    case FileFormat::Html:
        body.setHtml(HtmlText(bytes));
        return true;
    case FileFormat::Unicode:
        body.setPlainText(UnicodeText(bytes));
        return true;
    case FileFormat::Text:
        body.setPlainText(
            cp1252::Decode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
        return true;
    case FileFormat::Unknown:
    case FileFormat::Unreadable:
        break;
    }
    return Fail(problem, text::UnknownFileType.Str());
}

} // namespace

bool Read(const QByteArray& bytes, FileFormat format, QTextDocument& body, TextSeite& page,
          QString* problem)
{
    // Cleared before the format is tried, so the former content is gone even when reading then
    // fails.
    body.clear();
    if (!ReadAs(bytes, format, body, page, problem))
        return false;
    // An empty line above a table shows in the letter as it was written, printed as on screen.
    if (ShowParagraphsBeforeTables(body))
        body.clearUndoRedoStacks();
    return true;
}

bool Load(const QString& path, FileFormat format, QTextDocument& body, TextSeite& page,
          QString* problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(problem, text::DocumentCannotBeOpened.Str().arg(file.errorString()));
    if (file.size() > LargestDocument)
        return Fail(problem, text::DocumentTooLarge.Str());
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only the error state tells a broken read
    // from a short file.
    if (file.error() != QFileDevice::NoError)
        return Fail(problem, text::DocumentCannotBeRead.Str().arg(file.errorString()));
    file.close();

    return Read(bytes, format, body, page, problem);
}

bool Load(const QString& path, QTextDocument& body, TextSeite& page, QString* problem)
{
    const FormatCheck check = CheckFileFormat(path);
    if (check.format == FileFormat::Unknown || check.format == FileFormat::Unreadable)
        return Fail(problem, check.problem);
    return Load(path, check.format, body, page, problem);
}

// No value means failure, while an empty array is a valid result: an empty document written as
// plain text has no bytes.
std::optional<QByteArray> Write(FileFormat format, const QTextDocument& body, const TextSeite& page,
                                QString* problem)
{
    QByteArray bytes;
    switch (format) {
    case FileFormat::Brief:
        bytes = WriteBrief(body, page);
        break;
    case FileFormat::Rtf:
    case FileFormat::Word:
        bytes = WriteRtf(body, page);
        break;
    case FileFormat::Html:
        bytes = Html(body);
        break;
    case FileFormat::Unicode: {
        const QString text = body.toPlainText();
        // The mark is put in front by hand, as the encoder writes none by default. "a", a line
        // break and "b" become FF FE 61 00 0D 00 0A 00 62 00.
        bytes = "\xFF\xFE";
        auto encoder = QStringEncoder(QStringConverter::Utf16LE);
        bytes += encoder.encode(QString(text).replace(u'\n', QStringLiteral("\r\n")));
        break;
    }
    case FileFormat::Text: {
        const QString text = body.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
        qsizetype bad = -1;
        const std::string encoded = cp1252::Encode(text, &bad);
        // An empty result for a text that is not empty signals a character outside Windows-1252.
        // Its index counts in the text with line ends already doubled: in "a", line break, "β" it
        // is 3, not 2.
        if (encoded.empty() && !text.isEmpty()) {
            Fail(problem, QStringLiteral("Das Zeichen \"%1\" kann in einer Textdatei nicht "
                                         "gespeichert werden. Speichern Sie das Dokument "
                                         "als Unicode-Text, RTF oder Briefvorlage.")
                              .arg(text.mid(bad, 1)));
            return std::nullopt;
        }
        bytes = QByteArray(encoded.data(), static_cast<qsizetype>(encoded.size()));
        break;
    }
    case FileFormat::Unknown:
    case FileFormat::Unreadable:
        Fail(problem, QStringLiteral("Unbekannter Dateityp."));
        return std::nullopt;
    }
    return bytes;
}

bool Save(const QString& path, FileFormat format, const QTextDocument& body, const TextSeite& page,
          QString* problem)
{
    const std::optional<QByteArray> bytes = Write(format, body, page, problem);
    if (!bytes) {
        // The reasons from Write do not name the file, so the path goes in front; those from
        // WriteFile already contain it.
        if (problem)
            *problem = path + QStringLiteral(":\n") + *problem;
        return false;
    }
    return WriteFile(path, *bytes, problem);
}

// Whether the file counts as a template is decided by its extension alone, not by its content.
QString NotLoadedMessage(const QString& path, const QString& problem)
{
    // A file that is damaged or cut short is mended from a backup; a template may be replaced
    // by another, and its reason names it a Briefvorlage as the advice does.
    const bool isTemplate = FormatForExtension(path) == FileFormat::Brief;
    // Pairs the beginning of a loader's reason with the wording used for a template. Both are the
    // same where the reason needs no rewording.
    struct Damage
    {
        const Text& reason;
        const Text& ofTemplate;
    };
    const Damage damages[] = {
        {text::TemplateDamaged, text::TemplateDamaged},
        {text::TemplateTextMissing, text::TemplateTextMissing},
        {text::TemplateFileEmpty, text::LetterTemplateEmpty},
        {text::RtfIncomplete, text::LetterTemplateIncomplete},
        {text::RtfStructureDamaged, text::LetterTemplateStructureDamaged},
        {text::RtfControlCharacters, text::LetterTemplateControlCharacters},
        {text::RtfTooDeep, text::LetterTemplateTooDeep},
        {text::WordDocumentDamaged, text::WordDocumentDamaged},
    };
    for (const Damage& damage : damages) {
        // Only the beginning is compared, as details may follow the reason. For a template the
        // beginning is exchanged and the rest kept: RtfIncomplete plus a tail becomes
        // LetterTemplateIncomplete plus the same tail.
        if (problem.startsWith(damage.reason.Str()))
            return FileProblemText(
                text::DocumentNotLoaded, path,
                {isTemplate ? damage.ofTemplate.Str() + problem.mid(damage.reason.Str().size())
                            : problem,
                 text::DocumentLeftUnchanged.Str(),
                 isTemplate ? text::DamagedTemplateRemedy.Str()
                            : text::DamagedDocumentRemedy.Str()});
    }
    // Any other reason, such as a file that cannot be opened, is shown without advice on mending.
    return FileProblemText(text::DocumentNotLoaded, path,
                           {problem.isEmpty() ? text::UnknownFileType.Str() : problem});
}

} // namespace DocumentFiles
