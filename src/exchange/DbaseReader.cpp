#include "exchange/DbaseReader.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "dbase/TableHeader.h"
#include "exchange/Zeichensatz.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"

#include <QFile>

namespace {

// What the source's own header says: its record count, and whether it has memo fields. The
// table itself believes the count only as far as the file holds records; an import tells the
// user of the records that are missing.
struct Stated
{
    std::uint32_t count = 0;
    bool memo = false;
};

Stated ReadStated(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(0x10000);
    if (bytes.size() < qsizetype(dbase::HeaderPrefix))
        return {};
    Stated stated;
    for (int i = 3; i >= 0; --i)
        stated.count = stated.count << 8 | std::uint8_t(bytes[4 + i]);
    const auto header = dbase::TableHeader::Parse(std::string_view(bytes.constData(), bytes.size()),
                                                  std::uint64_t(file.size()), path.toStdString());
    stated.memo = header && header->HasMemo();
    return stated;
}

} // namespace

DbaseReader::DbaseReader(bool ascii)
    : m_ascii(ascii)
{}

bool DbaseReader::Open(const QString& path)
{
    const Stated stated = ReadStated(path);
    if (stated.memo) {
        // A table another program wrote may come without its memo file.
        const QString memo =
            QString::fromStdString(dbase::CompanionPath(path.toStdString(), "DBT"));
        if (!QFile::exists(memo)) {
            ShowMessageWithPath(text::FileDoesNotExistColon, memo);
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
    m_count = m_table->RecCount();
    m_stated = stated.count;
    m_next = 1;
    return true;
}

ImportReader::Step DbaseReader::Next(QStringList& values)
{
    while (m_next <= m_count) {
        if (dbase::Error error = m_table->Go(m_next++)) {
            ShowMessageWithPath(text::FileCannotBeOpened, QString::fromStdString(m_table->Path()));
            return Step::Failed;
        }
        const dbase::RecordBuffer& record = m_table->Record();
        if (record.Deleted())
            continue;
        values.clear();
        for (int i = 0; i < int(m_table->Fields().size()); ++i) {
            std::string text = m_table->Fields()[std::size_t(i)].type == dbase::FieldType::Memo
                                   ? record.Memo(i)
                                   : record.Text(i);
            if (m_ascii)
                Zeichensatz::FromDos(text);
            values << cp1252::Decode(text);
        }
        return Step::Record;
    }
    if (m_stated > m_count) {
        ShowMessageText(text::SourceIncomplete.Str()
                                .replace(QStringLiteral("%1"), FormatNumber(double(m_count), 0))
                                .replace(QStringLiteral("%2"), FormatNumber(double(m_stated), 0)) +
                            QString::fromStdString(m_table->Path()),
                        Buttons::Ok, Icon::Error);
        m_stated = 0;
        return Step::Failed;
    }
    return Step::End;
}
