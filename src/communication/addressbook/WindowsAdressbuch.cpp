/*
 * Holds the contacts of one vCard file in memory, with a position in them and one set of current
 * values. A successful move ends in FetchRow, which copies the contact at the position into the
 * values; the field setters fill the same values for a new contact, which CreateContact then
 * stores. The setters leave the display name alone, so it has to be set before CreateContact.
 * Unless writes are held, a change runs through Reload, a search by uid or name, the change in
 * memory and WriteFile, so that it builds on what the file holds at that moment.
 */
#include "communication/addressbook/WindowsAdressbuch.h"

#include "communication/addressbook/KontaktDialog.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

using namespace vcard;

namespace {

// The mask roles SetValueByProperty understands; a field with another role leaves the values as
// they are.
constexpr int kRoleName1 = 1, kRoleName2 = 2, kRoleSurname = 3, kRoleFirstName = 4, kRoleTitle = 7,
              kRoleCountry = 10, kRolePlace = 11, kRoleStreet = 12, kRoleHouseNumber = 13,
              kRolePostalCode = 15, kRoleAreaCode = 18, kRolePhone = 19, kRoleMobile = 20,
              kRoleFax = 21, kRoleEMail = 22, kRoleInternet = 23;

QString JoinedWithBlank(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + u' ' + second;
}

// The German letters as the DOS code page has them, each read back as a Windows character.
QString InDosLetters(QString text)
{
    // Example: ä is byte 0x84 in the DOS code page, and 0x84 read as a Windows character is
    // U+201E. No replacement is itself a letter of the left column, so the order of the pairs does
    // not matter.
    static constexpr std::pair<char16_t, char16_t> kLetters[] = {
        {u'ä', u'\u201E'}, {u'ö', u'\u201D'}, {u'ü', u'\u0081'}, {u'Ä', u'\u017D'},
        {u'Ö', u'\u2122'}, {u'Ü', u'\u0161'}, {u'ß', u'\u00E1'}};
    for (const auto& [ansi, dos] : kLetters)
        text.replace(QChar(ansi), QChar(dos));
    return text;
}

// A bracket or slash is taken as a sign that the number carries its area code already, as in
// "(030) 12345" or "030/12345"; ComposePhones then puts none in front.
bool HasBrackets(const QString& number)
{
    return number.contains(u'(') || number.contains(u')') || number.contains(u'/');
}

} // namespace

WindowsAdressbuch::WindowsAdressbuch(QWidget* parent, const QString& path, Beginn beginn)
    : m_parent(parent)
    , m_path(path.isEmpty() ? GetWabFileName() : path)
{
    // A new address book never reads the file here, so contacts already in it do not appear in
    // memory.
    m_open = beginn == Beginn::Neu || Reload();
    // A new address book is written whole even when it stays empty.
    m_pending = beginn == Beginn::Neu;
}

QString WindowsAdressbuch::GetWabFileName()
{
    const QString stored = Settings().String(u"Adressbuch", u"Datei").trimmed();
    return stored.isEmpty() ? ProgramFolder::File(u"Adressbuch.vcf") : stored;
}

bool WindowsAdressbuch::Reload()
{
    // Read into a local list first: when reading fails, the contacts held so far stay as they
    // were. A missing file counts as an empty list. The position is not adjusted, so it may point
    // past the end or at another contact afterwards.
    std::vector<Contact> contacts;
    const ReadStatus status = Read(m_path, contacts);
    if (status == ReadStatus::Ok || status == ReadStatus::Missing) {
        m_contacts = std::move(contacts);
        return true;
    }
    ReportReadFault(status, m_path);
    return false;
}

void WindowsAdressbuch::ReportReadFault(ReadStatus status, const QString& path)
{
    // Only a damaged file gets its own wording; any other status is reported as a file that cannot
    // be opened.
    const Text& because =
        status == ReadStatus::Damaged ? text::VCardNotWhole : text::FileCannotBeOpened;
    ShowMessageText(because.Str() + QDir::toNativeSeparators(path), Buttons::Ok, Icon::Error);
}

