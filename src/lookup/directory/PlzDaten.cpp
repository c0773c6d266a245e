/*
 * Completes an address from the directory tables: country, place, street, area code, postal code,
 * large recipient and post box. A look-up selects a tag, seeks the typed text, checks the next
 * record for a second match, and then takes the record, lists the candidates or shortens the text.
 * The parts are written only once a record is settled, so a cancel leaves them unchanged. The
 * places table is shared: SeekPlace changes its tag and position in the middle of other look-ups,
 * so no method may count on an earlier selection. CountriesReady or IsReady must have returned
 * true before the matching look-ups, which use the tables without a check.
 */
#include "lookup/directory/PlzDaten.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "lookup/directory/AuskunftDateien.h"
#include "lookup/directory/AuswahlLauf.h"
#include "platform/Windows1252.h"
#include "resources/texts/Directory.h"

#include <tuple>

using auskunft::Datei;
using auswahl::Key;
using auswahl::Spalten;

namespace {

// Puts the result of opening into the terms of DatenStatus; after Missing and Failed the caller's
// pointer is empty.
DatenStatus OpenTable(const QString& root, Datei datei, int country,
                      std::unique_ptr<AuskunftTabelle>& table)
{
    switch (AuskunftTabelle::Open(auskunft::TablePath(root, datei, country), table)) {
    case AuskunftTabelle::Zustand::Missing:
        return DatenStatus::Missing;
    case AuskunftTabelle::Zustand::Failed:
        return DatenStatus::Failed;
    case AuskunftTabelle::Zustand::NoIndex:
        return DatenStatus::NoIndex;
    case AuskunftTabelle::Zustand::Ready:
        break;
    }
    return DatenStatus::Ready;
}

// A key that a field of that width starts: the text padded with blanks.
std::string Padded(const QString& text, int width)
{
    std::string bytes = cp1252::Encode(text);
    if (int(bytes.size()) < width)
        bytes.append(size_t(width - int(bytes.size())), ' ');
    return bytes;
}

// Seeks the place of a number in the places table.
bool SeekPlace(AuskunftTabelle& places, const QString& number)
{
    // Leaves the places table on NR_TAG and on another record. Whoever was walking it in a
    // different order must select the tag and seek again.
    places.Select("NR_TAG");
    // A blank number is refused before the seek, since a key of blanks names no place. Padding
    // makes the seek compare the whole field: in a width of 8, "12" becomes "12" and six blanks
    // and cannot match "123".
    return !number.trimmed().isEmpty() && places.Seek(Padded(number.trimmed(), places.Width("NR")));
}

QString Titled(const QString& label, const QString& inner)
{
    return label + QStringLiteral(" (") + inner + u')';
}

bool BoxFits(const AuskunftTabelle& boxes, int number)
{
    const int from = boxes.Text("PF_VON").trimmed().toInt();
    const int to = boxes.Text("PF_BIS").trimmed().toInt();
    // Both ends belong to the range. An upper end that is empty or 0 leaves it open up to 999999,
    // so from 100 with no end, box 5000 fits.
    return number >= from && number <= (to == 0 ? 999999 : to);
}

} // namespace

PlzDaten::PlzDaten(int country)
    : m_country(country)
{}

PlzDaten::~PlzDaten() = default;

// Opens all tables in one go but keeps two states, one for the countries and one for the four
// place tables, so a missing country table does not block the place look-ups.
void PlzDaten::Open()
{
    m_root = auskunft::DataRoot();
    m_countryStatus = OpenTable(m_root, Datei::Countries, m_country, m_countries);
    // NoIndex is the assumption until the loop has seen all four tables; it stands when at least
    // one of them lacks its index.
    m_placeStatus = DatenStatus::NoIndex;
    bool indexed = true;
    const std::pair<Datei, std::unique_ptr<AuskunftTabelle>*> tables[] = {
        {Datei::Places, &m_places},
        {Datei::Streets, &m_streets},
        {Datei::PostBoxes, &m_postBoxes},
        {Datei::LargeRecipients, &m_largeRecipients},
    };
    for (const auto& [datei, table] : tables) {
        const DatenStatus status = OpenTable(m_root, datei, m_country, *table);
        // Stops at the first table that is missing or unusable. The tables after it are not
        // opened, so none of the four may be used in this state.
        if (status == DatenStatus::Missing || status == DatenStatus::Failed) {
            m_placeStatus = status;
            return;
        }
        indexed = indexed && status == DatenStatus::Ready;
    }
    if (indexed)
        m_placeStatus = DatenStatus::Ready;
}

