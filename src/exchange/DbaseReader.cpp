/*
 * Reads a dBASE table record by record for the import. Open looks at the raw header first, so that
 * a foreign version, an unknown field type or a missing memo file gets its own message, and only
 * then opens the table read-only and picks the character set. Next moves through the records by
 * number, skips deleted ones and hands out one text per field. It also marks the memos it could
 * not read, and UnreadFrom answers from these marks for the record delivered last, so it must be
 * asked before Next is called again.
 */
#include "exchange/DbaseReader.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "dbase/TableHeader.h"
#include "exchange/Zeichensatz.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"

#include <QFile>

#include <cctype>
#include <utility>

namespace {

// Whether the source's own header names memo fields, read before the table is opened.
bool StatesMemo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Up to 64 KiB are read for the header, and the true file size goes to the parser separately.
    // A header that cannot be parsed counts as having no memo.
    const QByteArray bytes = file.read(0x10000);
    const auto header = dbase::TableHeader::Parse(std::string_view(bytes.constData(), bytes.size()),
                                                  std::uint64_t(file.size()), path.toStdString());
    return header && header->HasMemo();
}

// Why the dBASE import cannot read the table, from its header's length, version byte and field
// types; empty when it can (the engine then tells what damage it finds).
QString UnreadableBecause(const QString& path)
{
    QFile file(path);
    // The result is empty here as well, so Open leaves a file that cannot be read to OpenTable.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(0x10000);
    // A header takes 32 bytes and at least one more for the end mark of the field list.
    if (bytes.size() < 33)
        return text::EmptyDbfFile.Str() + u'\n';
    const auto versionByte = std::uint8_t(bytes[0]);
    const QString shown =
        QStringLiteral("0x") + QString::number(versionByte, 16).rightJustified(2, u'0').toUpper();
    if (versionByte == 0x30 || versionByte == 0x31 || versionByte == 0x32)
        return text::DbaseIsFoxPro.Str().arg(text::FormatFoxPro30.Str());
    if (versionByte == 0xF5 || versionByte == 0xFB)
        return text::DbaseIsFoxPro.Str().arg(text::FormatFoxPro26.Str());
    if (versionByte != dbase::version::Plain && versionByte != dbase::version::DBase3Memo &&
        versionByte != dbase::version::DBase4Memo && versionByte != 0x8E)
        return text::DbaseVersionUnknown.Str().arg(shown);
    QStringList unknown;
    // Field descriptors of 32 bytes follow the header up to a carriage return, each with its type
    // at byte 11, so the first type is at 32 + 11 = 43. The size test stops the loop when the end
    // mark is missing or the last descriptor is cut off.
    for (qsizetype at = 32; at + 32 <= bytes.size() && bytes[at] != '\r'; at += 32) {
        const char type = bytes[at + 11];
        if (QByteArrayView("CNFDLM").contains(type))
            continue;
        // A descriptor that names no type of any dBASE program: no table at all.
        if (!std::isalnum(static_cast<unsigned char>(type)))
            return text::EmptyDbfFile.Str() + u'\n';
        const QByteArray name = bytes.mid(at, 11);
        // A name shorter than eleven bytes ends at a null; without one all eleven are taken.
        const qsizetype end = name.indexOf('\0');
        unknown << QStringLiteral("„%1“ (Typ %2)")
                       .arg(QString::fromLatin1(end < 0 ? name : name.left(end)),
                            QString::fromLatin1(QByteArray(1, type)));
    }
    if (unknown.isEmpty())
        return {};
    return (unknown.size() == 1 ? text::DbaseFieldTypeUnknown : text::DbaseFieldTypesUnknown)
        .Str()
        .arg(unknown.join(QStringLiteral(", ")));
}

} // namespace

DbaseReader::DbaseReader(bool ascii)
    : m_ascii(ascii)
{}

bool DbaseReader::Open(const QString& path)
{
    if (const QString because = UnreadableBecause(path); !because.isEmpty()) {
        ShowMessageText(because + path, Buttons::Ok, Icon::Error);
        return false;
    }
    if (StatesMemo(path)) {
        // A table another program wrote may come without its memo file.
        const QString memo =
            QString::fromStdString(dbase::CompanionPath(path.toStdString(), "DBT"));
        if (!QFile::exists(memo)) {
            ShowMessageText(FileProblemText(text::ImportMemoMissing, memo,
                                            {text::ImportMemoMissingConsequence}),
                            Buttons::Ok, Icon::Error);
            return false;
        }
    }
    dbase::OpenOptions options;
    options.readOnly = true;
    m_table = OpenTable(path, 0, nullptr, options);
    if (!m_table)
        return false;
    m_fields.clear();
    for (const dbase::Field& field : m_table->Fields())
        m_fields.push_back({FieldNameToDisplayName(QString::fromStdString(field.name)),
                            char(field.type), field.length, field.decimals});
    // The code page named in the table goes before the user's choice. When there is none, the
    // decoder stays invalid and Next falls back on m_ascii.
    const char* dos = Zeichensatz::DosCodePage(m_table->LanguageDriver());
    m_dos = dos ? QStringDecoder(dos) : QStringDecoder();
    m_count = m_table->RecCount();
    // Arms the single report that Next makes at the end of the table.
    m_incomplete = true;
    m_next = 1;
    return true;
}

ImportReader::Step DbaseReader::Next(QStringList& values)
{
    while (m_next <= m_count) {
        // The number advances even when Go fails, so a further call would go on with the following
        // record.
        if (dbase::Error error = m_table->Go(m_next++)) {
            ShowMessageWithPath(text::FileCannotBeOpened, QString::fromStdString(m_table->Path()));
            return Step::Failed;
        }
        const dbase::RecordBuffer& record = m_table->Record();
        if (record.Deleted())
            continue;
        values.clear();
        // Set anew for each record delivered, so no mark is left over from the one before.
        m_unread.assign(m_table->Fields().size(), false);
        for (int i = 0; i < int(m_table->Fields().size()); ++i) {
            // Stays empty when a memo cannot be read; only the mark in m_unread tells that from an
            // empty memo.
            std::string text;
            if (m_table->Fields()[std::size_t(i)].type != dbase::FieldType::Memo) {
                text = record.Text(i);
            } else if (auto memo = record.ReadMemo(i)) {
                text = std::move(*memo);
            } else {
                // A block number beyond the memo file, or a text that cannot be read there.
                m_unread[std::size_t(i)] = true;
            }
            if (m_dos.isValid()) {
                values << m_dos.decode(QByteArrayView(text.data(), qsizetype(text.size())));
                continue;
            }
            if (m_ascii)
                Zeichensatz::FromDos(text);
            values << cp1252::Decode(text);
        }
        return Step::Record;
    }
    // The records the table lost at its end are told once, when the others are read.
    if (std::exchange(m_incomplete, false) &&
        ReportIncompleteTable(*m_table,
                              QFile::decodeName(QByteArray::fromStdString(m_table->Path()))))
        return Step::Failed;
    return Step::End;
}

QString DbaseReader::UnreadFrom(int source) const
{
    if (source < 0 || std::size_t(source) >= m_unread.size() || !m_unread[std::size_t(source)])
        return {};
    return QFile::decodeName(QByteArray::fromStdString(m_table->MemoPath()));
}
