#include "exchange/DbaseReader.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "dbase/TableHeader.h"
#include "exchange/Zeichensatz.h"
#include "foundation/GermanText.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"

#include <QFile>

#include <utility>

namespace {

// Whether the source's own header names memo fields, read before the table is opened.
bool StatesMemo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(0x10000);
    const auto header = dbase::TableHeader::Parse(std::string_view(bytes.constData(), bytes.size()),
                                                  std::uint64_t(file.size()), path.toStdString());
    return header && header->HasMemo();
}

} // namespace

DbaseReader::DbaseReader(bool ascii)
    : m_ascii(ascii)
{}

bool DbaseReader::Open(const QString& path)
{
    if (StatesMemo(path)) {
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
    const char* dos = Zeichensatz::DosCodePage(m_table->LanguageDriver());
    m_dos = dos ? QStringDecoder(dos) : QStringDecoder();
    m_count = m_table->RecCount();
    m_incomplete = true;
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
