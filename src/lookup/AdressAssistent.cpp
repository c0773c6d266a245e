/*
 * Fills in the address, bank and salutation fields of a record form as the user leaves them. The
 * document calls Complete with a field's index; it picks a method by the field's role, and that
 * method looks the text up in the postal or bank directory and writes the answer into the related
 * fields. For address groups 0 and 1 the parts in m_parts and m_banks remember what the fields
 * last held, so that unchanged text mostly costs no lookup. ShowRecordPart must run before
 * CopyFieldsIntoParts, as it empties those parts. m_writing marks the assistant's own writes, and
 * m_salutationUntouched stops it once the user has edited the salutation.
 */
#include "lookup/AdressAssistent.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FieldRoles.h"
#include "foundation/Messages.h"
#include "lookup/AuskunftDaten.h"
#include "lookup/AuswahlListeDialog.h"
#include "lookup/directory/AuswahlLauf.h"
#include "lookup/directory/BlzDaten.h"
#include "lookup/directory/PlzDaten.h"
#include "platform/Windows1252.h"
#include "resources/texts/Directory.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <algorithm>

namespace {

// The record's fields that keep parts 2, 6 and 8 of each address group.
constexpr const char* kSystemFields[2][3] = {{"CTY_NR1", "CTY_PL1", "CTY_PP1"},
                                             {"CTY_NR2", "CTY_PL2", "CTY_PP2"}};
// Column k of kSystemFields belongs to entry k here; loading and storing both rely on the two
// having the same order.
constexpr int kKeptParts[3] = {AdressTeile::Nr, AdressTeile::PlzKnz, AdressTeile::PfKnz};

// Removes blanks at the end only; leading ones stay, which is why some callers trim the result
// once more.
QString TrimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A part that holds no value yet; it never reaches a field.
constexpr char16_t kUnknown[] = u"@";

// Runs between a lookup and the writing of its parts, so that a part the lookup left unfilled
// shows as empty and not as "@". Only an entry that is exactly the mark is cleared. It is a
// template because address and bank parts are different types.
template <typename Teile>
void ForgetUnknown(Teile& parts)
{
    for (QString& entry : parts.entries)
        if (entry == kUnknown)
            entry.clear();
}

bool Assisting()
{
    return ProgramSettings::Current().assistantActive;
}

// The letter salutation that the addressee forms (the last that names one wins) and the surname
// give, as leaving their fields composes it; empty when they give none.
QString DerivedSalutation(const QStringList& forms, const QString& surname)
{
    // The last form that says something decides: "Firma" followed by "Herrn" gives the form for a
    // man, as the HERR branch resets company. A form with both HERR and FRAU counts as HERR, and a
    // form with neither changes nothing unless it equals the company text.
    QString salutation;
    bool company = false;
    for (const QString& form : forms) {
        const QString upper = form.trimmed().toUpper();
        if (upper.contains(u"HERR") || upper.contains(u"FRAU")) {
            salutation =
                upper.contains(u"HERR") ? text::SalutationMr.Str() : text::SalutationMrs.Str();
            company = false;
        } else if (upper == text::AddresseeCompany.Str()) {
            company = true;
        }
    }
    // Tested before the surname, because the company salutation needs none.
    if (company)
        return text::SalutationCompany;
    if (salutation.isEmpty() || surname.isEmpty())
        return {};
    // With the surname "Meier" the result is the salutation text followed directly by "Meier,".
    return salutation + surname + u',';
}

} // namespace

// The document becomes the QObject parent, so the assistant lives as long as its document and is
// deleted with it.
AdressAssistent::AdressAssistent(FensterDoc& doc)
    : QObject(&doc)
    , m_doc(doc)
{
    doc.AddRecordPart(this);
    connect(&doc, &FensterDoc::RecordShown, this, &AdressAssistent::CopyFieldsIntoParts);
    // An edit of the salutation field by the user ends the automatic salutation for this record.
    // Without the m_writing test, a salutation the assistant writes itself could be taken for such
    // an edit.
    connect(&doc.View(), &FensterView::FieldEdited, this, [this](int index) {
        const auto& fields = m_doc.View().Fields();
        if (!m_writing && index >= 0 && index < int(fields.size()) && fields[size_t(index)].edit &&
            fields[size_t(index)].edit->Role() == role::Salutation)
            m_salutationUntouched = false;
    });
    doc.SetFieldCompleter([this](int index) { return Complete(index); });
}

void AdressAssistent::Install()
{
    // A second registration would give a document two assistants, both answering the same signals.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The pointer is not kept, since the constructor hands the object to the document as its
    // child.
    FensterDoc::AddFeature([](FensterDoc& doc) { new AdressAssistent(doc); });
}

// --- the record's share -------------------------------------------------------------------

void AdressAssistent::ShowRecordPart(AdressTabelle& table)
{
    // Only the three kept parts of each group come from the record here. The others start empty
    // and are filled from the fields by CopyFieldsIntoParts.
    for (int group = 0; group < 2; ++group) {
        AdressTeile& parts = m_parts[size_t(group)];
        parts = AdressTeile();
        for (int k = 0; k < 3; ++k) {
            // A table without this field leaves the part empty.
            if (const auto field = table.FieldIndex(QString::fromLatin1(kSystemFields[group][k])))
                parts[kKeptParts[k]] = cp1252::Decode(table.Record().Text(*field)).trimmed();
        }
        m_banks[size_t(group)] = BankTeile();
    }
    // Allows CopyFieldsIntoParts to read the fields again after a cleared form.
    m_cleared = false;
    m_salutationUntouched = true;
    // The state at the time of showing, against which DeriveFromRecord later tells what has
    // changed.
    m_anredeShown = AnredeIn(table);
}

