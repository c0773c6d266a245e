/*
 * Finds a bank by code, name or place in one table and copies code, name and place of the record
 * into the caller's parts. Each Find method seeks the typed text, looks one record further to see
 * whether the value is shared, and then takes the record, shows a list or falls back to the
 * shortening search. The parts are written only after a record is settled, so a cancel leaves them
 * as they were. The look-ups use the table without a check, so IsReady must have returned true
 * first. They share one cursor, and for that reason each selects its tag anew.
 */
#include "lookup/directory/BlzDaten.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "lookup/directory/AuskunftDateien.h"
#include "lookup/directory/AuswahlLauf.h"
#include "platform/Windows1252.h"
#include "resources/texts/Directory.h"

using auswahl::Key;
using auswahl::Spalten;

BlzDaten::BlzDaten(int country)
    : m_country(country)
{}

BlzDaten::~BlzDaten() = default;

// Replaces the table object and turns the result of opening into the status. Ready and NoIndex
// both mean that a table object exists; after Missing and Failed there is none.
void BlzDaten::Open()
{
    const QString path =
        auskunft::TablePath(auskunft::DataRoot(), auskunft::Datei::Banks, m_country);
    switch (AuskunftTabelle::Open(path, m_banks)) {
    case AuskunftTabelle::Zustand::Missing:
        m_status = DatenStatus::Missing;
        break;
    case AuskunftTabelle::Zustand::Failed:
        m_status = DatenStatus::Failed;
        break;
    case AuskunftTabelle::Zustand::NoIndex:
        m_status = DatenStatus::NoIndex;
        break;
    case AuskunftTabelle::Zustand::Ready:
        m_status = DatenStatus::Ready;
        break;
    }
}

void BlzDaten::BuildIndexes()
{
    LWaitCursor wait;
    // In state NoIndex the table is known to be open, so m_banks can be used below without a
    // check.
    if (m_status != DatenStatus::NoIndex)
        return;
    if (m_banks->BuildIndex(auskunft::Tags(auskunft::Datei::Banks))) {
        m_status = DatenStatus::Ready;
        return;
    }
    ShowMessageById(text::DirectoryIndexFailed, Buttons::Ok, Icon::Error);
    m_status = DatenStatus::Failed;
}

void BlzDaten::Close()
{
    // Only a ready table is closed. Missing, NoIndex and Failed stay as they are, so a later
    // IsReady does not try to open the file again.
    if (m_status == DatenStatus::Ready) {
        m_banks.reset();
        m_status = DatenStatus::Closed;
    }
}

bool BlzDaten::IsReady()
{
    if (m_status == DatenStatus::Ready)
        return true;
    // Closed is the one state that leads to an opening; the others are final until Open or
    // BuildIndexes is called.
    if (m_status != DatenStatus::Closed)
        return false;
    Open();
    return m_status == DatenStatus::Ready;
}

void BlzDaten::Take(BankTeile& parts) const
{
    parts[BankTeile::Blz] = m_banks->Text("BLZ");
    parts[BankTeile::Bank] = m_banks->Text("BANK");
    parts[BankTeile::Ort1] = m_banks->Text("ORT1");
}

// The value is remembered before the list is built, because the walk moves the table. It is
// compared as stored, padding and case included, so the table must already stand on the first
// record of the group. The hint goes to the status line before the list opens.
bool BlzDaten::PickSame(AuskunftRueckfrage& ask, const char* field, const QString& title,
                        const Text& before)
{
    const std::string stored = m_banks->Bytes(field);
    ask.Status(before);
    const bool picked = auswahl::Pick(ask, *m_banks, Spalten::Banks, title,
                                      [&] { return m_banks->Bytes(field) == stored; });
    return picked;
}

bool BlzDaten::FindBankCode(AuskunftRueckfrage& ask, BankTeile& parts, const QString& code)
{
    m_banks->Select("BLZ_TAG");
    if (!m_banks->Seek(cp1252::Encode(code))) {
        ask.Status(text::UnknownBankCode);
        return false;
    }
    const std::uint32_t found = m_banks->RecNo();
    const std::string here = m_banks->Bytes("BLZ");
    // Looks at the neighbour in code order: equal codes lie together, so one step shows whether
    // the code is shared. The step moves the table, hence the return to the record found.
    const bool shared = m_banks->Skip(1) && m_banks->Bytes("BLZ") == here;
    m_banks->Go(found);
    if (shared) {
        if (!PickBankOfCode(ask, code))
            return false;
    } else {
        ask.Status(text::BankUniquelyFound);
    }
    Take(parts);
    return true;
}

// Seeks again instead of relying on the caller's position, so that the list starts at the first
// bank of the code.
bool BlzDaten::PickBankOfCode(AuskunftRueckfrage& ask, const QString& code)
{
    m_banks->Select("BLZ_TAG");
    if (!m_banks->Seek(cp1252::Encode(code))) {
        ask.Status(text::UnknownBankCode);
        return false;
    }
    const QString title = text::ListBanks.Str() + QStringLiteral(" (") + text::ListBankCode.Str() +
                          u'=' + code + u')';
    const bool picked = PickSame(ask, "BLZ", title, text::ChooseBank);
    ask.Status(picked ? text::BankChosen : text::BankNotChosen);
    return picked;
}

