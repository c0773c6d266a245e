/*
 * Moves the one shared set of settings between memory and the settings store. Load fills the
 * members, UseOpenLines then corrects the telephone and fax lines for this run, and Save writes
 * members back. The user's section is named by the Session at the moment of each Load or Save, so
 * the login has to come first; margins, location, speech and the lookup's display lie in sections
 * that do not depend on the user. Two tables of names and member pointers drive the plain switches
 * and the lookup's numbers in both directions.
 */
#include "shell/ProgramSettings.h"

#include "foundation/Messages.h"
#include "platform/Settings.h"
#include "platform/SystemOwner.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"

namespace {

// A join of the search filter: anything but 0 or 1 counts as OR.
int Join(const Settings& settings, const QString& user, QStringView name)
{
    // A missing entry gives 0, which is AND; a stored 1 stays 1, while 2 or -1 becomes 1.
    const int value = settings.Int(user, name, 0);
    return value < 0 || value > 1 ? 1 : value;
}

bool Flag(const Settings& settings, QStringView section, QStringView name, bool fallback)
{
    // Any number but 0 is on; a missing entry comes out as the fallback itself.
    return settings.Int(section, name, fallback ? 1 : 0) != 0;
}

// The user's switches, each read and written under its name with its default.
struct Switch
{
    const char16_t* name;
    bool ProgramSettings::*member;
    // Taken when the store has no entry. In each row it equals the member's initialiser in
    // ProgramSettings, and the two should change together.
    bool fallback;
};
// A new row is enough to have a switch both loaded and saved, since Load and Save walk this table.
constexpr Switch kSwitches[] = {
    {u"AssistentAktiv", &ProgramSettings::assistantActive, true},
    {u"OptimierungAktiv", &ProgramSettings::optimise, false},
    {u"DubletteKontrolle", &ProgramSettings::duplicateCheck, true},
    {u"DubletteKontrolleLeer", &ProgramSettings::duplicateCheckEmpty, true},
    {u"SpeichernBestaetigung", &ProgramSettings::confirmSave, false},
    {u"NotizenDuplizieren", &ProgramSettings::duplicateNotes, false},
    {u"DokumenteDuplizieren", &ProgramSettings::duplicateDocuments, false},
    {u"NebenadressenDuplizieren", &ProgramSettings::duplicateSecondaryAddresses, false},
    {u"TipsTricks", &ProgramSettings::tipsAtStart, true},
    {u"FuehrendeNull", &ProgramSettings::leadingZeros, false},
};

// The numbers of the telephone lookup's display, in the section "TelefonAuskunft".
struct LookupNumber
{
    const char16_t* name;
    int LookupDisplay::*member;
};
// There is no default here: for a missing entry Load leaves the member alone, so the defaults are
// the initialisers in LookupDisplay.
constexpr LookupNumber kLookupNumbers[] = {
    {u"Color.ListBackA", &LookupDisplay::listBackA},
    {u"Color.ListBackB", &LookupDisplay::listBackB},
    {u"Color.ListText", &LookupDisplay::listText},
    {u"Color.InfoBackA", &LookupDisplay::infoBackA},
    {u"Color.InfoBackB", &LookupDisplay::infoBackB},
    {u"Color.InfoText", &LookupDisplay::infoText},
    {u"Color.MarkBack", &LookupDisplay::markBack},
    {u"Color.MarkText", &LookupDisplay::markText},
    {u"General.BlankInPhoneNr", &LookupDisplay::blankInPhoneNumber},
    {u"General.AutoOpen", &LookupDisplay::autoOpen},
    {u"General.ShowLine", &LookupDisplay::showLine},
    {u"General.ViewMode", &LookupDisplay::viewMode},
};

} // namespace

ProgramSettings& ProgramSettings::Current()
{
    // Made on the first call; it holds the initialisers' values until Load runs.
    static ProgramSettings settings;
    return settings;
}

