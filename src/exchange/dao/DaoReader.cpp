/*
 * Hands out the rows of a table back end one at a time as lists of texts. Open has the back end
 * load the table and sets the position to the start; Next then converts a row with Text until the
 * rows run out. Without a successful Open, Next reports the end at once.
 */
#include "exchange/dao/DaoReader.h"

#include "exchange/Zeichensatz.h"
#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

DaoReader::DaoReader(std::unique_ptr<DaoTabelle> table, bool ascii)
    : m_table(std::move(table))
    , m_ascii(ascii)
{}

bool DaoReader::Open(const QString& path)
{
    m_next = 0;
    m_open = m_table->OpenTable(path);
    return m_open;
}

ImportReader::Step DaoReader::Next(QStringList& values)
{
    // At the end the caller's list is left as it was; it is cleared only when a row follows.
    if (!m_open || m_next >= m_table->RecordCount())
        return Step::End;
    values.clear();
    for (const QVariant& value : m_table->Row(m_next++)) {
        QString text = Text(value);
        // Only real texts are converted; the digits made from numbers and dates are the same in
        // both code pages.
        if (m_ascii && value.typeId() == QMetaType::QString) {
            std::string bytes = cp1252::Encode(text);
            Zeichensatz::FromDos(bytes);
            text = cp1252::Decode(bytes);
        }
        values << text;
    }
    return Step::Record;
}

QString DaoReader::Text(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return (value.toBool() ? text::LogicalYes : text::LogicalNo).Str().trimmed();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Infinity and NaN have no usable text and read as empty.
        if (!std::isfinite(number))
            return {};
        // Whole numbers as plain digits, however large; others in their shortest exact form.
        if (number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(qint64(number));
        // Fractions come here, so 12.5 gives "12.5", and so do magnitudes from 1e15 up, which may
        // get an exponent.
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyyMMdd"));
    case QMetaType::QDateTime:
        return value.toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    case QMetaType::QByteArray:
        return {};
    default:
        return value.toString();
    }
}