bool BlzDaten::FindBankName(AuskunftRueckfrage& ask, BankTeile& parts, const QString& name)
{
    m_banks->Select("BANK_TAG");
    // The blanks ask for the end of the name: "VOLKSBANK" with three blanks does not match
    // "VOLKSBANK ULM", which a bare prefix would. A name that is only a beginning goes to the
    // shortening search.
    if (!m_banks->Seek(Key(name) + "   ")) {
        if (!SelectBankByName(ask, name))
            return false;
        Take(parts);
        return true;
    }
    const std::uint32_t found = m_banks->RecNo();
    const std::string here = m_banks->Bytes("BANK");
    // Compared as stored, so two names that differ only in case do not count as shared here.
    const bool shared = m_banks->Skip(1) && m_banks->Bytes("BANK") == here;
    m_banks->Go(found);
    if (shared) {
        if (!PickBankOfName(ask, name))
            return false;
    } else {
        ask.Status(text::BankUniquelyFound);
    }
    Take(parts);
    return true;
}

// Two blanks are enough to reach the group again, since the caller has already found an entry with
// three.
bool BlzDaten::PickBankOfName(AuskunftRueckfrage& ask, const QString& name)
{
    m_banks->Select("BANK_TAG");
    if (!m_banks->Seek(Key(name) + "  ")) {
        ask.Status(text::BankNotAssigned);
        return false;
    }
    const bool picked =
        PickSame(ask, "BANK", text::ListBank.Str() + QStringLiteral(" (") + name + u')',
                 text::BankNotUnique);
    ask.Status(picked ? text::BankChosen : text::BankNotChosen);
    return picked;
}

// A single match is put to the user as a question, because the typed text may have been cut to
// reach it.
bool BlzDaten::SelectBankByName(AuskunftRueckfrage& ask, const QString& name)
{
    return auswahl::Shorten(ask, *m_banks,
                            {.tag = "BANK_TAG",
                             .prefix = {},
                             .typed = name,
                             .field = "BANK",
                             .columns = Spalten::Banks,
                             .titleLabel = text::ListBanks,
                             .before = text::ChooseBank,
                             .picked = text::BankChosen,
                             .notPicked = text::BankNotChosen,
                             .question = text::BankUniquelyAssigned,
                             .take = text::TakeBank,
                             .accepted = text::BankAssigned,
                             .declined = text::BankUnchanged,
                             .noMatch = text::BankNotAssigned});
}

bool BlzDaten::FindBankCity(AuskunftRueckfrage& ask, BankTeile& parts, const QString& place)
{
    const std::string key = Key(place);
    m_banks->Select("ORT_TAG");
    // With a single blank, "HALLE" finds "HALLE" and also a longer name such as "HALLE AN DER
    // SAALE"; the comparison of here with key further down tells the two apart.
    if (!m_banks->Seek(key + ' ')) {
        if (!SelectBankByCity(ask, place))
            return false;
        Take(parts);
        return true;
    }
    const std::uint32_t found = m_banks->RecNo();
    const std::string here = auswahl::UpperField(*m_banks, "ORT1");
    // Places are compared trimmed and upper-cased, the same form as key, so here can be held
    // against both the neighbour and the typed text.
    const bool shared = m_banks->Skip(1) && auswahl::UpperField(*m_banks, "ORT1") == here;
    m_banks->Go(found);
    if (shared) {
        // The banks of the place as it is stored; the pick decides.
        if (!PickBankOfCity(ask, place))
            return false;
    } else if (here != key && !SelectBankByCity(ask, place)) {
        // Reached when the one bank found lies in a place with a longer name than the one typed
        // and the search by its beginning did not settle on a record.
        return false;
    }
    Take(parts);
    return true;
}

// The list compares ORT1 as stored with the first record found, not with the typed place.
bool BlzDaten::PickBankOfCity(AuskunftRueckfrage& ask, const QString& place)
{
    m_banks->Select("ORT_TAG");
    if (!m_banks->Seek(Key(place))) {
        ask.Status(text::PlaceNotAssigned);
        return false;
    }
    const bool picked =
        PickSame(ask, "ORT1", text::ListPlace.Str() + QStringLiteral(" (") + place + u')',
                 text::PlaceNotUnique);
    ask.Status(picked ? text::PlaceChosen : text::PlaceNotChosen);
    return picked;
}

// Unlike the search by name, a single match is taken without a question, so question, take and
// declined stay empty. No match is reported in a message box instead of the status line.
bool BlzDaten::SelectBankByCity(AuskunftRueckfrage& ask, const QString& place)
{
    return auswahl::Shorten(ask, *m_banks,
                            {.tag = "ORT_TAG",
                             .prefix = {},
                             .typed = place,
                             .field = "ORT1",
                             .columns = Spalten::Banks,
                             .titleLabel = text::ListPlaces,
                             .before = text::ChoosePlace,
                             .picked = text::PlaceChosen,
                             .notPicked = text::PlaceNotChosen,
                             .question = {0, u""},
                             .take = {0, u""},
                             .accepted = text::PlaceUniquelyFound,
                             .declined = {0, u""},
                             .noMatch = text::NoPlaceForText,
                             .noMatchAsBox = true,
                             .takeSingle = true});
}