void PlzDaten::BuildIndexes()
{
    LWaitCursor wait;
    const auto failed = [](DatenStatus& status) {
        ShowMessageById(text::DirectoryIndexFailed, Buttons::Ok, Icon::Error);
        status = DatenStatus::Failed;
    };
    // The countries are handled apart: a failure here sets their own state and the place tables
    // still get their turn.
    if (m_countryStatus == DatenStatus::NoIndex) {
        if (m_countries->BuildIndex(auskunft::Tags(Datei::Countries)))
            m_countryStatus = DatenStatus::Ready;
        else
            failed(m_countryStatus);
    }
    // NoIndex guarantees that Open got through all four tables, so the pointers below are set.
    if (m_placeStatus != DatenStatus::NoIndex)
        return;
    const std::pair<Datei, AuskunftTabelle*> tables[] = {
        {Datei::Places, m_places.get()},
        {Datei::Streets, m_streets.get()},
        {Datei::PostBoxes, m_postBoxes.get()},
        {Datei::LargeRecipients, m_largeRecipients.get()},
    };
    // Each index is built below the root its table was opened from.
    for (const auto& [datei, table] : tables) {
        // Tables that already have an index are passed over. The first failure ends the work and
        // marks the whole group as failed, though indexes built before it remain.
        if (!table->HasIndex() && !table->BuildIndex(auskunft::Tags(datei))) {
            failed(m_placeStatus);
            return;
        }
    }
    m_placeStatus = DatenStatus::Ready;
}

// Each group is closed only when it is ready. The other states are kept, so that the ready checks
// do not open the files again after a failure.
void PlzDaten::Close()
{
    if (m_countryStatus == DatenStatus::Ready) {
        m_countries.reset();
        m_countryStatus = DatenStatus::Closed;
    }
    if (m_placeStatus == DatenStatus::Ready) {
        m_places.reset();
        m_streets.reset();
        m_postBoxes.reset();
        m_largeRecipients.reset();
        m_placeStatus = DatenStatus::Closed;
    }
}

bool PlzDaten::IsReady()
{
    switch (m_placeStatus) {
    case DatenStatus::Ready:
        return true;
    case DatenStatus::Missing:
    case DatenStatus::NoIndex:
    case DatenStatus::Failed:
        return false;
    case DatenStatus::Closed:
        break;
    }
    // Opens the countries as well, so their state is renewed along with that of the places.
    Open();
    return m_placeStatus == DatenStatus::Ready;
}

bool PlzDaten::CountriesReady()
{
    switch (m_countryStatus) {
    case DatenStatus::Ready:
        return true;
    case DatenStatus::Missing:
    case DatenStatus::NoIndex:
    case DatenStatus::Failed:
        return false;
    case DatenStatus::Closed:
        break;
    }
    // Also reopens the place tables and sets their state anew; table pointers fetched before this
    // call may no longer be valid.
    Open();
    return m_countryStatus == DatenStatus::Ready;
}

// --- countries ----------------------------------------------------------------------------

void PlzDaten::TakeCountry(AdressTeile& parts) const
{
    parts[AdressTeile::LndLkz] = m_countries->Text("LND_LKZ");
    parts[AdressTeile::LndLand] = m_countries->Text("LND_LAND");
    parts[AdressTeile::LndVorw] = m_countries->Text("LND_VORW");
}

bool PlzDaten::FindCountryByCode(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code)
{
    m_countries->Select("LKZ_TAG");
    // The blank after the code asks for its end, so "D" finds "D" and not "DK". An empty code
    // makes no seek and is treated like an unknown one.
    const bool found = !code.isEmpty() && m_countries->Seek(Key(code) + ' ');
    if (!found) {
        // Refusing the list ends the look-up without a status text; closing the list without a
        // choice reports that no country was chosen.
        if (ShowMessageById(text::CountryCodeUnknown, Buttons::OkCancel, Icon::Question) !=
            Answer::Ok)
            return false;
        if (!ShowCountryList(ask)) {
            ask.Status(text::CountryNotChosen);
            return false;
        }
    }
    TakeCountry(parts);
    ask.Status(text::CountryAssigned);
    return true;
}

bool PlzDaten::FindCountryByName(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& name)
{
    m_countries->Select("LAND_TAG");
    if (!name.isEmpty()) {
        // An entry with the whole name is taken at once. Only when the seek fails does the
        // shortening search run, and if that settles on nothing the parts stay as they are.
        if (!m_countries->Seek(Key(name) + "   ") && !SelectCountryByName(ask, name)) {
            ask.Status(text::CountryNotChosen);
            return false;
        }
    } else {
        if (ShowMessageById(text::CountryMissing, Buttons::OkCancel, Icon::Question) != Answer::Ok)
            return false;
        if (!ShowCountryList(ask)) {
            ask.Status(text::CountryNotChosen);
            return false;
        }
    }
    TakeCountry(parts);
    ask.Status(text::CountryCodeAssigned);
    return true;
}