int WindowsAdressbuch::OpenContents()
{
    // Only the list and the position are renewed. The current values keep their old content until
    // FetchRow or a move is called.
    m_position = 0;
    if (!m_open)
        return kUnusable;
    return Reload() ? kOk : kDamaged;
}

int WindowsAdressbuch::FetchRow()
{
    // Also the way out for an empty address book: position 0 is not below a count of 0, so the
    // values are cleared and kNoRow is returned.
    if (m_position < 0 || m_position >= GetCount()) {
        ClearValues();
        m_position = 0;
        return kNoRow;
    }
    // Clears the area codes and numbers too, which the assignment below does not touch. Left over,
    // they would be composed into this contact's telephone values by the next field set.
    ClearValues();
    m_values = m_contacts[std::size_t(m_position)].values;
    return kOk;
}

int WindowsAdressbuch::MoveFirst()
{
    m_position = 0;
    return FetchRow();
}

// Returns kOk on the last contact as well, so a loop over all contacts must be bounded by GetCount
// and not by the result.
int WindowsAdressbuch::MoveNext()
{
    // On the last contact the walk stays there and reads it again.
    if (m_position + 1 < GetCount())
        ++m_position;
    return FetchRow();
}

int WindowsAdressbuch::MoveTo(int index)
{
    // A wrong index leaves both the position and the values untouched.
    if (index < 0 || index >= GetCount())
        return kWrongEntry;
    m_position = index;
    return FetchRow();
}

int WindowsAdressbuch::MoveToId(const QString& id)
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_contacts[std::size_t(i)].uid == id)
            return MoveTo(i);
    return kEntryDeleted;
}

QString WindowsAdressbuch::CurrentId() const
{
    // An empty result means that there is no current contact; DeleteContact and ShowContactDetails
    // rely on this as their range check.
    return m_position >= 0 && m_position < GetCount() ? m_contacts[std::size_t(m_position)].uid
                                                      : QString();
}

int WindowsAdressbuch::FindContact(const QString& name)
{
    const LWaitCursor wait;
    const QString wanted = MakeUpperGerman(name);
    // The whole display name must match, not just its beginning; both sides are put in capitals by
    // the same function.
    for (int i = 0; i < GetCount(); ++i)
        if (MakeUpperGerman(m_contacts[std::size_t(i)].values[DisplayName]) == wanted)
            return MoveTo(i);
    return kNoRow;
}

void WindowsAdressbuch::ClearValues()
{
    m_values.fill(QString());
    m_areaCode.fill(QString());
    m_number.fill(QString());
}

void WindowsAdressbuch::SetValueByProperty(const QString& text, int role, bool privat)
{
    // An empty field gives nothing, so that a business field does not empty a private value.
    if (text.isEmpty())
        return;
    const int side = privat ? 0 : 1;
    auto value = [&](int home, int business) -> QString& {
        return m_values[std::size_t(privat ? home : business)];
    };
    switch (role) {
    case kRoleName1:
        // The first name part goes in front and the second behind, so the fields may come in
        // either order: "Nord" and "GmbH" give "Nord GmbH" both ways. Setting the same field twice
        // would double the text, so ClearValues belongs between two records.
        m_values[Company] = JoinedWithBlank(text, m_values[Company]);
        break;
    case kRoleName2:
        m_values[Company] = JoinedWithBlank(m_values[Company], text);
        break;
    case kRoleSurname:
        m_values[Surname] = text;
        break;
    case kRoleFirstName:
        m_values[GivenName] = text;
        break;
    case kRoleTitle:
        m_values[Title] = text;
        break;
    case kRoleCountry:
        value(HomeCountry, BusinessCountry) = text;
        break;
    case kRolePlace:
        value(HomeCity, BusinessCity) = text;
        break;
    case kRoleStreet:
        // Street in front, house number behind, independent of the order in which the fields
        // arrive.
        value(HomeStreet, BusinessStreet) =
            JoinedWithBlank(text, value(HomeStreet, BusinessStreet));
        break;
    case kRoleHouseNumber:
        value(HomeStreet, BusinessStreet) =
            JoinedWithBlank(value(HomeStreet, BusinessStreet), text);
        break;
    case kRolePostalCode:
        value(HomePostalCode, BusinessPostalCode) = text;
        break;
    case kRoleAreaCode:
        m_areaCode[std::size_t(side)] = text;
        ComposePhones(side);
        break;
    case kRolePhone:
    case kRoleFax:
        // Index 0 is the home phone, 1 the home fax, 2 the business phone and 3 the business fax;
        // a business fax gives 1 * 2 + 1 = 3.
        m_number[std::size_t(side * 2 + (role == kRoleFax ? 1 : 0))] = text;
        ComposePhones(side);
        break;
    case kRoleMobile:
        // There is one mobile slot for both sides, and only a private field fills it.
        if (privat)
            m_values[Mobile] = text;
        break;
    case kRoleEMail:
        m_values[EMail] = text;
        break;
    case kRoleInternet:
        value(HomePage, BusinessPage) = text;
        break;
    default:
        break;
    }
}

