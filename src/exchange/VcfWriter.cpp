#include "exchange/VcfWriter.h"

#include "platform/Windows1252.h"

bool VcfWriter::Open(const QString& path, const std::vector<ExportSpalte>& columns)
{
    m_columns = columns;
    m_skipped = 0;
    m_book = std::make_unique<WindowsAdressbuch>(nullptr, path, WindowsAdressbuch::Beginn::Neu);
    m_book->HoldWrites();
    return true;
}

bool VcfWriter::Write(const dbase::RecordAccess& record)
{
    m_book->ClearValues();
    // The notes never go into the address book.
    for (const ExportSpalte& column : m_columns) {
        if (column.notes || column.field < 0)
            continue;
        QString value = cp1252::Decode(record.Bytes(column.field));
        while (value.endsWith(u' '))
            value.chop(1);
        m_book->SetValueByProperty(value, column.role, column.roleSet != 1);
    }
    m_book->SetValue(vcard::DisplayName, m_book->ComposedDisplayName());
    if (m_book->Value(vcard::DisplayName).isEmpty()) {
        ++m_skipped;
        return true;
    }
    const int result = m_book->CreateContact();
    if (result == WindowsAdressbuch::kCollision) {
        ++m_skipped;
        return true;
    }
    if (result != WindowsAdressbuch::kOk) {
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