// Lists the whole table: the condition is always true, and Top comes after Select so that the walk
// starts at the first name in alphabetical order.
bool PlzDaten::ShowCountryList(AuskunftRueckfrage& ask)
{
    m_countries->Select("LAND_TAG");
    m_countries->Top();
    ask.Status(text::ChooseCountry);
    return auswahl::Pick(ask, *m_countries, Spalten::Countries, text::ListCountries,
                         [] { return true; });
}

// The texts for picked and notPicked are empty because FindCountryByName sets the final status
// itself.
bool PlzDaten::SelectCountryByName(AuskunftRueckfrage& ask, const QString& name)
{
    return auswahl::Shorten(ask, *m_countries,
                            {.tag = "LAND_TAG",
                             .prefix = {},
                             .typed = name,
                             .field = "LND_LAND",
                             .columns = Spalten::Countries,
                             .titleLabel = text::ListCountries,
                             .before = text::ChooseCountry,
                             .picked = {0, u""},
                             .notPicked = {0, u""},
                             .question = text::CountryUniquelyAssigned,
                             .take = text::TakeCountry,
                             .accepted = text::AssistantAssignedCountry,
                             .declined = text::CountryNotAssigned,
                             .noMatch = text::NoCountryForText,
                             .noMatchAsBox = true});
}

// --- places -------------------------------------------------------------------------------

bool PlzDaten::FindCity(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& name)
{
    m_places->Select("ORT_TAG");
    const std::string key = Key(name);
    // The blank lets "HALLE" match the plain name as well as "HALLE AN DER SAALE", but not
    // "HALLENBERG". The comparisons below sort out which of them it was.
    if (m_places->Seek(key + ' ')) {
        const std::uint32_t found = m_places->RecNo();
        const std::string here = auswahl::UpperField(*m_places, "ORT1");
        // At the end of the table next stays empty, so the last place counts as the only one of
        // its name.
        const std::string next =
            m_places->Skip(1) ? auswahl::UpperField(*m_places, "ORT1") : std::string();
        m_places->Go(found);
        if (here != next) {
            // The typed text was only the beginning of a longer name.
            if (here != key && !SelectCity(ask, name))
                return false;
        } else if (!PickCityOfName(ask, name)) {
            // Two neighbours with the same name: the user has to choose, and a cancel leaves the
            // parts untouched.
            return false;
        }
    } else if (!SelectCity(ask, name)) {
        return false;
    }
    // All branches that get here leave the table on the chosen place. NR is kept in the parts
    // because the street and post box look-ups build their keys from it.
    parts[AdressTeile::Nr] = m_places->Text("NR");
    parts[AdressTeile::Ort1] = m_places->Text("ORT1");
    const QString code = m_places->Text("PLZ_NEU");
    parts[AdressTeile::PlzNeu] = code;
    // Marks the postal code as taken from the place record; a place without a code of its own
    // clears both entries, so that an old code does not stay behind.
    parts[AdressTeile::PlzKnz] = code.isEmpty() ? QString() : QStringLiteral("O");
    ask.Status(code.isEmpty() ? text::PlaceAssigned : text::PlaceAndPostalCodeAssigned);
    TakePlacePostBox(parts);
    parts[AdressTeile::Vorwahl] = m_places->Text("VORWAHL");
    return true;
}

// The post box code of the place and its mark are written or cleared together, so the two entries
// agree.
void PlzDaten::TakePlacePostBox(AdressTeile& parts) const
{
    const QString box = m_places->Text("PLZ_PF");
    parts[AdressTeile::PlzPf] = box;
    parts[AdressTeile::PfKnz] = box.isEmpty() ? QString() : QStringLiteral("O");
}

bool PlzDaten::PickCityOfName(AuskunftRueckfrage& ask, const QString& name)
{
    m_places->Select("ORT_TAG");
    if (!m_places->Seek(Key(name))) {
        ShowMessageById(text::NoPlaceForText);
        return false;
    }
    // Taken from the first match before the walk. The list holds the records with exactly this
    // stored name, even if the typed text was shorter.
    const std::string stored = m_places->Bytes("ORT1");
    ask.Status(text::PlaceNotUnique);
    const bool picked =
        auswahl::Pick(ask, *m_places, Spalten::Places, Titled(text::ListPlace, name),
                      [&] { return m_places->Bytes("ORT1") == stored; });
    ask.Status(picked ? text::PlaceChosen : text::PlaceNotChosen);
    return picked;
}