void WindowsAdressbuch::ComposePhones(int side)
{
    // Runs whenever an area code or a number arrives, so their order does not matter. One area
    // code serves telephone and fax, and both values are written anew each time: a number put in
    // directly with SetValue is replaced, by an empty text if no field gave one.
    for (int kind = 0; kind < 2; ++kind) {
        const QString& number = m_number[std::size_t(side * 2 + kind)];
        const QString& area = m_areaCode[std::size_t(side)];
        // An area code without a number stays out of the contact.
        QString composed;
        // Area code 030 with 12345 gives "(030) 12345", while 030/12345 stays as it is. Both
        // arguments go into one arg call, so a percent sign in the area code is not taken for a
        // placeholder.
        if (!number.isEmpty())
            composed = area.isEmpty() || HasBrackets(number)
                           ? number
                           : QStringLiteral("(%1) %2").arg(area, number);
        m_values[std::size_t(kind == 0 ? (side == 0 ? HomePhone : BusinessPhone)
                                       : (side == 0 ? HomeFax : BusinessFax))] = composed;
    }
}

void WindowsAdressbuch::SetFromRecordField(QString text, int column, bool person, bool fax,
                                           bool mobile, bool convert)
{
    // Trailing blanks go first, so that a column of blanks only counts as empty in the checks
    // below.
    while (text.endsWith(u' '))
        text.chop(1);
    if (convert)
        text = InDosLetters(text);
    const int side = person ? 0 : 1;
    auto value = [&](int home, int business) -> QString& {
        return m_values[std::size_t(person ? home : business)];
    };
    switch (column) {
    case 0: // name: the surname of a person, else the company
        if (person)
            m_values[Surname] = text;
        else
            m_values[Company] = JoinedWithBlank(text, m_values[Company]);
        break;
    case 1:
        m_values[GivenName] = text;
        break;
    case 2: // the addition belongs to a company's name
        if (!person)
            m_values[Company] = JoinedWithBlank(m_values[Company], text);
        break;
    case 3:
        m_values[Title] = text;
        break;
    case 5:
        value(HomeStreet, BusinessStreet) =
            JoinedWithBlank(text, value(HomeStreet, BusinessStreet));
        break;
    case 6:
        value(HomeStreet, BusinessStreet) =
            JoinedWithBlank(value(HomeStreet, BusinessStreet), text);
        break;
    case 7:
        value(HomePostalCode, BusinessPostalCode) = text;
        break;
    case 8:
        value(HomeCity, BusinessCity) = text;
        break;
    case 9: // a mobile number is dialled without the area code
        // An empty area code is skipped, so it does not wipe one set earlier for the same side.
        if (!mobile && !text.isEmpty()) {
            m_areaCode[std::size_t(side)] = text;
            ComposePhones(side);
        }
        break;
    case 10:
        if (text.isEmpty())
            break;
        // The mobile number goes straight into its slot and bypasses ComposePhones, whichever side
        // the record belongs to.
        if (mobile) {
            m_values[Mobile] = text;
        } else {
            m_number[std::size_t(side * 2 + (fax ? 1 : 0))] = text;
            ComposePhones(side);
        }
        break;
    default: // the profession and the kind of number have no value of their own
        break;
    }
}

