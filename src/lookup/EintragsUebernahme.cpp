/*
 * Stores lookup entries as new records of an address file by working its open form: each entry
 * becomes texts by field role, Fill puts them into the form, and the form's own save command
 * stores the record. All refusals come before the table is locked and the first record is begun.
 * The lock then spans the whole run and is given up before the closing report. A record that
 * cannot be begun or stored ends the run, but those stored before it remain. AdoptionTarget
 * chooses among the address windows already open.
 */
#include "lookup/EintragsUebernahme.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/NameFieldMissing.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FieldRoles.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Directory.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Table.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <map>

namespace {

QString TrimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The texts an entry gives the roles of a form.
std::map<int, QString> RoleTexts(const Teilnehmer& entry, bool areaCodeField)
{
    const QString name = TrimmedRight(entry.name);
    const QString first = TrimmedRight(entry.firstName);
    QString title = TrimmedRight(entry.title);
    // Removes the first occurrence of each marker with its two characters, so "Dr.$M" becomes
    // "Dr.".
    for (const char16_t* marker : {u"$L", u"$M", u"$R"}) {
        const qsizetype at = title.indexOf(QString::fromUtf16(marker));
        if (at >= 0)
            title.remove(at, 2);
    }
    const ProgramSettings& settings = ProgramSettings::Current();
    // The entry "Muster" with first name "Anna" gives "Anna Muster" for Name1 and "Muster" for
    // Surname. Without a first name, Name1 is "Muster" and Surname stays empty. Country and
    // country code come from the program settings, not from the entry.
    std::map<int, QString> texts = {
        {role::Name1, first.isEmpty() ? name : first + u' ' + name},
        {role::Name2, TrimmedRight(entry.name2)},
        {role::Surname, first.isEmpty() ? QString() : name},
        {role::FirstName, first},
        {7, title},
        {8, TrimmedRight(entry.profession)},
        {role::CountryCode, settings.countryCode},
        {role::Country, settings.country},
        {role::Place, TrimmedRight(entry.place)},
        {role::Street, TrimmedRight(entry.street)},
        {role::HouseNumber, TrimmedRight(entry.houseNumber)},
        {role::PostalCode, TrimmedRight(entry.postalCode)},
        {role::AreaCode, TrimmedRight(entry.areaCode)},
    };
    const QString number = TrimmedRight(entry.phone);
    const QString area = TrimmedRight(entry.areaCode);
    // The area code goes in front of the number only when the form has no field of its own for it:
    // 089 and 12345 give "(089) 12345" there, and plain "12345" otherwise.
    const QString dialled = number.isEmpty() || areaCodeField || area.isEmpty()
                                ? number
                                : u'(' + area + QStringLiteral(") ") + number;
    // Exactly one of the three number roles is set. Fax is tested first, so a kind that contains
    // both words counts as fax, and a mobile number never gets the area code in front.
    if (entry.kind.contains(u"Fax"))
        texts[role::Fax] = dialled;
    else if (entry.kind.contains(u"Handy"))
        texts[role::Mobile] = number;
    else
        texts[role::Phone] = dialled;
    return texts;
}

bool HasRole(const FensterDoc& doc, int role)
{
    for (const FensterView::Field& f : doc.View().Fields()) {
        if (f.edit && f.edit->Role() == role)
            return true;
    }
    return false;
}

void Fill(FensterDoc& doc, const std::map<int, QString>& texts)
{
    for (const FensterView::Field& f : doc.View().Fields()) {
        // Read-only fields are passed over, and so are roles without a text, so whatever the new
        // form already shows in them is kept.
        if (!f.edit || f.edit->IsReadOnly())
            continue;
        const auto text = texts.find(f.edit->Role());
        if (text == texts.end() || text->second.isEmpty())
            continue;
        f.edit->SetText(text->second);
        // A field with a selection list shows its value in two controls, and both have to carry
        // the same text.
        if (f.selector)
            f.selector->SetText(text->second);
        f.edit->SetChanged(true);
    }
}

// The whole address file stays locked from the first record taken over to the last: the next
// numbers are those of this run, and no other user's record comes between its records.
class Haltesperre
{
public:
    // HoldAll returns true when the lock was not obtained, hence the negation. The caller has to
    // ask Held before it stores anything.
    explicit Haltesperre(dbase::Table& table)
        : m_table(table)
        , m_held(!table.HoldAll())
    {}
    // A copy would release the same lock a second time.
    Haltesperre(const Haltesperre&) = delete;
    Haltesperre& operator=(const Haltesperre&) = delete;
    ~Haltesperre() { Release(); }
    bool Held() const { return m_held; }
    void Release()
    {
        // May be called more than once: the flag lets only the first call release the lock, so the
        // destructor does nothing after an explicit Release.
        if (m_held)
            m_table.ReleaseHold();
        m_held = false;
    }

private:
    dbase::Table& m_table;
    bool m_held;
};

} // namespace