// The whole name is tried first and then shorter beginnings; a single match needs the user's
// consent.
bool PlzDaten::SelectCity(AuskunftRueckfrage& ask, const QString& name)
{
    return auswahl::Shorten(ask, *m_places,
                            {.tag = "ORT_TAG",
                             .prefix = {},
                             .typed = name,
                             .field = "ORT1",
                             .columns = Spalten::Places,
                             .titleLabel = text::ListPlaces,
                             .before = text::ChoosePlace,
                             .picked = text::PlaceChosen,
                             .notPicked = text::PlaceNotChosen,
                             .question = text::PlaceUniquelyAssigned,
                             .take = text::TakePlace,
                             .accepted = text::PlaceAssigned,
                             .declined = text::PlaceUnchanged,
                             .noMatch = text::NoPlaceFound});
}

// --- streets ------------------------------------------------------------------------------

std::string PlzDaten::StreetPrefix(const AdressTeile& parts) const
{
    // Filled up to the width of NR, because the number stands at the front of the street keys and
    // is also compared with the stored bytes. Number "12" in a width of 8 therefore needs six
    // blanks, or the street name would begin at the wrong place in the key.
    return Padded(parts[AdressTeile::Nr].trimmed(), m_streets->Width("NR"));
}

// Needs the place number in the parts, since the search stays inside that place. The two blanks
// after the name keep a longer street name from counting as a hit; such a name is left to
// SelectStreet.
bool PlzDaten::FindStreet(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& street)
{
    const std::string prefix = StreetPrefix(parts);
    m_streets->Select("NRSTR_TAG");
    if (!m_streets->Seek(prefix + Key(street) + "  ")) {
        if (!SelectStreet(ask, parts, street))
            return false;
    } else {
        const std::uint32_t found = m_streets->RecNo();
        const std::string here = m_streets->Bytes("STR");
        // The next record must be of the same place to be the same street.
        const bool twice = m_streets->Skip(1) && m_streets->Bytes("NR") == prefix &&
                           m_streets->Bytes("STR") == here;
        // The look at the neighbour moved the table, and the fields below are read from the record
        // found.
        m_streets->Go(found);
        if (twice && !PickStreetOfName(ask, parts, street))
            return false;
    }
    const QString code = m_streets->Text("PLZ_NEU");
    // A street without a code of its own has several, divided by house number. The old code is
    // then cleared and the status asks for a house number, which FindStreetPlz evaluates.
    parts[AdressTeile::PlzNeu] = code;
    parts[AdressTeile::PlzKnz] = code.isEmpty() ? QString() : QStringLiteral("S");
    ask.Status(code.isEmpty() ? text::HouseNumberNeeded : text::StreetAndPostalCodeAssigned);
    parts[AdressTeile::Str] = m_streets->Text("STR");
    return true;
}

// Seeks without the closing blanks and takes the first name found as the one to list. The
// condition checks the place number too, because the same street name may follow directly in the
// next place.
bool PlzDaten::PickStreetOfName(AuskunftRueckfrage& ask, const AdressTeile& parts,
                                const QString& street)
{
    const std::string prefix = StreetPrefix(parts);
    m_streets->Select("NRSTR_TAG");
    if (!m_streets->Seek(prefix + Key(street))) {
        ShowMessageById(text::NoStreetForText);
        ask.Status(text::StreetNotAssigned);
        return false;
    }
    const std::string stored = m_streets->Bytes("STR");
    ask.Status(text::StreetNotUnique);
    const bool picked = auswahl::Pick(
        ask, *m_streets, Spalten::StreetsOfName, Titled(text::ListStreet, street),
        [&] { return m_streets->Bytes("NR") == prefix && m_streets->Bytes("STR") == stored; });
    ask.Status(picked ? text::StreetChosen : text::StreetNotChosen);
    return picked;
}

// The place number goes in as prefix and is never shortened, so cutting the name cannot lead into
// a street of another place.
bool PlzDaten::SelectStreet(AuskunftRueckfrage& ask, const AdressTeile& parts,
                            const QString& street)
{
    return auswahl::Shorten(ask, *m_streets,
                            {.tag = "NRSTR_TAG",
                             .prefix = StreetPrefix(parts),
                             .typed = street,
                             .field = "STR",
                             .columns = Spalten::Streets,
                             .titleLabel = text::ListStreet,
                             .before = text::ChooseStreet,
                             .picked = text::StreetChosen,
                             .notPicked = text::StreetNotChosen,
                             .question = text::StreetUniquelyAssigned,
                             .take = text::TakeStreet,
                             .accepted = text::StreetAssigned,
                             .declined = text::StreetUnchanged,
                             .noMatch = text::NoStreetFound});
}