// Group 0 goes before group 1; the result is null when the form has no salutation field in either.
EingabeFeld* AdressAssistent::SalutationField() const
{
    EingabeFeld* target = FirstField(0, role::Salutation);
    return target ? target : FirstField(1, role::Salutation);
}

// Reads the values from the table's record and not from the form, so two calls at different times
// can be compared. A field that the form or the table lacks counts as empty text.
AdressAssistent::AnredeStand AdressAssistent::AnredeIn(AdressTabelle& table) const
{
    const auto stored = [&](const EingabeFeld* field) {
        const auto index = field ? table.FieldIndex(field->FieldName()) : std::nullopt;
        return index ? cp1252::Decode(table.Record().Text(*index)).trimmed() : QString();
    };
    AnredeStand stand;
    // The forms are gathered in the order of the view's fields. That order matters, because
    // DerivedSalutation lets the last form win and DeriveFromRecord compares the lists entry by
    // entry.
    for (const FensterView::Field& f : m_doc.View().Fields()) {
        if (f.edit && f.edit->Group() <= 1 && f.edit->Role() == role::Addressee)
            stand.forms << stored(f.edit);
    }
    const EingabeFeld* surname = FirstField(0, role::Surname);
    stand.surname = stored(surname ? surname : FirstField(1, role::Surname));
    stand.salutation = stored(SalutationField());
    return stand;
}

// Composes the salutation anew when the record's addressee forms or surname differ from those
// shown. If the record was shown with "Frau" and "Meier" and now holds "Frau" and "Schulz", a
// salutation composed for Meier is replaced by one for Schulz. It does nothing once the user has
// edited the salutation or when the right to change is missing.
void AdressAssistent::DeriveFromRecord(AdressTabelle& table)
{
    EingabeFeld* target = SalutationField();
    if (!m_salutationUntouched || !m_anredeShown || !target ||
        !Session::Current().Has(Right::Change))
        return;
    const auto index = table.FieldIndex(target->FieldName());
    if (!index)
        return;
    const AnredeStand& shown = *m_anredeShown;
    const AnredeStand now = AnredeIn(table);
    // Nothing the salutation follows changed.
    if (now.forms == shown.forms && now.surname == shown.surname)
        return;
    // A salutation set by hand stays, unless this user's own fields composed a new one.
    const QString inForm = Shown(*target).trimmed();
    // A shown salutation that differs from the derived one was not composed from the shown names.
    // It is kept as long as the form still holds that same text.
    if (shown.salutation != DerivedSalutation(shown.forms, shown.surname) &&
        inForm == shown.salutation)
        return;
    // So does one the other user stored.
    if (now.salutation != shown.salutation && now.salutation != inForm)
        return;
    const QString salutation = DerivedSalutation(now.forms, now.surname);
    if (salutation.isEmpty() || salutation == now.salutation)
        return;
    // The length is cut after encoding, because the limit is applied to bytes. Windows-1252 uses
    // one byte for a character, so the cut cannot split one. The minimum keeps a shorter text from
    // being padded, and the maximum with 0 keeps a negative length from turning into a huge
    // unsigned size.
    std::string bytes = cp1252::Encode(salutation);
    bytes.resize(
        std::min(bytes.size(), size_t(std::max(0, table.Fields()[size_t(*index)].length))));
    if (table.Record().SetText(*index, bytes))
        return;
    // Decoded from the cut bytes, so that the form shows what was handed to the record and not the
    // longer text.
    WriteSalutation(cp1252::Decode(bytes));
}

void AdressAssistent::ClearRecordPart()
{
    // A new record starts in the country of the options; everything else is not known yet, so
    // that leaving a field still empty counts as a change of it.
    const ProgramSettings& settings = ProgramSettings::Current();
    // In criteria mode, or without the right to add, the country of the options is not preset and
    // stays unknown.
    const bool entering =
        m_doc.OperationMode() != FensterDoc::Mode::Criteria && Session::Current().Has(Right::Add);
    for (int group = 0; group < 2; ++group) {
        AdressTeile& parts = m_parts[size_t(group)];
        parts = AdressTeile();
        // First all entries get the mark, then the kept parts and GeName are emptied; the other
        // way round they would end up marked too. With the mark in place, an empty postal code
        // differs from "@", so leaving that field goes through CompletePostalCode once.
        for (QString& entry : parts.entries)
            entry = QString::fromUtf16(kUnknown);
        for (int kept : kKeptParts)
            parts[kept].clear();
        parts[AdressTeile::GeName].clear();
        if (entering) {
            parts[AdressTeile::LndLkz] = settings.countryCode.trimmed();
            parts[AdressTeile::LndLand] = settings.country.trimmed();
        }
        BankTeile& bank = m_banks[size_t(group)];
        bank = BankTeile();
        // Runs over the entries by number, so it depends on the order of the BankTeile entries
        // from Blz to Ort1.
        for (int entry = BankTeile::Blz; entry <= BankTeile::Ort1; ++entry)
            bank[entry] = QString::fromUtf16(kUnknown);
    }
    m_cleared = true;
    m_salutationUntouched = true;
    // A preset salutation follows whatever the new record gets.
    m_anredeShown = AnredeStand{};
}

