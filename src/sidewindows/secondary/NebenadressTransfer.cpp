/*
 * Writes secondary addresses to the transfer file, splits such a file into named values again, and
 * turns one value into the bytes of a table field. Reading does not know the target table, so its
 * blocks hold plain text; only StoredFromTransfer tests a value against the type and length of a
 * field. Blank fields are left out on writing, so a name missing from a block can mean a blank
 * value.
 */
#include "sidewindows/secondary/NebenadressTransfer.h"

#include "addressfile/FieldValue.h"
#include "addressfile/TableHelpers.h"
#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr char kMark = 'N';
constexpr char kRecord = 30, kField = 28, kValue = 29;

void AddField(QByteArray& out, const std::string& name, std::string_view stored)
{
    // Only the padding at the end goes; leading spaces belong to the value. A field of nothing but
    // spaces becomes empty and is not written at all.
    std::string value(stored);
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    if (value.empty())
        return;
    out += QByteArray::fromStdString(name) + kValue + QByteArray::fromStdString(value) + kField;
}

} // namespace

QString TransferFilePath()
{
    return QDir(ProgramFolder::Path()).filePath(QStringLiteral("TVN.TMP"));
}

bool WriteSecondaryTransfer(const QString& path, dbase::Table& table,
                            const std::vector<std::uint32_t>& recNos,
                            const std::vector<NebenadressFeld>& fields)
{
    QByteArray out;
    out += kMark;
    out += kRecord;
    const auto number = table.FieldIndex("NUMER");
    const auto owner = table.FieldIndex("A_NUMER");
    for (std::uint32_t recNo : recNos) {
        // Unreadable and deleted records are left out without a message, so the file may hold
        // fewer addresses than recNos, and the result is still true.
        if (table.Go(recNo) || table.Record().Deleted())
            continue;
        const dbase::RecordBuffer& record = table.Record();
        // Both numbers are written on their own, whether or not the list of usable fields includes
        // them.
        if (number)
            AddField(out, "NUMER", record.Bytes(*number));
        if (owner)
            AddField(out, "A_NUMER", record.Bytes(*owner));
        // Only what the user may see leaves the file.
        for (const NebenadressFeld& field : fields)
            AddField(out, table.Fields()[size_t(field.index)].name, record.Bytes(field.index));
        out += kRecord;
    }
    QSaveFile file(path);
    QFile check(path);
    // The order matters: the file is opened for checking only after the commit has succeeded, so
    // the comparison sees what really stands under the path. If a step before the commit fails,
    // QSaveFile leaves an existing file as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(out) == out.size() &&
                         CommitSaveFile(file) && check.open(QIODevice::ReadOnly) &&
                         check.readAll() == out;
    if (!written)
        ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
    return written;
}

std::optional<std::vector<TransferBlock>> ReadSecondaryTransfer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const QList<QByteArray> records = bytes.split(kRecord);
    // An empty file splits into one empty part, which is not the mark, and so gives nothing. A
    // file with the mark alone gives an empty list instead.
    if (records.isEmpty() || records.front() != QByteArray(1, kMark))
        return std::nullopt;
    std::vector<TransferBlock> blocks;
    for (qsizetype i = 1; i < records.size(); ++i) {
        // Each record ends with the separator, so the split leaves an empty part after the last
        // one.
        if (records[i].isEmpty())
            continue;
        TransferBlock block;
        for (const QByteArray& entry : records[i].split(kField)) {
            const qsizetype split = entry.indexOf(kValue);
            // Drops the empty part after the last field, and entries with no name or no separator.
            if (entry.isEmpty() || split <= 0)
                continue;
            QByteArray value = entry.mid(split + 1);
            // The value ends at a second separator: a name followed by "A", character 29 and "B"
            // yields "A".
            if (const qsizetype next = value.indexOf(kValue); next >= 0)
                value.truncate(next);
            block.emplace_back(cp1252::Decode(entry.left(split).toStdString()).toUpper(),
                               cp1252::Decode(value.toStdString()));
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::optional<std::string> StoredFromTransfer(const dbase::Field& field, const QString& value)
{
    const QString text = value.trimmed();
    qsizetype bad = -1;
    // Encodes the value untrimmed, so a character field keeps its leading spaces; the other types
    // work with the trimmed text.
    const std::string bytes = cp1252::Encode(value, &bad);
    if (bad >= 0)
        return std::nullopt;
    std::string stored;
    switch (field.type) {
    case dbase::FieldType::Character:
        stored = bytes;
        // Text that is too long is cut to the field, whereas a number that is too long is refused
        // below, since losing digits would change its value.
        if (int(stored.size()) > field.length)
            stored.resize(size_t(std::max(0, field.length)));
        break;
    case dbase::FieldType::Date: {
        const QDate date = QDate::fromString(text, u"yyyyMMdd");
        // A blank date is refused as well, and so is a day that does not exist, such as 20240230.
        if (!date.isValid())
            return std::nullopt;
        stored = text.toStdString();
        break;
    }
    case dbase::FieldType::Logical:
        if (text.size() != 1 || !QStringLiteral("YyNnTtFf").contains(text))
            return std::nullopt;
        stored.assign(1, FieldValue::IsTrue(text.toStdString()) ? 'Y' : 'N');
        break;
    case dbase::FieldType::Numeric: {
        bool ok = false;
        const double number = text.toDouble(&ok); // the stored form: a point, no grouping
        if (!ok)
            return std::nullopt;
        // Rounded to the field's decimals: "3.14159" with two decimals becomes "3.14", and in a
        // field of eight it is then padded to four spaces and "3.14".
        stored = QString::number(number, 'f', field.decimals).toStdString();
        if (int(stored.size()) > field.length)
            return std::nullopt;
        break;
    }
    default:
        return std::nullopt;
    }
    // Fills up to the full field length, numbers from the left and everything else from the right.
    if (int(stored.size()) < field.length) {
        const std::string pad(size_t(field.length) - stored.size(), ' ');
        stored = field.type == dbase::FieldType::Numeric ? pad + stored : stored + pad;
    }
    return stored;
}