bool PlzDaten::FindStreetPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& street,
                             const QString& houseNumber)
{
    const std::string prefix = StreetPrefix(parts);
    const std::string name = Key(street.trimmed());
    m_streets->Select("NRHNR_TAG");
    // An unknown street returns without a status text, unlike the failures further down.
    if (!m_streets->Seek(prefix + name + ' '))
        return false;
    // "12 a" counts as 12. A text without leading digits gives -1 and a typed 0 gives 0; neither
    // is looked up.
    const int number = auswahl::LeadingNumber(houseNumber);
    if (number < 1) {
        ask.Status(text::PostalCodeNotAssigned);
        return false;
    }
    do {
        // The walk stays in the street of this place.
        if (m_streets->Bytes("NR") != prefix || auswahl::UpperField(*m_streets, "STR") != name)
            break;
        // A street can have several records, one for each range and parity. With 1 to 21 of kind
        // "2" and 2 to 20 of kind "1", number 14 passes over the first and takes the code of the
        // second.
        if (auswahl::HouseNumberFits(*m_streets, number)) {
            parts[AdressTeile::PlzNeu] = m_streets->Text("PLZ_NEU");
            QString typed = houseNumber;
            while (typed.endsWith(u' '))
                typed.chop(1);
            // The number is stored as typed, with its letter, and loses only the blanks at the
            // end; "H" marks the code as found through the house number.
            parts[AdressTeile::Hnr] = typed;
            parts[AdressTeile::PlzKnz] = QStringLiteral("H");
            ask.Status(text::PostalCodeByHouseNumber);
            return true;
        }
    } while (m_streets->Skip(1));
    ask.Status(text::PostalCodeNotAssigned);
    return false;
}

// --- area codes ---------------------------------------------------------------------------

bool PlzDaten::FindAreaCode(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code)
{
    // Selected anew because the places table may still be in the order of another look-up. The
    // blank after the code keeps a short area code from matching a longer one with the same
    // beginning.
    m_places->Select("VORW_TAG");
    if (!m_places->Seek(Key(code) + ' ')) {
        ask.Status(text::UnknownAreaCode);
        return false;
    }
    const std::uint32_t found = m_places->RecNo();
    const std::string here = m_places->Bytes("VORWAHL");
    // Equal area codes lie next to each other in this order, so one step tells whether several
    // places share it.
    const bool shared = m_places->Skip(1) && m_places->Bytes("VORWAHL") == here;
    m_places->Go(found);
    if (shared) {
        if (!PickCityOfAreaCode(ask, code))
            return false;
    } else {
        const QString question = text::PlaceByAreaCode.Str() + u'\n' + u'\u00bb' +
                                 m_places->Text("ORT1") + u'\u00ab' + u'\n' +
                                 text::TakePlaceByAreaCode.Str();
        // Even a single place is confirmed by the user before it goes into the parts.
        if (ShowMessageText(question, Buttons::OkCancel, Icon::Question) != Answer::Ok) {
            ask.Status(text::PlaceUnchanged);
            return false;
        }
    }
    // Taken from the record that was confirmed or picked. The area code entry is left as the
    // caller has it.
    parts[AdressTeile::Nr] = m_places->Text("NR");
    parts[AdressTeile::Ort1] = m_places->Text("ORT1");
    const QString postal = m_places->Text("PLZ_NEU");
    parts[AdressTeile::PlzNeu] = postal;
    parts[AdressTeile::PlzKnz] = postal.isEmpty() ? QString() : QStringLiteral("O");
    ask.Status(postal.isEmpty() ? text::PlaceByAreaCodeOnly : text::PlaceAndCodeByAreaCode);
    TakePlacePostBox(parts);
    return true;
}

// The table may stand anywhere after the caller's test, so the group is sought again and then
// listed by the stored area code.
bool PlzDaten::PickCityOfAreaCode(AuskunftRueckfrage& ask, const QString& code)
{
    m_places->Select("VORW_TAG");
    if (!m_places->Seek(Key(code))) {
        ShowMessageById(text::UnknownAreaCodeEntered);
        ask.Status(text::AreaCodeNotAssigned);
        return false;
    }
    const std::string stored = m_places->Bytes("VORWAHL");
    ask.Status(text::PlaceNotUnique);
    const bool picked =
        auswahl::Pick(ask, *m_places, Spalten::Places, Titled(text::ListAreaCode, code),
                      [&] { return m_places->Bytes("VORWAHL") == stored; });
    ask.Status(picked ? text::PlaceChosen : text::PlaceNotChosen);
    return picked;
}

// --- postal codes -------------------------------------------------------------------------