QString WindowsAdressbuch::ComposedDisplayName() const
{
    // A given name without a surname is ignored here; the company is returned then, which may be
    // empty.
    if (!m_values[Surname].isEmpty())
        return JoinedWithBlank(m_values[GivenName], m_values[Surname]);
    return m_values[Company];
}

void WindowsAdressbuch::KeepCompanyAtWork()
{
    if (!m_values[Surname].isEmpty() || m_values[Company].isEmpty())
        return;
    // Each pair is decided by itself. With a home city and an empty business city the swap moves
    // the city over and leaves the home one empty; a business value already there stays, and so
    // does its home counterpart. Call it after all fields are set.
    static constexpr std::pair<Slot, Slot> kSides[] = {{HomeStreet, BusinessStreet},
                                                       {HomeCity, BusinessCity},
                                                       {HomePostalCode, BusinessPostalCode},
                                                       {HomeCountry, BusinessCountry},
                                                       {HomePhone, BusinessPhone},
                                                       {HomeFax, BusinessFax},
                                                       {HomePage, BusinessPage}};
    for (const auto& [home, business] : kSides)
        if (m_values[business].isEmpty())
            std::swap(m_values[home], m_values[business]);
}

int WindowsAdressbuch::Store(const Contact& contact, const QString& replacing)
{
    // The contact being replaced is left out of the comparison, so it may keep its own name or
    // change only its letter case. An empty replacing stands for a new contact.
    if (!m_namesakes) {
        const QString name = MakeUpperGerman(contact.values[DisplayName]);
        for (const Contact& other : m_contacts)
            if (other.uid != replacing && MakeUpperGerman(other.values[DisplayName]) == name)
                return kCollision;
    }
    if (replacing.isEmpty()) {
        m_contacts.push_back(contact);
    } else {
        const auto found = std::find_if(m_contacts.begin(), m_contacts.end(),
                                        [&](const Contact& c) { return c.uid == replacing; });
        if (found == m_contacts.end())
            return kEntryDeleted;
        // Only the values are taken over. The entry keeps its uid, which ShowContactDetails leaves
        // empty in the contact it passes.
        found->values = contact.values;
    }
    return kOk;
}

int WindowsAdressbuch::CreateContact()
{
    if (!m_open)
        return kUnusable;
    Contact contact;
    contact.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    contact.values = m_values;
    // While writes are held the file is not read again: a Reload would drop the contacts collected
    // in memory and not yet written.
    if (m_held) {
        const int result = Store(contact, {});
        m_pending = m_pending || result == kOk;
        return result;
    }
    if (!Reload())
        return kDamaged;
    if (const int result = Store(contact, {}); result != kOk)
        return result;
    return WriteFile();
}

int WindowsAdressbuch::Save()
{
    if (!m_pending)
        return kOk;
    m_pending = false;
    return WriteFile();
}

int WindowsAdressbuch::WriteFile(bool fromDialog)
{
    // The folder may not exist yet. A failure here is not checked, as the write that follows then
    // fails and gives the reason.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString reason;
    if (vcard::Write(m_path, m_contacts, &reason))
        return kOk;
    // The reason is followed by further sentences in the message, so it is closed with a full stop
    // unless it already ends in one or in an exclamation mark.
    if (!reason.isEmpty() && !reason.endsWith(u'.') && !reason.endsWith(u'!'))
        reason += u'.';
    const QString advice = AdviceFor(
        reason, {.makeRoom = FreeRoomAdvice(fromDialog ? text::DialogSaveAgain.Str() : QString())});
    QStringList after{reason, text::AddressBookKept.Str()};
    if (fromDialog)
        after << text::DialogInputKept.Str();
    after << advice;
    ShowMessage(
        {0, FileProblemText(text::AddressBookNotSaved, QDir::toNativeSeparators(m_path), after),
         Buttons::Ok, advice.isEmpty() ? Icon::Error : Icon::Warning});
    return kNoAccess;
}

