#include "exchange/VcfReader.h"

#include "communication/addressbook/WindowsAdressbuch.h"
#include "resources/texts/AddressBook.h"

bool VcfReader::Open(const QString& path)
{
    m_fields.clear();
    m_next = 0;
    if (const vcard::ReadStatus status = vcard::Read(path, m_contacts);
        status != vcard::ReadStatus::Ok) {
        m_contacts.clear();
        // A file cut inside a card is refused whole: no contact of it is imported.
        WindowsAdressbuch::ReportReadFault(status, path);
        return false;
    }
    // Each name stands for the value of its own position.
    for (const Text& name : text::AddressBookSourceFields)
        m_fields.push_back({name.Str(), 'C', -1, 0});
    return true;
}

ImportReader::Step VcfReader::Next(QStringList& values)
{
    if (m_next >= m_contacts.size())
        return Step::End;
    values.clear();
    for (const QString& value : m_contacts[m_next].values)
        values << value;
    ++m_next;
    return Step::Record;
}