int PlzDaten::FindPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code)
{
    // The result tells the caller what was filled: 1 a place, 2 a street with its place, 0
    // nothing, and 9 that neither places nor streets have the code. Text with anything but digits
    // ends with 0.
    if (!auswahl::Digits(code))
        return 0;
    const std::string key = cp1252::Encode(code);
    // Reads the places table at the time of the call, so the table must stand on the chosen place
    // by then.
    const auto fillPlace = [&] {
        parts[AdressTeile::Nr] = m_places->Text("NR");
        parts[AdressTeile::Ort1] = m_places->Text("ORT1");
        parts[AdressTeile::PlzNeu] = m_places->Text("PLZ_NEU");
        parts[AdressTeile::Vorwahl] = m_places->Text("VORWAHL");
        parts[AdressTeile::PlzKnz] = QStringLiteral("O");
    };
    // A place that streets of this code lead to joins the list of the code's places.
    std::uint32_t extra = 0;
    m_streets->Select("PLZNEU_TAG");
    // SeekPlace uses the number order of the places table, so this has to come before PLZNEU_TAG
    // is selected there. Only the record number is kept, which holds in any order.
    if (m_streets->Seek(key) && SeekPlace(*m_places, m_streets->Text("NR")))
        extra = m_places->RecNo();

    m_places->Select("PLZNEU_TAG");
    if (m_places->Seek(key)) {
        const std::uint32_t found = m_places->RecNo();
        const QString state = m_places->Text("BUND_LAND");
        const bool shared = m_places->Skip(1) && m_places->Text("PLZ_NEU") == code;
        m_places->Go(found);
        // Taken without a question only when no street points to a place and the next record has
        // another code.
        if (extra == 0 && !shared) {
            fillPlace();
            ask.Status(text::PostalCodeUniquePlace);
            return 1;
        }
        // The walk lists this place anyway; without the reset it would appear a second time as the
        // extra row.
        if (extra == found)
            extra = 0;
        ask.Status(text::ChoosePlace);
        const QString title = Titled(text::ListPostalCode.Str() + u'=' + code, state);
        if (!auswahl::Pick(
                ask, *m_places, Spalten::PlacesOfCode, title,
                [&] { return m_places->Text("PLZ_NEU") == code; }, extra))
            return 0;
        // The extra place may have no postal code of its own. In that case the code belongs to its
        // streets, and the look-up goes on with them below.
        if (!m_places->Text("PLZ_NEU").isEmpty()) {
            fillPlace();
            ask.Status(text::PlaceChosen);
            return 1;
        }
    }

    // The code belongs to streets: the whole street, or one of its house-number ranges.
    m_streets->Select("PLZNEU_TAG");
    if (!m_streets->Seek(key))
        return 9;
    const std::uint32_t first = m_streets->RecNo();
    // The comparison with the neighbour tells a code used by one street record from one shared by
    // several.
    const bool single = !(m_streets->Skip(1) && m_streets->Text("PLZ_NEU") == code);
    m_streets->Go(first);
    // The place is needed here for the title of the list, even if the street picked later belongs
    // to another one.
    if (!SeekPlace(*m_places, m_streets->Text("NR"))) {
        ask.Status(text::PlaceNotAssigned);
        return 0;
    }
    const QString placeName = m_places->Text("ORT1");
    // Works on the street record the table stands on at the time of the call, which is why it runs
    // after the list as well as without one.
    const auto fillStreet = [&] {
        parts[AdressTeile::Nr] = m_streets->Text("NR");
        parts[AdressTeile::Str] = m_streets->Text("STR");
        parts[AdressTeile::PlzNeu] = m_streets->Text("PLZ_NEU");
        // The place of the street's own number, which need not be that of the first street.
        if (SeekPlace(*m_places, m_streets->Text("NR"))) {
            parts[AdressTeile::Ort1] = m_places->Text("ORT1");
            parts[AdressTeile::Vorwahl] = m_places->Text("VORWAHL");
        }
    };
    // Kind "0" means that no house-number range applies, so a single record of this kind settles
    // the address without a list.
    if (single && m_streets->Text("HNR_KNZ").trimmed() == u"0") {
        fillStreet();
        parts[AdressTeile::PlzKnz] = QStringLiteral("S");
        ask.Status(text::PostalCodeUniqueStreet);
        return 2;
    }
    ask.Status(text::ChooseStreetRange);
    const QString title = text::ListStreetsIn.Str() + u' ' + placeName + QStringLiteral(" (") +
                          text::ListPostalCode.Str() + u'=' + code + u')';
    if (!auswahl::Pick(ask, *m_streets, Spalten::StreetRanges, title,
                       [&] { return m_streets->Text("PLZ_NEU") == code; })) {
        ask.Status(text::StreetNotChosen);
        return 0;
    }
    fillStreet();
    // Tested again for the record picked: a whole street is finished here, while a range still
    // needs a house number that fits.
    if (m_streets->Text("HNR_KNZ").trimmed() == u"0") {
        parts[AdressTeile::PlzKnz] = QStringLiteral("S");
        ask.Status(text::StreetChosen);
        return 2;
    }
    parts[AdressTeile::PlzKnz] = QStringLiteral("H");
    // "@" stands for a house number that nobody has typed yet.
    QString number = parts[AdressTeile::Hnr].trimmed();
    if (number == u"@")
        number.clear();
    // With "14a" typed and a range from 2 to 20 of kind "1", the number 14 fits and the entry is
    // kept. A text without leading digits becomes -1, which is below the range.
    if (!number.isEmpty() && auswahl::HouseNumberFits(*m_streets, auswahl::LeadingNumber(number))) {
        ask.Status(text::StreetChosenHouseNumberFits);
        return 2;
    }
    ShowMessageById(number.isEmpty() ? text::HouseNumberMissing : text::OtherHouseNumberNeeded,
                    Buttons::Ok, Icon::Information);
    ask.Status(text::FirstHouseNumberPreset);
    // The first number of the range replaces a missing or unfitting one, so that house number and
    // postal code agree.
    parts[AdressTeile::Hnr] = m_streets->Text("HNR_VON").trimmed();
    return 2;
}

