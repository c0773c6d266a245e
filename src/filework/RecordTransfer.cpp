/*
 * Converts records between a table's buffer, a list of named values and the bytes of the transfer
 * file. TransferEntries takes the values from the buffer, TransferText joins them with the
 * separator bytes and WriteTransferFile stores the result; ReadTransferFile hands the file's bytes
 * to ParseTransferText, which takes them apart again. Separator bytes are not escaped, so a value
 * is expected to contain none of them.
 */
#include "filework/RecordTransfer.h"

#include "foundation/Messages.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr char kMark = 'A';
constexpr char kRecord = 27, kName = 29, kEnd = 25;

// What trailing white space the file never carries.
bool Space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

std::optional<TransferRecord> TransferEntries(const dbase::RecordBuffer& record)
{
    TransferRecord entries;
    const auto& fields = record.Fields();
    for (int i = 0; i < int(fields.size()); ++i) {
        std::string value;
        if (fields[size_t(i)].type == dbase::FieldType::Memo) {
            auto memo = record.ReadMemo(i);
            if (!memo)
                return std::nullopt;
            value = std::move(*memo);
        } else {
            value = std::string(record.Bytes(i));
        }
        // Character fields are padded with blanks to their width, so a blank field shrinks to
        // nothing here and gets no entry. Leading blanks stay.
        while (!value.empty() && Space(value.back()))
            value.pop_back();
        if (!value.empty())
            entries.emplace_back(fields[size_t(i)].name, std::move(value));
    }
    return entries;
}

QByteArray TransferText(const std::vector<TransferRecord>& records)
{
    QByteArray out;
    out += kMark;
    out += kRecord;
    bool first = true;
    for (const TransferRecord& record : records) {
        // The byte after the mark already opens the first record, so a separator is written only
        // between records.
        if (!first)
            out += kRecord;
        first = false;
        for (const auto& [name, value] : record) {
            out += QByteArray::fromStdString(name);
            out += kName;
            // The file is text: a line feed travels as CR LF.
            for (const char c : value) {
                // A value that already holds CR LF goes out as CR CR LF, and the reader's single
                // replacement turns it back into CR LF.
                if (c == '\n')
                    out += '\r';
                out += c;
            }
            out += kEnd;
        }
    }
    return out;
}

std::optional<std::vector<TransferRecord>> ParseTransferText(const QByteArray& raw)
{
    QByteArray bytes = raw;
    bytes.replace("\r\n", "\n");
    const qsizetype markEnd = bytes.indexOf(kRecord);
    // The mark must be exactly one letter: an empty file is refused, while the mark alone without
    // a separator gives an empty list.
    if (bytes.left(markEnd < 0 ? bytes.size() : markEnd) != QByteArray(1, kMark))
        return std::nullopt;
    std::vector<TransferRecord> records;
    if (markEnd < 0)
        return records;
    for (const QByteArray& piece : bytes.mid(markEnd + 1).split(kRecord)) {
        if (piece.isEmpty())
            continue;
        TransferRecord record;
        for (const QByteArray& entry : piece.split(kEnd)) {
            const qsizetype split = entry.indexOf(kName);
            // The end byte after the last entry leaves an empty piece, which has no name and is
            // dropped here.
            if (split < 0)
                continue;
            QByteArray value = entry.mid(split + 1);
            // A second name byte within an entry ends the value: NAME, 29, Meier, 29, x gives
            // Meier.
            if (const qsizetype next = value.indexOf(kName); next >= 0)
                value.truncate(next);
            record.emplace_back(entry.left(split).toUpper().toStdString(), value.toStdString());
        }
        records.push_back(std::move(record));
    }
    return records;
}

bool WriteTransferFile(const QString& path, const std::vector<TransferRecord>& records)
{
    const QByteArray bytes = TransferText(records);
    QSaveFile file(path);
    // The commit is reached only after every byte was taken; otherwise the QSaveFile is destroyed
    // uncommitted and discards what it wrote.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         CommitSaveFile(file);
    if (!written)
        ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
    return written;
}

std::optional<std::vector<TransferRecord>> ReadTransferFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseTransferText(file.readAll());
}