bool AdressAssistent::StoreRecordPart(AdressTabelle& table)
{
    // The counterpart of ShowRecordPart, over the same names and parts. A field that the table
    // lacks is skipped.
    for (int group = 0; group < 2; ++group) {
        for (int k = 0; k < 3; ++k) {
            const auto field = table.FieldIndex(QString::fromLatin1(kSystemFields[group][k]));
            if (field)
                table.Record().SetText(*field,
                                       cp1252::Encode(m_parts[size_t(group)][kKeptParts[k]]));
        }
    }
    return true;
}

// Takes the shown texts as the known state, so that leaving an unchanged field later finds its
// text equal to the part. Where several fields of a group share a role, the last one in the view's
// order gives the part.
void AdressAssistent::CopyFieldsIntoParts()
{
    m_salutationUntouched = true;
    // A cleared form has nothing to give: its parts stay unknown.
    if (m_cleared)
        return;
    for (const FensterView::Field& f : m_doc.View().Fields()) {
        if (!f.edit || f.edit->Group() > 1)
            continue;
        const int group = f.edit->Group();
        const QString text = TrimmedRight(Shown(*f.edit));
        AdressTeile& parts = m_parts[size_t(group)];
        BankTeile& bank = m_banks[size_t(group)];
        switch (f.edit->Role()) {
        case role::CountryCode:
            parts[AdressTeile::LndLkz] = text;
            break;
        case role::Country:
            parts[AdressTeile::LndLand] = text;
            break;
        case role::Place:
            parts[AdressTeile::Ort1] = text;
            break;
        case role::Street:
            parts[AdressTeile::Str] = text;
            break;
        case role::HouseNumber:
            parts[AdressTeile::Hnr] = text;
            break;
        case role::PostBox:
            parts[AdressTeile::PfNr] = text;
            break;
        case role::PostalCode:
            parts[AdressTeile::PlzNeu] = text;
            break;
        case role::PostBoxCode:
            parts[AdressTeile::PlzPf] = text;
            break;
        case role::DialPrefix:
            parts[AdressTeile::LndVorw] = text;
            break;
        case role::AreaCode:
            parts[AdressTeile::Vorwahl] = text;
            break;
        case role::Bank:
            bank[BankTeile::Bank] = text;
            break;
        case role::BankCode:
            bank[BankTeile::Blz] = text;
            break;
        case role::BankPlace:
            bank[BankTeile::Ort1] = text;
            break;
        default:
            break;
        }
    }
}

// --- fields -------------------------------------------------------------------------------

std::vector<EingabeFeld*> AdressAssistent::Fields(int group, int role) const
{
    std::vector<EingabeFeld*> found;
    for (const FensterView::Field& f : m_doc.View().Fields()) {
        if (f.edit && f.edit->Role() == role && f.edit->Group() == group)
            found.push_back(f.edit);
    }
    // Keeps the view's order, so FirstField gives the first match in that order; with no match the
    // list is empty.
    return found;
}

EingabeFeld* AdressAssistent::FirstField(int group, int role) const
{
    const std::vector<EingabeFeld*> fields = Fields(group, role);
    return fields.empty() ? nullptr : fields.front();
}

// Where a field has a selector, the selector's text counts and not that of the edit field. The
// field's index is used unchecked as its position in the view's list.
QString AdressAssistent::Shown(const EingabeFeld& field) const
{
    const FensterView::Field& f = m_doc.View().Fields()[size_t(field.Index())];
    return f.selector ? f.selector->Text() : field.Text();
}

// Returns true only when the shown text really changed, and in that case also marks the field as
// changed. Equal text leaves the mark alone, so a lookup that confirms what is there does not make
// the record look edited.
bool AdressAssistent::SetField(EingabeFeld& field, const QString& value)
{
    const QString text = TrimmedRight(value);
    if (Shown(field) == text)
        return false;
    // Stays set until both controls have the text, since either may report the write as an edit.
    m_writing = true;
    field.SetText(text);
    if (AuswahlFeld* selector = m_doc.View().Fields()[size_t(field.Index())].selector)
        selector->SetText(text);
    field.SetChanged(true);
    m_writing = false;
    return true;
}

bool AdressAssistent::SetFields(int group, int role, const QString& value)
{
    bool changed = false;
    // SetField stands left of the || on purpose: it is called for every field. With changed in
    // front, the first changed field would keep the rest from being written.
    for (EingabeFeld* field : Fields(group, role))
        changed = SetField(*field, value) || changed;
    return changed;
}

void AdressAssistent::Refocus(EingabeFeld& field) const
{
    if (QWidget* control = m_doc.View().ShownControl(field.Index()))
        control->setFocus();
}

// Either the code or the name is enough: "d " with an empty name is German, and "CH" with an empty
// name is not, whatever the options say. The unknown mark is not empty, so it counts as a foreign
// country and the options are not asked.
bool AdressAssistent::German(int group) const
{
    const AdressTeile& parts = m_parts[size_t(group)];
    const QString code = parts[AdressTeile::LndLkz].trimmed().toUpper();
    const QString name = parts[AdressTeile::LndLand].trimmed().toUpper();
    // An address without any country is taken to be in the options' country.
    if (code.isEmpty() && name.isEmpty()) {
        const ProgramSettings& settings = ProgramSettings::Current();
        return settings.countryCode.trimmed().toUpper() == u"D" ||
               settings.country.trimmed().toUpper() == u"DEUTSCHLAND";
    }
    return code == u"D" || name == u"DEUTSCHLAND";
}

// --- leaving a field ----------------------------------------------------------------------