// Returns 9 when the recipient was taken and 0 otherwise, also when its place number is not in the
// places table.
int PlzDaten::FindLargeRecipientPlz(AuskunftRueckfrage& ask, AdressTeile& parts,
                                    const QString& code)
{
    AuskunftTabelle& recipients = *m_largeRecipients;
    recipients.Select("PLZGE_TAG");
    if (!recipients.Seek(cp1252::Encode(code))) {
        ask.Status(text::UnknownPostalCode);
        return 0;
    }
    // Sought before the list because the state goes into its title.
    if (!SeekPlace(*m_places, recipients.Text("NR"))) {
        ask.Status(text::PlaceNotAssigned);
        return 0;
    }
    const QString state = m_places->Text("BUND_LAND");
    const std::uint32_t found = recipients.RecNo();
    // Recipients with the same code lie together in this order; the table returns to the first one
    // before the list is built from there.
    const bool shared = recipients.Skip(1) && recipients.Text("PLZ_GE") == code;
    recipients.Go(found);
    if (shared) {
        ask.Status(text::LargeRecipientNotUnique);
        const QString title = Titled(text::ListPostalCode.Str() + u'=' + code, state);
        if (!auswahl::Pick(ask, recipients, Spalten::LargeRecipients, title,
                           [&] { return recipients.Text("PLZ_GE") == code; })) {
            ask.Status(text::PostalCodeUnchanged);
            return 0;
        }
    }
    parts[AdressTeile::GeName] = recipients.Text("NAME");
    parts[AdressTeile::Nr] = recipients.Text("NR");
    parts[AdressTeile::Ort1] = recipients.Text("ORT1");
    // Sought a second time: the recipient picked may belong to another place than the first one.
    // If that place is not found, the area code is cleared.
    parts[AdressTeile::Vorwahl] =
        SeekPlace(*m_places, recipients.Text("NR")) ? m_places->Text("VORWAHL") : QString();
    parts[AdressTeile::PlzNeu] = recipients.Text("PLZ_GE");
    parts[AdressTeile::PlzKnz] = QStringLiteral("G");
    // The table holds street and house number in one field, while the parts keep them apart.
    std::tie(parts[AdressTeile::Str], parts[AdressTeile::Hnr]) =
        SplitRecipientStreet(recipients.Text("STR"));
    ask.Status(shared ? text::LargeRecipientChosen : text::LargeRecipientTaken);
    return 9;
}

// Cuts at the first digit: "Hauptstr. 12a" gives the house number "12A", trimmed and upper-cased.
// A text without digits is all street and leaves the house number empty.
std::pair<QString, QString> PlzDaten::SplitRecipientStreet(const QString& text)
{
    const qsizetype digit = text.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
    if (digit < 0)
        return {text, QString()};
    return {text.left(digit), text.mid(digit).trimmed().toUpper()};
}

