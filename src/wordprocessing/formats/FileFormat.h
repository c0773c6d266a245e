// The kinds of text file the word processor reads and writes, and how a file's kind is found
// from its name and its first bytes. A letter template must carry the page-settings header.
#pragma once

#include <QString>

enum class FileFormat
{
    Unreadable = -1, // the file could not be opened or read
    Unknown = 0,
    Text = 4,  // plain text in Windows-1252
    Brief = 5, // our own format: letter and e-mail templates ".brf"
    Html = 6,
    Rtf = 7,
    Unicode = 8, // text with a byte-order mark
    Word = 11,   // ".doc": written as RTF, binary files read through a converter
};

struct FormatCheck
{
    FileFormat format = FileFormat::Unknown;
    QString problem; // why the file is refused; empty when it was recognised
};

// The same for the file's bytes (its start at least: the header and 8000 bytes behind it).
FormatCheck DetectFormat(const QString& path, const QByteArray& bytes, qint64 offset);
FormatCheck CheckFormat(const QString& path, const QByteArray& bytes);

// The format in which the file can be loaded: a file with the page-settings header is ours
// (and nothing else), one without it is never ours. An empty file is a new template.
FormatCheck CheckFileFormat(const QString& path);

// A glance at a letter template, quick enough for every file of a folder: its start as
// CheckFileFormat reads it, and whether its document's groups close where it ends (of a large
// template only its last bytes are looked at). It finds a template whose header or start is
// damaged and one cut short; other damage inside it shows only when it is read.
FormatCheck GlanceAtTemplate(const QString& path);

// Whether the RTF of a template holds a byte that its writer never puts there: a control
// character, or one above 127, outside binary data. Such a text that ends inside its groups was
// written over, braces with it, rather than cut short.
bool WrittenOver(const QByteArray& rtf);

// The format that a file name suggests when saving; Unknown for an extension of no format.
FileFormat FormatForExtension(const QString& path);