bool AdressAssistent::Complete(int index)
{
    const auto& all = m_doc.View().Fields();
    // An index outside the view's fields, or a field without an edit control, needs no completion
    // and is answered with true.
    if (index < 0 || index >= int(all.size()) || !all[size_t(index)].edit)
        return true;
    EingabeFeld& field = *all[size_t(index)].edit;
    const int group = field.Group();
    if (group > 1)
        return true;
    // The raw text is compared with the remembered one, so added blanks count as a change too; the
    // lookups get the trimmed text.
    const QString raw = Shown(field);
    const QString text = raw.trimmed();
    const AdressTeile& parts = m_parts[size_t(group)];
    const BankTeile& bank = m_banks[size_t(group)];
    const bool mayChange = Session::Current().Has(Right::Change);
    // Ends the visit without a lookup: the present text becomes the field's stored text.
    const auto keep = [&] {
        field.StoreText();
        return true;
    };
    // These two roles are dealt with before the right is tested, because the salutation methods
    // test it themselves.
    switch (field.Role()) {
    case role::Surname:
        SalutationFromSurname(text);
        return keep();
    case role::Addressee:
        SalutationFromAddresseeForm(text);
        return keep();
    default:
        break;
    }
    if (!mayChange)
        return keep();
    switch (field.Role()) {
    // The two country fields compare with the field's stored text, which CompleteCountry renews
    // after a search, while the cases below compare with the parts.
    case role::CountryCode:
        return raw != field.StoredText() ? CompleteCountry(group, true, text) : keep();
    case role::Country:
        return raw != field.StoredText() ? CompleteCountry(group, false, text) : keep();
    // An empty PlzKnz means that no lookup has settled the postal code yet, so place, street and
    // house number are looked up even when their text is unchanged. The "M" set after a failed
    // lookup is not empty and ends this repetition.
    case role::Place:
        return raw != parts[AdressTeile::Ort1] || parts[AdressTeile::PlzKnz].isEmpty()
                   ? CompletePlace(group, text)
                   : keep();
    case role::Street:
        return raw != parts[AdressTeile::Str] || parts[AdressTeile::PlzKnz].isEmpty()
                   ? CompleteStreet(group, text)
                   : keep();
    case role::HouseNumber:
        return raw != parts[AdressTeile::Hnr] || parts[AdressTeile::PlzKnz].isEmpty()
                   ? CompleteHouseNumber(group, text)
                   : keep();
    case role::PostBox:
        return raw != parts[AdressTeile::PfNr] || parts[AdressTeile::PlzKnz].isEmpty()
                   ? CompletePostBox(group, text)
                   : keep();
    // From here on only the text decides: with "10115" remembered, leaving the field with "10115"
    // asks nothing, while "10117" starts CompletePostalCode.
    case role::PostalCode:
        return raw != parts[AdressTeile::PlzNeu] ? CompletePostalCode(group, text) : keep();
    case role::PostBoxCode:
        return raw != parts[AdressTeile::PlzPf] ? CompletePostBoxPostalCode(group, text) : keep();
    case role::AreaCode:
        return raw != parts[AdressTeile::Vorwahl] ? CompleteAreaCode(group, text) : keep();
    case role::Bank:
        return raw != bank[BankTeile::Bank] ? CompleteBank(group, role::Bank, text) : keep();
    case role::BankCode:
        return raw != bank[BankTeile::Blz] ? CompleteBank(group, role::BankCode, text) : keep();
    case role::BankPlace:
        return raw != bank[BankTeile::Ort1] ? CompleteBank(group, role::BankPlace, text) : keep();
    default:
        return keep();
    }
}

// --- salutation ---------------------------------------------------------------------------

void AdressAssistent::WriteSalutation(const QString& salutation)
{
    EingabeFeld* target = FirstField(0, role::Salutation);
    if (!target)
        target = FirstField(1, role::Salutation);
    if (!target)
        return;
    // Written under m_writing, so m_salutationUntouched stays true and a later change of the
    // surname can compose the salutation again.
    m_writing = true;
    target->SetText(salutation);
    if (AuswahlFeld* selector = m_doc.View().Fields()[size_t(target->Index())].selector) {
        selector->SetText(salutation);
        selector->StoreText();
    }
    target->SetChanged(true);
    m_writing = false;
}

// Goes through the addressee fields of the whole form, and the last one with HERR or FRAU wins. If
// none has either, the present salutation stays; a company form is passed over, as its salutation
// contains no surname.
void AdressAssistent::SalutationFromSurname(const QString& surname)
{
    if (!m_salutationUntouched || !Session::Current().Has(Right::Change) || surname.isEmpty())
        return;
    QString salutation;
    for (const FensterView::Field& f : m_doc.View().Fields()) {
        if (!f.edit || f.edit->Role() != role::Addressee)
            continue;
        const QString form = Shown(*f.edit).trimmed().toUpper();
        if (form.contains(u"HERR"))
            salutation = text::SalutationMr;
        else if (form.contains(u"FRAU"))
            salutation = text::SalutationMrs;
    }
    if (!salutation.isEmpty())
        WriteSalutation(salutation + surname + u',');
}

// Here only the form just left counts, not the form's other addressee fields.
void AdressAssistent::SalutationFromAddresseeForm(const QString& form)
{
    if (!m_salutationUntouched || !Session::Current().Has(Right::Change))
        return;
    const QString upper = form.toUpper();
    if (upper.contains(u"HERR") || upper.contains(u"FRAU")) {
        const EingabeFeld* surnameField = FirstField(0, role::Surname);
        if (!surnameField)
            surnameField = FirstField(1, role::Surname);
        const QString surname =
            surnameField ? TrimmedRight(Shown(*surnameField)).trimmed() : QString();
        // Without a surname nothing is written yet; leaving the surname field later composes the
        // salutation through SalutationFromSurname.
        if (!surname.isEmpty())
            WriteSalutation(
                (upper.contains(u"HERR") ? text::SalutationMr.Str() : text::SalutationMrs.Str()) +
                surname + u',');
    } else if (upper == text::AddresseeCompany.Str()) {
        // The company form must match as a whole, while HERR and FRAU may stand anywhere in the
        // text, as in "Herrn".
        WriteSalutation(text::SalutationCompany);
    }
}

