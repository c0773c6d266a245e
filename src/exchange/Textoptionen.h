// The text options of the text and mail-merge formats: the positions chosen in the field
// separator, text delimiter and record separator lists and the character set, with the
// characters each position stands for. Profiles store the positions.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

struct Textoptionen
{
    static constexpr int kFixedLength = 15; // field separator: fixed-length fields
    static constexpr int kNoSeparator = 15; // record separator: none
    static constexpr int kLineEnd = 2;      // record separator: a line end
    static constexpr int kNoDelimiter = 2;

    int fieldSeparator = 0;
    int delimiter = 0;
    int recordSeparator = kLineEnd;
    bool ascii = false; // the German letters in the DOS code page

    // The entries of the three lists as the pages show them.
    static QStringList FieldSeparatorNames();
    static QStringList DelimiterNames();
    static QStringList RecordSeparatorNames();

    // What is written between fields and between records; empty for none.
    QString FieldSeparatorText() const;
    QString RecordSeparatorText() const;
    // The delimiter character; null for none.
    QChar DelimiterChar() const;
    bool FixedLength() const { return fieldSeparator == kFixedLength; }

    // Positions outside the lists fall back as the pages do.
    Textoptionen Normalised() const;
    // The options a format starts with.
    static Textoptionen PresetFor(int code);
};