bool AdoptLookupEntries(FensterDoc& doc, const std::vector<Teilnehmer>& entries, bool ask)
{
    if (entries.empty())
        return false;
    if (!Session::Current().Has(Right::Add)) {
        ShowMessageById(text::NotAllowedToAdd);
        return false;
    }
    // A record being edited would lose its input to the new one, and in criteria mode the form
    // holds search terms instead of a record.
    if (doc.EditState() == FensterDoc::State::Edit ||
        doc.OperationMode() == FensterDoc::Mode::Criteria) {
        ShowMessageById(text::NotAllowedToChangeTyped);
        return false;
    }
    if (doc.RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return false;
    }
    // Room for all entries is asked before the first is stored, not found missing halfway.
    if (!CheckRoomForRecord({.path = doc.Path(), .kept = text::FileNotChanged},
                            qint64(entries.size()) * doc.Table()->Table().RecordLength()))
        return false;
    // A single entry is taken over without a question, even when ask is set.
    if (ask && entries.size() > 1 &&
        ShowMessageText(text::PasteCountStart.Str() + GroupedNumber(entries.size()) +
                            text::AdoptCountEnd.Str(),
                        Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    // Either name field is enough; without both, the records would be stored with no name at all.
    if (!HasRole(doc, role::Name1) && !HasRole(doc, role::Surname)) {
        ReportNoNameField(doc);
        return false;
    }
    Haltesperre hold(doc.Table()->Table());
    if (!hold.Held()) {
        ShowMessageById(text::TableLockFailed);
        return false;
    }
    // Remembered before the loop, because each new record moves the window away from it. Zero
    // means that no record was shown.
    const int before = doc.CurrentNumber();
    const bool areaCodeField = HasRole(doc, role::AreaCode);
    const std::vector<DublettenEintrag> definition = DuplicateDefinition(doc.Mask());
    const ProgramSettings& settings = ProgramSettings::Current();
    int taken = 0;
    int ignored = 0;
    int first = 0;
    bool stopped = false;
    for (const Teilnehmer& entry : entries) {
        doc.OnNewRecord();
        // The mode tells whether the new record was really begun. If it was not, Fill would write
        // into whatever record the form shows.
        if (doc.OperationMode() != FensterDoc::Mode::New) {
            stopped = true;
            break;
        }
        Fill(doc, RoleTexts(entry, areaCodeField));
        // An entry that the file holds already is left out without a question.
        if (settings.duplicateCheck && !definition.empty()) {
            AdressTabelle& table = *doc.Table();
            // The record buffer is blanked first, so that the comparison sees only what the form
            // puts into it. If the form cannot be stored there, no search is made and the entry
            // goes on to the normal save.
            table.Record().Blank();
            std::vector<std::uint32_t> duplicates;
            if (doc.StoreFormInRecord()) {
                // A copy: the search moves the table, and with it its buffer.
                const dbase::RecordBuffer record = table.Record();
                FindDuplicates(table.Table(), record, definition, 0, settings.duplicateCheckEmpty,
                               duplicates);
            }
            if (!duplicates.empty()) {
                // Discards the filled form, so that the next entry can begin a new record.
                doc.OnRevertRecord();
                ++ignored;
                continue;
            }
        }
        doc.OnSaveRecord();
        // The form still being in edit state is the sign that the save did not go through.
        if (doc.EditState() == FensterDoc::State::Edit) {
            // Not stored: what was taken so far stays, the rest is not tried.
            doc.OnRevertRecord();
            stopped = true;
            break;
        }
        // Zero serves as "none yet", so only the first stored record sets the number to return to.
        if (first == 0)
            first = doc.CurrentNumber();
        ++taken;
    }
    // Released before the message box, which would otherwise keep the file locked for other users
    // until it is answered.
    hold.Release();
    // The report is put together from sentences. With three records stored and one duplicate left
    // out, it says that the import is done, then the count of three, then on a new line the single
    // duplicate.
    QString report = stopped ? text::ActionCancelled.Str() : text::ImportDone.Str();
    if (taken == 0)
        report += text::NoRecordImported.Str();
    else if (taken == 1)
        report += text::OneRecordImported.Str();
    else
        report += WithCount(text::RecordsImported, taken);
    if (ignored == 1)
        report += u'\n' + text::OneDuplicateSkipped.Str();
    else if (ignored > 1)
        report += u'\n' + WithCount(text::DuplicatesSkipped, ignored);
    ShowMessageText(JoinedSentences(report), Buttons::Ok, Icon::Information);
    // The first record taken over is shown, or the window stays where it was; a file that was
    // empty shows its first record.
    if (first != 0 && Settings().Int(Session::Current().UserName(), u"UebernahmeStart", 1) != 0)
        doc.ShowAddress(first);
    else if (taken > 0 && before != 0)
        doc.ShowAddress(before);
    else if (taken > 0)
        doc.OnFirstRecord();
    // True as soon as one record was stored, even if the run stopped early.
    return taken > 0;
}

// The file named in the settings comes first, provided it is open, then the active window if it is
// an address window, then the first open one. No file is opened here, and without an address
// window the result is null.
FensterDoc* AdoptionTarget()
{
    const QString file =
        Settings().String(Session::Current().UserName(), u"UebernahmeDatei").trimmed();
    std::vector<Document*> open = Documents::OfKind(DocumentKind::Address);
    if (open.empty())
        return nullptr;
    if (!file.isEmpty()) {
        for (Document* document : open) {
            // The cast relies on the list holding only documents of the address kind.
            if (paths::SameFile(document->Path(), paths::FromStored(file)))
                return static_cast<FensterDoc*>(document);
        }
    }
    if (CMainFrame* frame = CMainFrame::Instance()) {
        Document* active = frame->ActiveDocument();
        if (active && active->Kind() == DocumentKind::Address)
            return static_cast<FensterDoc*>(active);
    }
    return static_cast<FensterDoc*>(open.front());
}
