#include "exchange/DbaseReader.h"

#include "addressfile/TableHelpers.h"
#include "exchange/Zeichensatz.h"
#include "foundation/GermanText.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

DbaseReader::DbaseReader(bool ascii)
    : m_ascii(ascii)
{}

bool DbaseReader::Open(const QString& path)
{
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
    return Step::End;
}
