/*
 * Turns tokens of a print format into text from the record the table stands on. FieldFor resolves
 * a token to a field index and FieldText formats that field by its type, while PicturePath takes
 * its answer from the MEMO3 field. The table is held by reference and read at each call, so one
 * object serves a whole print run as the caller moves from record to record.
 */
#include "formats/AdressDaten.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addressfile/memo/Memo3.h"
#include "foundation/GermanText.h"
#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"

AdressDaten::AdressDaten(AdressTabelle& table, const std::vector<MaskObject>& mask,
                         bool leadingZeros)
    : m_table(table)
    , m_leadingZeros(leadingZeros)
{
    for (const MaskObject& object : mask) {
        if (object.kind == MaskKind::AddressNumber)
            m_addressNumbers.insert(MakeUpperGerman(object.field));
    }
}

std::optional<int> AdressDaten::FieldFor(const QString& token) const
{
    const QString wanted = MakeUpperGerman(token);
    if (wanted.isEmpty())
        return std::nullopt;
    const auto& fields = m_table.Fields();
    // dBase field names have at most 10 characters, so a longer token can match a display name
    // alone.
    if (wanted.size() <= 10) {
        for (int i = 0; i < int(fields.size()); ++i) {
            if (MakeUpperGerman(QString::fromStdString(fields[size_t(i)].name)) == wanted)
                return i;
        }
    }
    for (int i = 0; i < int(fields.size()); ++i) {
        const QString name = QString::fromStdString(fields[size_t(i)].name);
        if (MakeUpperGerman(FieldNameToDisplayName(name)) == wanted)
            return i;
    }
    return std::nullopt;
}

// No value means that the token names no field, which differs from a field whose text is empty.
std::optional<QString> AdressDaten::FieldText(const QString& token, bool alone) const
{
    const std::optional<int> index = FieldFor(token);
    if (!index)
        return std::nullopt;
    const dbase::Field& field = m_table.Fields()[size_t(*index)];
    const std::string_view stored = m_table.Record().Bytes(*index);
    switch (field.type) {
    case dbase::FieldType::Logical:
        return FieldValue::IsTrue(stored) ? text::LogicalYes.Str() : text::LogicalNo.Str();
    case dbase::FieldType::Memo:
        return cp1252::Decode(m_table.Record().Memo(*index)).trimmed();
    case dbase::FieldType::Character:
        // "000123" prints as "123". Text that is not a number, or a value outside 1 to 999999998
        // such as "000000", prints as nothing.
        if (alone && !m_leadingZeros &&
            m_addressNumbers.contains(MakeUpperGerman(QString::fromStdString(field.name)))) {
            const QString shown = FieldValue::Shown(field, stored).trimmed();
            bool number = false;
            const qint64 value = shown.toLongLong(&number);
            return number && value >= 1 && value <= 999999998 ? QString::number(value) : QString();
        }
        return FieldValue::Shown(field, stored);
    default:
        return FieldValue::Shown(field, stored);
    }
}

QString AdressDaten::PicturePath(const QString& pictureField) const
{
    const std::optional<int> memo = m_table.FieldIndex(QStringLiteral("MEMO3"));
    if (!memo)
        return {};
    // Spaces are removed from the field name before the lookup in the parsed memo.
    const QString name = QString(pictureField).remove(u' ');
    return Memo3::Parse(cp1252::Decode(m_table.Record().Memo(*memo))).PicturePath(name);
}
