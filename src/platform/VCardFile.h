// An address book kept as a vCard file, the form every desktop address book reads and writes. It
// reads versions 2.1 (quoted-printable, character sets), 3.0 and 4.0 and writes 3.0. A contact
// holds the values the program knows and, as they stood, the properties it does not, so that a
// rewrite keeps what another program stored there. The file is only ever replaced whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vcard {

// The values of a contact, in the order the address book's callers number them.
enum Slot : int
{
    DisplayName,
    GivenName,
    Surname,
    Title,
    EMail,
    HomeStreet,
    HomeCity,
    HomePostalCode,
    HomeCountry,
    HomePhone,
    HomeFax,
    Mobile,
    HomePage,
    Company,
    BusinessStreet,
    BusinessCity,
    BusinessPostalCode,
    BusinessCountry,
    BusinessPhone,
    BusinessFax,
    BusinessPage,
};
inline constexpr int kSlotCount = 21;

struct Contact
{
    QString uid; // identifies the contact across rewrites; made up when the file had none
    std::array<QString, kSlotCount> values;
    // The parts of the structured properties that no value holds (post box, region, name
    // suffix, departments), kept so that a rewrite changes only what the values change.
    QStringList name, homeAddress, businessAddress, organisation;
    QStringList others; // unknown properties, one unfolded line each, in the 3.0 form
};

enum class ReadStatus
{
    Ok,
    Missing, // no such file: an empty address book
    Unreadable,
    Damaged,
};

ReadStatus Read(const QString& path, std::vector<Contact>& contacts);
// Parses the text of a file; false when it is no vCard file or is cut short.
bool Parse(const QByteArray& bytes, std::vector<Contact>& contacts);
QByteArray Serialize(const std::vector<Contact>& contacts);
// Writes beside the file and renames; false when any step failed, the old file then unchanged,
// and `reason` receives why (SaveFileOpenReason, SaveFileWriteReason).
bool Write(const QString& path, const std::vector<Contact>& contacts, QString* reason = nullptr);

} // namespace vcard