int WindowsAdressbuch::DeleteContact()
{
    // Uid and index are taken before Reload, which may put another contact at this position or
    // shorten the list.
    const QString id = CurrentId();
    const int index = m_position;
    if (id.isEmpty() || !Reload())
        return kWrongEntry;
    const auto found = std::find_if(m_contacts.begin(), m_contacts.end(),
                                    [&](const Contact& c) { return c.uid == id; });
    if (found == m_contacts.end()) {
        ReportError(kEntryDeleted);
        return kEntryDeleted;
    }
    m_contacts.erase(found);
    if (const int result = WriteFile(); result != kOk)
        return result;
    // Deleting index 3 of 5 leads to index 2, deleting index 0 stays at 0. When the last remaining
    // contact goes, the count is 0, the inner result -1 becomes 0, and FetchRow clears the values.
    m_position = qMax(0, qMin(index - 1, GetCount() - 1));
    FetchRow();
    return kOk;
}

int WindowsAdressbuch::NewContact()
{
    if (!m_open)
        return 0;
    // The dialog lives outside the loop, so after a taken name or a failed write it reappears with
    // what was typed.
    KontaktDialog dialog(KontaktDialog::Art::Neu, {}, m_parent);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        // Read only after the dialog has closed, so contacts added meanwhile are kept and count in
        // the name check. In a further round it also drops the contact that a failed write left in
        // memory, which would otherwise collide with itself.
        if (!Reload())
            return 0;
        Contact contact;
        contact.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        contact.values = dialog.Values();
        const int result = Store(contact, {});
        if (result == kCollision) {
            ShowMessageById(text::ContactNameTaken, Buttons::Ok, Icon::Warning);
            continue;
        }
        if (result != kOk)
            return 0;
        // What was typed stays in the dialog, shown again, where the file could not be written.
        if (WriteFile(true) != kOk)
            continue;
        m_position = 0;
        FetchRow();
        return 1;
    }
}

int WindowsAdressbuch::ShowContactDetails()
{
    const QString id = CurrentId();
    if (!m_open || id.isEmpty())
        return 0;
    // A copy, not a reference: Reload replaces the list, and the comparison below needs the values
    // as the dialog first showed them.
    const auto shown = m_contacts[std::size_t(m_position)].values;
    KontaktDialog dialog(KontaktDialog::Art::Eigenschaften, shown, m_parent);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        // After a failed write this also brings back the file's values; without it the user's own
        // change in memory would be taken for another program's.
        if (!Reload())
            return 0;
        // Another program's change made while the dialog was open is not overwritten.
        const auto now = std::find_if(m_contacts.begin(), m_contacts.end(),
                                      [&](const Contact& c) { return c.uid == id; });
        // A contact that is gone passes this check on purpose of the search alone; Store then
        // finds no entry for the uid and returns kEntryDeleted.
        if (now != m_contacts.end() && now->values != shown) {
            ReportError(kEntryChanged);
            MoveToId(id);
            return 0;
        }
        Contact contact;
        contact.values = dialog.Values();
        const int result = Store(contact, id);
        if (result == kCollision) {
            ShowMessageById(text::ContactNameTaken, Buttons::Ok, Icon::Warning);
            continue;
        }
        if (result != kOk) {
            ReportError(result);
            return 0;
        }
        if (WriteFile(true) != kOk)
            continue;
        // Looked up by uid, since the contact may stand at another position after Reload.
        MoveToId(id);
        return 1;
    }
}

// Silent for results that need no message or have had one; the dialogs answer a collision with
// their own text. A code not listed gets the general message.
void WindowsAdressbuch::ReportError(int result)
{
    const Text* message = nullptr;
    switch (result) {
    case kOk:
    case kNoRow:
    case kCollision:
    case kUnusable:
    case kDamaged: // the file's own message came first
        return;
    case kEntryDeleted:
        message = &text::AddressBookEntryDeleted;
        break;
    case kEntryChanged:
        message = &text::AddressBookEntryChanged;
        break;
    case kNoAccess:
        message = &text::AddressBookNoAccess;
        break;
    case kWrongEntry:
        message = &text::AddressBookWrongEntry;
        break;
    default:
        message = &text::AddressBookUnusable;
        break;
    }
    ShowMessageById(*message, Buttons::Ok, Icon::Error);
}