// --- directory completions ----------------------------------------------------------------

bool AdressAssistent::CompleteCountry(int group, bool byCode, const QString& text)
{
    // These early ends leave the stored text as it was, so the country is tried again the next
    // time the field is left.
    if (!Assisting() || !auskunft::CountriesUsable())
        return true;
    PlzDaten plz;
    if (!plz.CountriesReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    AdressTeile& parts = m_parts[size_t(group)];
    // Codes are searched in capitals, names as they were typed.
    const bool found = byCode ? plz.FindCountryByCode(ask, parts, text.toUpper())
                              : plz.FindCountryByName(ask, parts, text);
    ForgetUnknown(parts);
    // Code, name and dial prefix belong to one country and are updated together, whichever of the
    // first two was left.
    const std::pair<int, int> roles[] = {{role::CountryCode, AdressTeile::LndLkz},
                                         {role::Country, AdressTeile::LndLand},
                                         {role::DialPrefix, AdressTeile::LndVorw}};
    // The direction depends on the result: a country that was found goes from the parts into the
    // fields, otherwise the fields go back into the parts. German then judges by what the form
    // shows and not by remains of the failed search.
    for (const auto& [r, entry] : roles) {
        if (found)
            SetFields(group, r, parts[entry]);
        else if (EingabeFeld* field = FirstField(group, r))
            parts[entry] = TrimmedRight(Shown(*field));
        // The shown texts become the stored ones in both cases, so the same entry is not searched
        // for again.
        for (EingabeFeld* field : Fields(group, r))
            field->StoreText();
    }
    return found;
}

bool AdressAssistent::CompletePlace(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    if (text.isEmpty()) {
        // No place was known before, so nothing depends on it and no question is needed.
        if (parts[AdressTeile::Ort1].isEmpty() || parts[AdressTeile::Ort1] == kUnknown)
            return true;
        if (ShowMessageById(text::DeletePlaceQuestion, Buttons::OkCancel, Icon::Question) ==
            Answer::Ok) {
            // These values belonged to the deleted place and would be wrong for another.
            for (int r : {role::Street, role::HouseNumber, role::PostBox, role::PostalCode,
                          role::PostBoxCode, role::AreaCode})
                SetFields(group, r, QString());
            // Clears by number from Nr to PfNr and so depends on the order of the entries. The
            // marks below are set afterwards so that this loop cannot wipe them.
            for (int entry = AdressTeile::Nr; entry <= AdressTeile::PfNr; ++entry)
                parts[entry].clear();
            // The field is now empty and differs from "@", so leaving it again comes back here,
            // where the test for the unknown mark returns true without asking a second time.
            parts[AdressTeile::Ort1] = QString::fromUtf16(kUnknown);
            parts[AdressTeile::Vorwahl] = QString::fromUtf16(kUnknown);
            if (EingabeFeld* place = FirstField(group, role::Place))
                Refocus(*place);
        } else if (EingabeFeld* place = FirstField(group, role::Place)) {
            // The user declined, so the remembered place returns to the field and the dependent
            // fields keep their values.
            m_writing = true;
            place->SetText(parts[AdressTeile::Ort1]);
            m_writing = false;
        }
        return false;
    }
    // The postal directory is asked for German addresses only; others are accepted as typed.
    if (!Assisting() || !German(group) || !auskunft::PostalUsable())
        return true;
    PlzDaten plz;
    if (!plz.IsReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    const bool found = plz.FindCity(ask, parts, text);
    ForgetUnknown(parts);
    if (!found) {
        parts[AdressTeile::PlzKnz] = QStringLiteral("M");
        return false;
    }
    SetFields(group, role::Place, parts[AdressTeile::Ort1]);
    SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
    SetFields(group, role::PostBoxCode, parts[AdressTeile::PlzPf]);
    SetFields(group, role::AreaCode, parts[AdressTeile::Vorwahl]);
    // The new place brought no post box code. If a post box is already entered, its number is
    // looked up for this place.
    if (parts[AdressTeile::PlzPf].isEmpty()) {
        for (EingabeFeld* box : Fields(group, role::PostBox)) {
            if (!Shown(*box).trimmed().isEmpty()) {
                // Closed first, because CompletePostBox works with a PlzDaten object of its own.
                plz.Close();
                CompletePostBox(group, Shown(*box).trimmed());
                // One filled field is enough, as CompletePostBox writes its result to all fields
                // of the group with that role.
                break;
            }
        }
    }
    return true;
}

bool AdressAssistent::CompleteStreet(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    // A copy, not a reference: FindStreet may change the mark in the parts, and the branches after
    // it need the one from before.
    const QString kind = parts[AdressTeile::PlzKnz];
    if (text.isEmpty()) {
        parts[AdressTeile::Str].clear();
        parts[AdressTeile::Hnr].clear();
        // With "S" or "H" the postal code hangs on the street, so it goes when the street goes.
        // With "O" the code belongs to the place and stays.
        if (kind == u"S" || kind == u"H") {
            SetFields(group, role::PostalCode, QString());
            parts[AdressTeile::PlzKnz].clear();
            parts[AdressTeile::PlzNeu].clear();
        }
        SetFields(group, role::HouseNumber, QString());
        return true;
    }
    if (!Assisting() || !German(group) || !auskunft::PostalUsable())
        return true;
    if (kind == u"O") {
        // The place has one postal code: the street cannot change it.
        parts[AdressTeile::Str] = text;
        return true;
    }
    // A street can only be looked up within a place.
    const EingabeFeld* place = FirstField(group, role::Place);
    if (!place || TrimmedRight(Shown(*place)).isEmpty())
        return true;
    PlzDaten plz;
    if (!plz.IsReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    const bool found = plz.FindStreet(ask, parts, text);
    ForgetUnknown(parts);
    if (found) {
        SetFields(group, role::Street, parts[AdressTeile::Str]);
        SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
    } else {
        // The old code was that of the former street, so it is removed from both the part and the
        // fields before anything else is tried.
        if (kind == u"S" || kind == u"H") {
            parts[AdressTeile::PlzKnz].clear();
            parts[AdressTeile::PlzNeu].clear();
            SetFields(group, role::PostalCode, QString());
        }
        // A large recipient's code is not that of another street: the place's own one returns.
        if (kind == u"G" && plz.FindCity(ask, parts, TrimmedRight(Shown(*place)))) {
            SetFields(group, role::Place, parts[AdressTeile::Ort1]);
            SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
            SetFields(group, role::AreaCode, parts[AdressTeile::Vorwahl]);
        } else {
            parts[AdressTeile::PlzKnz] = QStringLiteral("M");
        }
        // The typed street is remembered although it was not found, so the next visit compares
        // with it.
        parts[AdressTeile::Str] = text;
    }
    return found;
}

bool AdressAssistent::CompleteHouseNumber(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    if (!Assisting() || !German(group) || !auskunft::PostalUsable())
        return true;
    // With an empty Nr the number is only remembered and no directory is asked.
    if (parts[AdressTeile::Nr].isEmpty()) {
        parts[AdressTeile::Hnr] = text;
        return true;
    }
    if (text.isEmpty()) {
        // Only "H" makes the postal code depend on the house number; with "S" the code stays valid
        // without one.
        if (parts[AdressTeile::PlzKnz] == u"H") {
            parts[AdressTeile::PlzKnz].clear();
            parts[AdressTeile::PlzNeu].clear();
            SetFields(group, role::PostalCode, QString());
        }
        parts[AdressTeile::Hnr] = text;
        return true;
    }
    const EingabeFeld* place = FirstField(group, role::Place);
    const EingabeFeld* street = FirstField(group, role::Street);
    const QString streetText = street ? TrimmedRight(Shown(*street)).trimmed() : QString();
    if (place && !TrimmedRight(Shown(*place)).isEmpty() && !streetText.isEmpty()) {
        PlzDaten plz;
        if (plz.IsReady()) {
            DialogRueckfrage ask(&m_doc.View());
            const bool found = plz.FindStreetPlz(ask, parts, streetText, text);
            ForgetUnknown(parts);
            if (found) {
                SetFields(group, role::HouseNumber, parts[AdressTeile::Hnr]);
                SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
            } else {
                parts[AdressTeile::PlzKnz] = QStringLiteral("M");
            }
        }
    }
    // Remembered with or without a hit. The method returns true throughout, so an unknown house
    // number does not count as a failed completion, unlike an unknown street.
    parts[AdressTeile::Hnr] = text;
    return true;
}

bool AdressAssistent::CompletePostBox(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    if (text.isEmpty()) {
        // With "P" the code was found through the box number and is dropped with it; under another
        // mark it stays.
        if (parts[AdressTeile::PfKnz] == u"P") {
            parts[AdressTeile::PfKnz].clear();
            parts[AdressTeile::PlzPf].clear();
            SetFields(group, role::PostBoxCode, QString());
        }
        parts[AdressTeile::PfNr].clear();
        return true;
    }
    // Checked ahead of the other conditions, so it applies to foreign addresses and with the
    // assistant switched off as well.
    if (!auswahl::Digits(text)) {
        ShowMessageById(text::InvalidPostBox);
        if (EingabeFeld* box = FirstField(group, role::PostBox))
            Refocus(*box);
        return false;
    }
    const EingabeFeld* place = FirstField(group, role::Place);
    if (Assisting() && German(group) && auskunft::PostalUsable() && place &&
        !TrimmedRight(Shown(*place)).isEmpty()) {
        PlzDaten plz;
        if (plz.IsReady()) {
            DialogRueckfrage ask(&m_doc.View());
            const bool found = plz.FindCityPostBoxPlz(ask, parts, text);
            ForgetUnknown(parts);
            if (found) {
                SetFields(group, role::PostBox, parts[AdressTeile::PfNr]);
                SetFields(group, role::PostBoxCode, parts[AdressTeile::PlzPf]);
            } else {
                parts[AdressTeile::PfKnz] = QStringLiteral("M");
            }
        }
    }
    parts[AdressTeile::PfNr] = text;
    return true;
}

// Called by CompletePostalCode when its result changed the place, with the directory that is
// already open.
void AdressAssistent::PostBoxOfNewPlace(PlzDaten& plz, int group)
{
    AdressTeile& parts = m_parts[size_t(group)];
    const EingabeFeld* place = FirstField(group, role::Place);
    if (!place || TrimmedRight(Shown(*place)).isEmpty())
        return;
    // The old post box code belongs to the former place, so it goes before the new search; if that
    // finds nothing, the field stays empty.
    parts[AdressTeile::PfKnz].clear();
    parts[AdressTeile::PlzPf].clear();
    SetFields(group, role::PostBoxCode, QString());
    const EingabeFeld* box = FirstField(group, role::PostBox);
    DialogRueckfrage ask(&m_doc.View());
    const bool found = plz.FindCityPostBoxPlz(ask, parts, box ? Shown(*box) : QString());
    ForgetUnknown(parts);
    if (found) {
        if (EingabeFeld* code = FirstField(group, role::PostBoxCode)) {
            m_writing = true;
            code->SetText(parts[AdressTeile::PlzPf]);
            code->SetChanged(true);
            m_writing = false;
        }
    } else {
        parts[AdressTeile::PfKnz] = QStringLiteral("M");
    }
}

// The part both postal code fields have in common. A value means that the visit is finished and is
// the answer to return; nullopt tells the caller to go on with the lookup. code, mark and codeRole
// name the part, its mark and the field to go back to.
std::optional<bool> AdressAssistent::BeginPostalCode(int group, const QString& text, int code,
                                                     int mark, int codeRole)
{
    AdressTeile& parts = m_parts[size_t(group)];
    if (!Assisting() || !German(group))
        return true;
    // An emptied code also loses its mark. For PlzKnz this makes the next visit to the place,
    // street or house number look the code up again.
    if (text.isEmpty()) {
        parts[code] = text;
        parts[mark].clear();
        return true;
    }
    // "1011" has four digits, so it brings the message and false; "10115" passes. The check comes
    // before the directory test, so it works without a directory too.
    if (text.size() != 5 || !auswahl::Digits(text)) {
        ShowMessageById(text::InvalidPostalCode);
        if (EingabeFeld* field = FirstField(group, codeRole))
            Refocus(*field);
        return false;
    }
    if (!auskunft::PostalUsable())
        return true;
    return std::nullopt;
}

bool AdressAssistent::CompletePostalCode(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    // The condition asks whether there is an answer, not what it is, so a finished visit with
    // false returns here as well.
    if (const auto done = BeginPostalCode(group, text, AdressTeile::PlzNeu, AdressTeile::PlzKnz,
                                          role::PostalCode))
        return *done;
    PlzDaten plz;
    if (!plz.IsReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    int result = plz.FindPlz(ask, parts, text);
    ForgetUnknown(parts);
    // 0 means no hit. 9 is not a hit yet either: it sends the code to the search for large
    // recipients below, which must itself answer 9 to count.
    bool found = result != 0 && result != 9;
    if (result == 9) {
        found = plz.FindLargeRecipientPlz(ask, parts, text) == 9;
        ForgetUnknown(parts);
        if (found)
            TakeLargeRecipientName(parts[AdressTeile::GeName]);
    }
    bool placeChanged = false;
    if (found) {
        // Remembered for the end: only a new place makes the post box code outdated.
        placeChanged = SetFields(group, role::Place, parts[AdressTeile::Ort1]);
        SetFields(group, role::Street, parts[AdressTeile::Str]);
        SetFields(group, role::HouseNumber, parts[AdressTeile::Hnr]);
        SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
        SetFields(group, role::AreaCode, parts[AdressTeile::Vorwahl]);
        // On to what is still to be typed.
        const int next = result == 1 ? role::Street : result == 2 ? role::HouseNumber : 0;
        if (EingabeFeld* field = next ? FirstField(group, next) : nullptr)
            Refocus(*field);
    } else {
        parts[AdressTeile::PlzKnz] = QStringLiteral("M");
    }
    // The typed code becomes the remembered one even after a failed search, so the same code is
    // not searched for again on the next visit.
    parts[AdressTeile::PlzNeu] = text;
    if (placeChanged)
        PostBoxOfNewPlace(plz, group);
    return true;
}

// Breaks the name between words into two lines. "Stadtwerke Musterstadt GmbH" with widths 22 and
// 10 gives "Stadtwerke Musterstadt", as 10 + 1 + 11 is exactly 22, and "GmbH". A single word
// longer than the width is cut, and words that fit on neither line are dropped.
std::pair<QString, QString> AdressAssistent::SplitName(const QString& name, int firstWidth,
                                                       int secondWidth)
{
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    // Shared by both calls of line, so the second goes on where the first stopped; the first line
    // must therefore be taken first.
    qsizetype next = 0;
    const auto line = [&](int width) {
        QString taken;
        for (; next < words.size(); ++next) {
            const QString& word = words[next];
            if (!taken.isEmpty() && taken.size() + 1 + word.size() > width)
                break;
            taken += (taken.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        return taken.left(width);
    };
    QString first = line(firstWidth);
    QString second = secondWidth > 0 ? line(secondWidth) : QString();
    return {first, second};
}

// The length of the table's field, or 0 when the table has none of that name; for the second name
// field 0 makes SplitName leave the second line empty. The document must have a table at this
// point.
int AdressAssistent::Width(const EingabeFeld& field) const
{
    const auto index = m_doc.Table()->FieldIndex(field.FieldName());
    return index ? m_doc.Table()->Fields()[size_t(*index)].length : 0;
}

void AdressAssistent::TakeLargeRecipientName(const QString& name)
{
    // Only the name fields on the card in view are considered, so the question concerns fields the
    // user can see there.
    const int card = m_doc.View().CurrentCard();
    EingabeFeld* second = nullptr;
    std::vector<EingabeFeld*> firsts;
    for (const FensterView::Field& f : m_doc.View().Fields()) {
        if (!f.edit || f.edit->Card() != card)
            continue;
        if (f.edit->Role() == role::Name1)
            firsts.push_back(f.edit);
        else if (f.edit->Role() == role::Name2 && !second)
            second = f.edit;
    }
    // Asks for one first-name field after the other: Cancel moves on to the next, OK fills that
    // field and ends the search. The line break is worked out again each time, since the fields
    // may differ in width.
    for (EingabeFeld* first : firsts) {
        const auto [line1, line2] = SplitName(name, Width(*first), second ? Width(*second) : 0);
        // A name field that holds the recipient already is not asked about again.
        if (TrimmedRight(Shown(*first)) == line1)
            return;
        if (ShowMessageById(text::LargeRecipientAsCompany, Buttons::OkCancel, Icon::Question) !=
            Answer::Ok)
            continue;
        SetField(*first, line1);
        first->StoreText();
        if (second) {
            SetField(*second, line2);
            second->StoreText();
        }
        return;
    }
}

bool AdressAssistent::CompletePostBoxPostalCode(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    if (const auto done =
            BeginPostalCode(group, text, AdressTeile::PlzPf, AdressTeile::PfKnz, role::PostBoxCode))
        return *done;
    PlzDaten plz;
    if (!plz.IsReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    bool placeChanged = false;
    const int result = plz.FindPostBoxPlz(ask, parts, text);
    ForgetUnknown(parts);
    // Here 9 means that nothing was found, unlike in CompletePostalCode, where it leads to a
    // second search.
    if (result == 9) {
        parts[AdressTeile::PfKnz] = QStringLiteral("M");
    } else {
        placeChanged = SetFields(group, role::Place, parts[AdressTeile::Ort1]);
        SetFields(group, role::PostBox, parts[AdressTeile::PfNr]);
        SetFields(group, role::PostBoxCode, parts[AdressTeile::PlzPf]);
    }
    // Put back after the lookup, so that the part holds what the user typed.
    parts[AdressTeile::PlzPf] = text;
    const EingabeFeld* place = FirstField(group, role::Place);
    // A new place makes the old postal code and area code outdated, so both are fetched for it.
    // The post box code fields are not written again and keep the code just entered.
    if (placeChanged && place && !TrimmedRight(Shown(*place)).isEmpty()) {
        const bool found = plz.FindCity(ask, parts, TrimmedRight(Shown(*place)));
        ForgetUnknown(parts);
        if (found) {
            SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
            SetFields(group, role::AreaCode, parts[AdressTeile::Vorwahl]);
        } else {
            parts[AdressTeile::PlzKnz] = QStringLiteral("M");
        }
    }
    return true;
}

// Finds the place from the area code and fills in the place and both postal codes. A code that is
// not found is accepted as typed and returns true; only the mark "M" records the miss.
bool AdressAssistent::CompleteAreaCode(int group, const QString& text)
{
    AdressTeile& parts = m_parts[size_t(group)];
    if (!Assisting() || text.isEmpty() || !German(group) || !auskunft::PostalUsable())
        return true;
    PlzDaten plz;
    if (!plz.IsReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    const bool found = plz.FindAreaCode(ask, parts, text);
    ForgetUnknown(parts);
    if (found) {
        SetFields(group, role::Place, parts[AdressTeile::Ort1]);
        SetFields(group, role::PostalCode, parts[AdressTeile::PlzNeu]);
        SetFields(group, role::PostBoxCode, parts[AdressTeile::PlzPf]);
    } else {
        parts[AdressTeile::PlzKnz] = QStringLiteral("M");
    }
    parts[AdressTeile::Vorwahl] = text;
    return true;
}

bool AdressAssistent::CompleteBank(int group, int role, const QString& text)
{
    BankTeile& bank = m_banks[size_t(group)];
    if (text.isEmpty()) {
        // Emptying the bank's name gives up the whole bank, so code and place go too. Emptying the
        // code or the place clears just that one part.
        if (role == role::Bank) {
            bank = BankTeile();
            SetFields(group, role::BankCode, QString());
            SetFields(group, role::BankPlace, QString());
        } else {
            bank[role == role::BankCode ? BankTeile::Blz : BankTeile::Ort1].clear();
        }
        return true;
    }
    if (!Assisting() || !German(group))
        return true;
    // A bank code needs exactly eight digits: "1234567" has seven, so the message appears, the
    // focus goes back and the result is false. Names and places skip this check.
    if (role == role::BankCode && (text.size() != 8 || !auswahl::Digits(text))) {
        ShowMessageById(text::InvalidBankCode);
        if (EingabeFeld* code = FirstField(group, role::BankCode))
            Refocus(*code);
        return false;
    }
    if (!auskunft::BanksUsable())
        return true;
    BlzDaten blz;
    if (!blz.IsReady())
        return true;
    DialogRueckfrage ask(&m_doc.View());
    // The parameter and the namespace are both called role; in front of :: the compiler looks only
    // for the namespace, so role::Bank is the constant while the plain role is the field just
    // left.
    const bool found = role == role::Bank       ? blz.FindBankName(ask, bank, text)
                       : role == role::BankCode ? blz.FindBankCode(ask, bank, text)
                                                : blz.FindBankCity(ask, bank, text);
    ForgetUnknown(bank);
    // A hit writes all three fields, including the one just left, which gets the directory's
    // spelling. Without a hit the fields stay as typed and the caller gets false.
    if (found) {
        SetFields(group, role::Bank, bank[BankTeile::Bank]);
        SetFields(group, role::BankCode, bank[BankTeile::Blz]);
        SetFields(group, role::BankPlace, bank[BankTeile::Ort1]);
    }
    return found;
}