// Width, character set and colour take no part in the font, so whoever prints with it has to take
// the colour from printFontColor.
QFont ProgramSettings::PrintFont() const
{
    QFont font(printFontFace);
    // Only the size of the stored height counts: -14 and 14 both give 14 pixels. A height of 0
    // becomes 1, as Qt refuses a pixel size of 0 or less.
    font.setPixelSize(qMax(1, qAbs(printFontHeight)));
    // The stored weight is reduced to two steps: 400 or 599 gives normal, 600 or 700 bold.
    font.setWeight(printFontWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(printFontItalic);
    font.setUnderline(printFontUnderline);
    font.setStrikeOut(printFontStrikeOut);
    return font;
}

void ProgramSettings::Load()
{
    const Settings s;
    const QString user = Session::Current().UserName();
    for (const Switch& entry : kSwitches)
        this->*entry.member = Flag(s, user, entry.name, entry.fallback);
    filterMask = Join(s, user, u"FilterMaske");
    filterDocument = Join(s, user, u"FilterDokument");
    filterKeyword = Join(s, user, u"FilterStichwort");
    filterSecondary = Join(s, user, u"FilterNebenadresse");
    filterJoin = Join(s, user, u"FilterVerbinden");
    filterPrefill = s.Int(user, u"FilterFelder", 1) != 0;
    countryCode = s.String(user, u"AdresseLKZ", QStringLiteral("D  "));
    country = s.String(user, u"AdresseLand", QStringLiteral("Deutschland"));
    letterSalutation =
        s.String(user, u"AdresseBriefanrede", QStringLiteral("Sehr geehrte Damen und Herren,"));
    salutation = s.String(user, u"AdresseAnrede", QStringLiteral("Firma"));

    printFontHeight = s.Int(user, u"FontDrucken_Hoehe", 14);
    printFontWidth = s.Int(user, u"FontDrucken_Breite", 0);
    printFontWeight = s.Int(user, u"FontDrucken_Stil", 400);
    // Only the low byte decides: 1 or 255 is on, 256 is off because its low byte is 0.
    printFontItalic = (s.Int(user, u"FontDrucken_Kursiv", 0) & 0xFF) != 0;
    printFontUnderline = (s.Int(user, u"FontDrucken_Unter", 0) & 0xFF) != 0;
    printFontStrikeOut = (s.Int(user, u"FontDrucken_Durch", 0) & 0xFF) != 0;
    // Face and character set share one entry, split at the "@": "Arial@1" gives the face "Arial"
    // and the set 1. An entry without "@" is all face and gives the set 0. The face is cut to 31
    // characters.
    const QString face = s.String(user, u"FontDrucken_Name", QStringLiteral("Arial@1"));
    printFontFace = face.section(u'@', 0, 0).left(31);
    printFontCharset = face.contains(u'@') ? face.section(u'@', 1).toInt() : 0;
    printFontColor = s.Int(user, u"FontDrucken_Farbe", 0);

    reminderActive = Flag(s, user, u"TerminErinnerungAktiv", true);
    reminderMinutes = s.Int(user, u"TerminErinnerungInterval", 15);
    reminderSound = Flag(s, user, u"TerminErinnerungSound", true);
    callSound = Flag(s, user, u"TelekomSound", true);
    telephoneLine = s.Int(user, u"TelefonAnschluss", 2);
    // The line has to be read before these two: with telephoneLine 0 both are off whatever is
    // stored, with any other value the stored switch counts.
    telephoneManager = telephoneLine != 0 && Flag(s, user, u"TelefonManager", true);
    telephoneSearch = telephoneLine != 0 && Flag(s, user, u"TelefonSuchen", true);
    faxLine = s.Int(user, u"TelefaxAnschluss", 1);
    faxResolution = s.Int(user, u"TelefaxAufloesung", 0);

    speechActive = Flag(s, u"Sprachausgabe", u"Aktiv", false);
    flatLook = Flag(s, u"Cool", u"CoolControls", false);

    marginLeft = s.Int(u"Margins", u"Left", 1000);
    marginRight = s.Int(u"Margins", u"Right", 1000);
    marginTop = s.Int(u"Margins", u"Top", 0);
    marginBottom = s.Int(u"Margins", u"Bottom", 0);

    const auto text = [&](QStringView name) { return s.String(u"Standort", name); };
    location.name = text(u"Location.Name");
    // An empty name is filled from the system owner; Save then stores it like a typed one.
    if (location.name.isEmpty())
        location.name = systemowner::FullName();
    location.street = text(u"Location.Street");
    location.streetNumber = text(u"Location.StreetNr");
    location.postalCode = text(u"Location.PLZ");
    location.city = text(u"Location.City");
    location.areaCode = text(u"Location.CityTelNr");
    location.telephone = text(u"Location.TelNr");
    location.fax = text(u"Location.FaxNr");
    location.x = s.Int(u"Standort", u"Location.X", 0);
    location.y = s.Int(u"Standort", u"Location.Y", 0);

    // A stored -1 keeps the default.
    for (const LookupNumber& entry : kLookupNumbers) {
        const int stored = s.Int(u"TelefonAuskunft", entry.name, -1);
        if (stored != -1)
            lookup.*entry.member = stored;
    }
    // Clears the bits of a stored mode that lie outside the mask, so 0xFF becomes 0x3F. It has to
    // follow the loop, which sets viewMode.
    lookup.viewMode &= 0x71F3F;
    lookup.viewModeCity = s.String(u"TelefonAuskunft", u"General.ViewModeCity");
    lookup.viewModeCityBranch = s.String(u"TelefonAuskunft", u"General.ViewModeCityBranch");
}

// Has to come after Load, which would set the lines anew. A telephoneLine of 2 without its open
// line becomes 1, while 0 and 1 stay; since it never drops to 0 here, telephoneManager and
// telephoneSearch remain valid as loaded.
void ProgramSettings::UseOpenLines(bool telephoneIsdn, bool faxIsdn)
{
    if (telephoneLine == 2 && !telephoneIsdn)
        telephoneLine = 1;
    if (faxLine == 1 && !faxIsdn)
        faxLine = 0;
}

bool ProgramSettings::Save() const
{
    Settings s;
    // Asked anew rather than kept from Load: once SetUserName has changed the name, the values go
    // to the section of the new name.
    const QString user = Session::Current().UserName();
    const auto flag = [&](QStringView name, bool value) { s.SetValue(user, name, value ? 1 : 0); };
    for (const Switch& entry : kSwitches)
        flag(entry.name, this->*entry.member);
    s.SetValue(u"Sprachausgabe", u"Aktiv", speechActive ? 1 : 0);
    s.SetValue(user, u"FilterMaske", filterMask);
    s.SetValue(user, u"FilterStichwort", filterKeyword);
    s.SetValue(user, u"FilterNebenadresse", filterSecondary);
    s.SetValue(user, u"FilterDokument", filterDocument);
    s.SetValue(user, u"FilterVerbinden", filterJoin);
    flag(u"FilterFelder", filterPrefill);
    s.SetValue(user, u"AdresseLKZ", countryCode);
    s.SetValue(user, u"AdresseLand", country);
    s.SetValue(user, u"AdresseBriefanrede", letterSalutation);
    s.SetValue(user, u"AdresseAnrede", salutation);
    s.SetValue(user, u"FontDrucken_Hoehe", printFontHeight);
    s.SetValue(user, u"FontDrucken_Breite", printFontWidth);
    s.SetValue(user, u"FontDrucken_Stil", printFontWeight);
    flag(u"FontDrucken_Kursiv", printFontItalic);
    flag(u"FontDrucken_Unter", printFontUnderline);
    flag(u"FontDrucken_Durch", printFontStrikeOut);
    // The counterpart of the split in Load: face "Arial" and set 1 are stored as "Arial@1".
    s.SetValue(user, u"FontDrucken_Name", printFontFace + u'@' + QString::number(printFontCharset));
    s.SetValue(user, u"FontDrucken_Farbe", printFontColor);
    flag(u"TerminErinnerungAktiv", reminderActive);
    s.SetValue(user, u"TerminErinnerungInterval", reminderMinutes);
    flag(u"TerminErinnerungSound", reminderSound);
    s.SetValue(user, u"TelefonAnschluss", telephoneLine);
    flag(u"TelefonManager", telephoneManager);
    flag(u"TelefonSuchen", telephoneSearch);
    flag(u"TelekomSound", callSound);
    s.SetValue(user, u"TelefaxAnschluss", faxLine);
    s.SetValue(user, u"TelefaxAufloesung", faxResolution);

    s.SetValue(u"Margins", u"Left", marginLeft);
    s.SetValue(u"Margins", u"Right", marginRight);
    s.SetValue(u"Margins", u"Top", marginTop);
    s.SetValue(u"Margins", u"Bottom", marginBottom);

    s.SetValue(u"Standort", u"Location.Name", location.name);
    s.SetValue(u"Standort", u"Location.Street", location.street);
    s.SetValue(u"Standort", u"Location.StreetNr", location.streetNumber);
    s.SetValue(u"Standort", u"Location.PLZ", location.postalCode);
    s.SetValue(u"Standort", u"Location.City", location.city);
    s.SetValue(u"Standort", u"Location.CityTelNr", location.areaCode);
    s.SetValue(u"Standort", u"Location.TelNr", location.telephone);
    s.SetValue(u"Standort", u"Location.X", location.x);
    s.SetValue(u"Standort", u"Location.Y", location.y);
    s.SetValue(u"Standort", u"Location.FaxNr", location.fax);

    s.SetValue(u"TelefonAuskunft", u"TelekomSound", callSound ? 1 : 0);
    for (const LookupNumber& entry : kLookupNumbers)
        s.SetValue(u"TelefonAuskunft", entry.name, lookup.*entry.member);
    s.SetValue(u"TelefonAuskunft", u"General.ViewModeCity", lookup.viewModeCity);
    s.SetValue(u"TelefonAuskunft", u"General.ViewModeCityBranch", lookup.viewModeCityBranch);
    return s.Sync();
}

// Joins the refusal and the place of the switch with a blank into one message. It tests nothing
// itself: the caller decides when a change has to be refused.
void ShowNetworkRefusal()
{
    ShowMessageText(text::NoEditingOnNetworkWithOptimisation.Str() + u' ' +
                    text::OptimisationSwitchedOffWhere.Str());
}
