#include "exchange/VcfWriter.h"

#include "exchange/Auskunftstreffer.h"
#include "platform/Windows1252.h"

namespace {

QString RightTrimmed(QString value)
{
    while (value.endsWith(u' '))
        value.chop(1);
    return value;
}

} // namespace

bool VcfWriter::Open(const QString& path, const std::vector<ExportSpalte>& columns)
{
    m_columns = columns;
    m_skipped = 0;
    m_book = std::make_unique<WindowsAdressbuch>(nullptr, path, WindowsAdressbuch::Beginn::Neu);
    m_book->HoldWrites();
    m_book->AllowNamesakes();
    return true;
}

bool VcfWriter::Write(const dbase::RecordAccess& record)
{
    m_book->ClearValues();
    const auto text = [&](int field) { return RightTrimmed(cp1252::Decode(record.Bytes(field))); };
    // A hit of the lookup is a person's when it has a first name, a company's otherwise; its
    // kind tells a fax or mobile number from a telephone.
    const bool hit = !m_columns.empty() && m_columns.front().hitColumn >= 0;
    const bool person = hit && !text(Auskunftstreffer::FirstName).trimmed().isEmpty();
    const QString kind = hit ? text(Auskunftstreffer::Kind) : QString();
    const bool fax = kind.contains(u"Fax");
    const bool mobile = !fax && kind.contains(u"Handy");
    // The notes never go into the address book. The address book holds any character, so its
    // German letters are never put into the DOS code page, for a hit as for a record.
    for (const ExportSpalte& column : m_columns) {
        if (column.hitColumn >= 0)
            m_book->SetFromRecordField(text(column.field), column.hitColumn, person, fax, mobile,
                                       false);
        else if (!column.notes && column.field >= 0)
            m_book->SetValueByProperty(text(column.field), column.role, column.roleSet != 1);
    }
    m_book->KeepCompanyAtWork();
    m_book->SetValue(vcard::DisplayName, m_book->ComposedDisplayName());
    if (m_book->Value(vcard::DisplayName).isEmpty()) {
        ++m_skipped;
        return true;
    }
    if (const int result = m_book->CreateContact(); result != WindowsAdressbuch::kOk) {
        WindowsAdressbuch::ReportError(result);
        return false;
    }
    return true;
}

bool VcfWriter::Close()
{
    const bool written = m_book && m_book->Save() == WindowsAdressbuch::kOk;
    m_book.reset();
    return written;
}