int PlzDaten::FindPostBoxPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code)
{
    // The result is 4 when a place was filled, 9 when the code is unknown or shared by several
    // places, and 0 when the place of a box range is not found.
    const std::string key = cp1252::Encode(code);
    // The place number is passed in because it comes from the places table in one case and from
    // the box ranges in the other; name and area code come from the places table in both.
    const auto fill = [&](const QString& number) {
        parts[AdressTeile::Nr] = number;
        parts[AdressTeile::Ort1] = m_places->Text("ORT1");
        parts[AdressTeile::Vorwahl] = m_places->Text("VORWAHL");
        parts[AdressTeile::PlzPf] = code;
        parts[AdressTeile::PfKnz] = QStringLiteral("P");
    };
    m_places->Select("PLZPF_TAG");
    // The code of a whole place comes first. It needs no box number, so the entry for it is not
    // looked at in this branch.
    if (m_places->Seek(key)) {
        const std::uint32_t found = m_places->RecNo();
        const bool shared = m_places->Skip(1) && m_places->Text("PLZ_PF") == code;
        m_places->Go(found);
        if (shared)
            return 9;
        fill(m_places->Text("NR"));
        ask.Status(text::PostBoxPlace);
        return 4;
    }
    AuskunftTabelle& boxes = *m_postBoxes;
    boxes.Select("PLZPF_TAG");
    if (!boxes.Seek(key))
        return 9;
    // Besides checking the number, this puts the places table on the record from which fill reads
    // name and area code.
    if (!SeekPlace(*m_places, boxes.Text("NR")))
        return 0;
    fill(boxes.Text("NR"));
    // Kept before the walk, since the presetting at the end needs the start of the first range and
    // the table has moved on by then.
    const QString firstNumber = boxes.Text("PF_VON").trimmed();
    const int number = parts[AdressTeile::PfNr].trimmed().toInt();
    // An empty entry and one that is not a number both convert to 0. The start of the first range
    // is offered instead.
    if (number == 0) {
        ShowMessageById(text::PostBoxNumberNeeded, Buttons::Ok, Icon::Information);
        ask.Status(text::FirstPostBoxPreset);
        parts[AdressTeile::PfNr] = firstNumber;
        return 4;
    }
    do {
        if (boxes.Text("PLZ_PF") != code)
            break;
        // With ranges 1 to 500 and 1000 to 1500 for the same code, box 1200 is passed over by the
        // first and accepted by the second.
        if (BoxFits(boxes, number)) {
            ask.Status(text::PostBoxPlace);
            return 4;
        }
    } while (boxes.Skip(1));
    ShowMessageById(text::OtherPostBoxNeeded, Buttons::Ok, Icon::Information);
    ask.Status(text::FirstPostBoxPreset);
    // No range of the code holds the typed number, so it is replaced and the message tells the
    // user.
    parts[AdressTeile::PfNr] = firstNumber;
    return 4;
}

bool PlzDaten::FindCityPostBoxPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& box)
{
    // The trimmed number serves the tests and the search; the parts receive the text as it was
    // typed.
    const QString number = box.trimmed();
    const QString place = parts[AdressTeile::Nr].trimmed();
    // Street and house number give way only to a real box number.
    const auto take = [&](const QString& code) {
        // The post box code and its mark are set even without a box number; the street is kept in
        // that case.
        parts[AdressTeile::PfKnz] = QStringLiteral("P");
        if (!number.isEmpty()) {
            parts[AdressTeile::Str].clear();
            parts[AdressTeile::Hnr].clear();
        }
        parts[AdressTeile::PfNr] = box;
        parts[AdressTeile::PlzPf] = code;
        ask.Status(text::PostBoxCodeAssigned);
        return true;
    };
    // A code that holds for all boxes of the place decides at once, before the ranges and even
    // with an empty number.
    if (SeekPlace(*m_places, place) && !m_places->Text("PLZ_PF").isEmpty())
        return take(m_places->Text("PLZ_PF"));
    // Without a number there is no range to look for, and without a code of the place there is
    // nothing to take.
    if (number.isEmpty())
        return false;
    AuskunftTabelle& boxes = *m_postBoxes;
    boxes.Select("NR_TAG");
    // The key is padded to the field's width, so that the seek lands on this place and not on a
    // longer number with the same beginning.
    if (place.isEmpty() || !boxes.Seek(Padded(place, boxes.Width("NR")))) {
        ask.Status(text::PlaceNotAssigned);
        return false;
    }
    LWaitCursor wait;
    const int value = number.toInt();
    do {
        // The ranges of a place lie together in number order, so the first other number ends the
        // search. Both sides are compared trimmed.
        if (boxes.Text("NR").trimmed() != place)
            break;
        if (BoxFits(boxes, value))
            return take(boxes.Text("PLZ_PF"));
    } while (boxes.Skip(1));
    // The place has ranges but none with this number; the parts are unchanged.
    ask.Status(text::UnknownPostBox);
    return false;
}
