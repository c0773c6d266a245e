/*
 * Gathers path and extension handling, the wording of messages about files that cannot be written
 * or opened, and the reading of the clipboard. The messages share one layout: SplitFirstSentence
 * cuts a stock text in two, and FileProblemText puts the path between the first sentence and a
 * paragraph of the rest. Because the cut follows the punctuation, rewording a stock text can
 * change what stands above the path. Most functions only compute strings; GetFileLength looks at
 * the disk, and PasteClipboardText reads the clipboard and may signal an error.
 */
#include "foundation/FileHelpers.h"

#include "foundation/LStringEx.h"
#include "foundation/Messages.h"
#include "foundation/Separators.h"
#include "platform/DiskSpace.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Both kinds of slash end a folder name, whatever the platform. Without one, lastIndexOf gives -1
// and the name starts at 0.
qsizetype NameStart(const QString& path)
{
    return qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

} // namespace

QString GetFileExtension(const QString& path)
{
    const qsizetype start = NameStart(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    // A point before the name belongs to a folder, and a missing one is -1; both fall below start
    // and give an empty extension.
    return dot >= start ? path.mid(dot + 1) : QString();
}

QString MakePath(const QString& path, const QString& extension)
{
    const QString lower = extension.toLower();
    // A slash or backslash in the extension would otherwise move the file to another folder.
    for (const QChar c : lower) {
        if (c.unicode() < 32 || QStringView(u"<>\"|:/\\").contains(c))
            return path;
    }
    const qsizetype start = NameStart(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString base = dot >= start ? path.mid(start, dot - start) : path.mid(start);
    const QString name = lower.isEmpty() ? base : base + u'.' + lower;
    // The limit applies to the name without its folder; a name of 256 characters or more leaves
    // the path as it was.
    if (name.size() >= 256)
        return path;
    return path.left(start) + name;
}

QString WriteInternetShortcut(const QString& address)
{
    QString url = address;
    url.remove(u'\r');
    url.remove(u'\n');
    return QStringLiteral("[InternetShortcut]\nURL=") + url +
           QStringLiteral("\nWorkingDirectory=\nHotkey=0\nShowCommand=1\nIconFile=\nIconIndex=0\n");
}

qint64 GetFileLength(const QString& path)
{
    const QFileInfo info(path);
    // A folder gives 0 as well, so 0 does not tell an empty file from a missing one.
    return info.isFile() ? info.size() : 0;
}

bool HasRoomToWrite(std::optional<qint64> freeBytes)
{
    // An unknown free space counts as enough; only a known shortage refuses.
    return !freeBytes || *freeBytes >= kLeastFreeToWrite;
}

std::pair<QString, QString> SplitFirstSentence(const QString& text)
{
    // The earliest of the three marks wins, whichever it is. A mark needs a blank after it, so a
    // point at the very end of the text splits nothing.
    qsizetype end = -1;
    for (const QString& mark : {QStringLiteral("! "), QStringLiteral(". "), QStringLiteral(": ")}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0 && (end < 0 || at < end))
            end = at;
    }
    if (end < 0)
        return {text, {}};
    // In "Voll. Bitte" the mark is at 4: the first part is the 5 characters "Voll.", the rest
    // starts at 6, past the blank.
    return {text.left(end + 1), text.mid(end + 2)};
}

QString WithPathAfterFirstSentence(const QString& text, const QString& path)
{
    const auto [first, rest] = SplitFirstSentence(text);
    // An unsplit text comes back whole as the first part; the path then simply follows it, with no
    // empty line after.
    return rest.isEmpty() && first == text ? text + u'\n' + path
                                           : first + u'\n' + path + u'\n' + rest;
}

QString FileProblemText(const QString& first, const QString& path, const QStringList& after)
{
    // Only the ends are trimmed; line feeds within a part stay.
    const auto trimmed = [](QString part) {
        while (part.endsWith(u'\n') || part.endsWith(u' '))
            part.chop(1);
        while (part.startsWith(u'\n') || part.startsWith(u' '))
            part.remove(0, 1);
        return part;
    };
    QStringList paragraph;
    for (const QString& part : after)
        if (const QString shown = trimmed(part); !shown.isEmpty())
            paragraph << shown;
    QString message = trimmed(first) + u'\n' + path;
    if (!paragraph.isEmpty())
        message += u'\n' + paragraph.join(u' ');
    return message;
}

QString NotEnoughSpaceText(const QString& path, const QStringList& between, const QString& then)
{
    return FileProblemText(SplitFirstSentence(text::NotEnoughSpace).first,
                           QDir::toNativeSeparators(path),
                           between + QStringList{FreeRoomAdvice(then)});
}

QString FreeRoomAdvice(const QString& then)
{
    // A text of blanks alone counts as no instruction and gives the stock advice.
    const QString rest = then.trimmed();
    if (rest.isEmpty())
        return SplitFirstSentence(text::NotEnoughSpace).second;
    // Each such sentence begins with its verb, which goes on in small letters.
    return text::FreeRoomAndThen.Str().arg(rest.left(1).toLower() + rest.mid(1));
}

QString FileCreateNoRoomText(const QString& path, const QString& kept)
{
    const auto [first, reason] = SplitFirstSentence(text::FileCreateDiskFull);
    return FileProblemText(first, QDir::toNativeSeparators(path), {reason, kept, FreeRoomAdvice()});
}

QString FileLockedText(const QString& path, const QString& advice, const QString& kept)
{
    const auto [first, locked] = SplitFirstSentence(text::CannotOpenExclusively);
    return FileProblemText(first, QDir::toNativeSeparators(path), {locked, kept, advice});
}

// Reasons are compared as whole texts, so a reason with anything added to it finds no advice.
QString AdviceFor(const QString& reason, const WriteAdvice& advice)
{
    if (reason == text::NoRoomLeft.Str())
        return advice.makeRoom;
    // Must come before the next test, which also accepts this reason and would answer with
    // otherFolder even where the place has words of its own.
    if (reason == text::FolderNoRight.Str() && !advice.getTheRight.isEmpty())
        return advice.getTheRight;
    if (reason == text::ReadOnlyMedium.Str() || reason == text::FolderNoRight.Str())
        return advice.otherFolder;
    if (reason == text::FolderMissing.Str())
        return advice.existingFolder;
    if (reason == text::FileAccessDenied.Str())
        return advice.otherName;
    return {};
}

QString WithWriteFailureReason(const QString& message, const QString& path)
{
    const QString reason = RefusedWriteReason(path);
    return reason.isEmpty() ? message : message + u'\n' + reason;
}

QString PasteClipboardText(bool* joined, bool asLines)
{
    // Set first, so that the early returns below leave it false; the caller may pass null.
    if (joined)
        *joined = false;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return {};
    }
    if (text.size() < 3 || !text.contains(sep::ClipboardField))
        return text;
    if (joined)
        *joined = true;
    const LStringEx fields(text);
    const int count = fields.CountTokens(sep::ClipboardField);
    QString result;
    for (int i = 1; i < count; ++i) {
        const QString field = fields.GetToken(i, sep::ClipboardField);
        // Empty fields leave no gap. The blank or line break follows each field taken, so it also
        // ends the result.
        if (!field.isEmpty())
            result += field + (asLines ? QStringLiteral("\r\n") : QStringLiteral(" "));
    }
    return result;
}
