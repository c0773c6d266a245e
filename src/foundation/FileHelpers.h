// Small helpers around files, the printer and the clipboard that many commands share.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The text after the last '.' of the file name (a '.' in a folder name does not count).
QString GetFileExtension(const QString& path);

// The path with its last extension replaced by the lower-cased one given (removed when it is
// empty); the path unchanged when the extension holds a control character or one of < > " | : / \.
QString MakePath(const QString& path, const QString& extension);

// The text of an internet shortcut (".url") for the address; line breaks in the address are
// dropped, so it cannot add keys of its own.
QString WriteInternetShortcut(const QString& address);

// The length of the file in bytes, 0 when it does not exist.
qint64 GetFileLength(const QString& path);

// The least room a drive must have free before anything is written to it.
inline constexpr qint64 kLeastFreeToWrite = 12400;
// Message 20005 with the file or folder that found too little room after its first sentence, on a
// line of its own, shown with the warning icon. `between` (the room needed and free, what is
// kept) stands before the advice, in the same paragraph; the advice says `then` (what to do once
// room is free) where one is given, as FreeRoomAdvice.
QString NotEnoughSpaceText(const QString& path, const QStringList& between = {},
                           const QString& then = {});
// 20005's advice to free room and repeat; with `then` (a sentence of what to do once room is
// free), that in its place: "Bitte löschen Sie die unnötigen Dateien und speichern Sie …".
QString FreeRoomAdvice(const QString& then = {});
// Message 20127 about a file that could not be made for want of room, laid out as 20005: its
// first sentence, the path on a line of its own, then the reason, `kept` (what stays as it was)
// and the advice of 20005. Shown with the warning icon: the user can free room and try again.
QString FileCreateNoRoomText(const QString& path, const QString& kept = {});
// A message about a file laid out as a damaged table's: its first sentence, the path on a line
// of its own, then the rest of the text.
QString WithPathAfterFirstSentence(const QString& text, const QString& path);
// The first sentence of a text (up to its first "! ", ". " or ": ", the mark kept) and the rest;
// the whole text and nothing when it has one sentence.
std::pair<QString, QString> SplitFirstSentence(const QString& text);
// A message about a damaged or refused file, laid out as every one of them is: its first sentence,
// the path on a line of its own, then in one paragraph the reason, what is not affected and what
// to do, in the order given. Empty parts are left out, and the line feeds that end a text of its
// own are dropped: no blank line parts them.
QString FileProblemText(const QString& first, const QString& path, const QStringList& after);
// Message 20117 about a file that another user holds, in the same layout: its first sentence, the
// path, then that the file is locked, `kept` (what stays as it was) and `advice`, what the user
// can do once it is free.
QString FileLockedText(const QString& path, const QString& advice, const QString& kept = {});
// What the user can do about a file that could not be written, in the words of the place that
// tells it: after a full disk, a medium or folder that takes no file, a folder that is gone, a
// file that may not be replaced; where a place has words for a folder the user has no right to
// (the right can be given him, which a write-protected medium cannot), those, else otherFolder.
struct WriteAdvice
{
    QString makeRoom;
    QString otherFolder;
    QString existingFolder;
    QString otherName;
    QString getTheRight;
};
// The advice that fits the reason the program gave (NoRoomLeft, ReadOnlyMedium, FolderNoRight,
// FolderMissing, FileAccessDenied); none for a reason of the system's, which the user cannot
// mend from here.
QString AdviceFor(const QString& reason, const WriteAdvice& advice);
// `message`, then on the next line why nothing could be written at `path` where the system tells
// it (a write-protected medium, no right to the folder or the file).
QString WithWriteFailureReason(const QString& message, const QString& path);
// The rule alone: false for a known free space below 12,400 bytes, 0 included.
bool HasRoomToWrite(std::optional<qint64> freeBytes);

// The clipboard's text. A record that the program copied (fields separated by character 30)
// comes back as its fields 1 to n-1 joined by blanks, or one per line; joined tells which.
QString PasteClipboardText(bool* joined, bool asLines);
