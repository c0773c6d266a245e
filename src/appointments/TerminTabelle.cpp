/*
 * Keeps the appointments in a dBASE table with a memo field and a production index, and turns
 * records into Termin values and back. Callers share one open table through Shared, which creates
 * the file or builds its index where either is missing. Walk reads along an index tag and OfDay
 * reads record by record; both go through Read and Get. Store changes a record under its lock or
 * appends a new one numbered by NextNumber, and Remove deletes under the lock. Reading and writing
 * move the table's current record, so a caller must not rely on it across calls.
 */
#include "appointments/TerminTabelle.h"

#include "addressfile/TableHelpers.h"
#include "dbase/ProductionIndex.h"
#include "dbase/TableIndex.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Appointments.h"
#include "shell/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using dbase::FieldType;

// The fields by their place in the record, as every user of the table counts them.
enum Column
{
    kPerson,
    kSubject,
    kPlace,
    kStartDate,
    kStartTime,
    kEndDate,
    kEndTime,
    kAllDay,
    kRemind,
    kStatus,
    kNumber,
    kAddressNumber,
    kOwner,
    kFile,
    kPhone,
    kEmail,
    kMark,
    kNote,
};

// Trimming takes off the blanks that pad a character field to its width, and with them any blanks
// the text itself began or ended with.
QString TextOf(const dbase::RecordBuffer& record, int field)
{
    return cp1252::Decode(record.Text(field)).trimmed();
}

// An empty or malformed field gives an invalid QDate, which the callers take as no date;
// "20240305" gives 5 March 2024.
QDate DateOf(const dbase::RecordBuffer& record, int field)
{
    return QDate::fromString(TextOf(record, field), QStringLiteral("yyyyMMdd"));
}

QTime TimeOf(const dbase::RecordBuffer& record, int field)
{
    return QTime::fromString(TextOf(record, field), QStringLiteral("hhmm"));
}

void SetText(dbase::RecordBuffer& record, int field, const QString& text)
{
    // Texts reach here from controls that refuse what the code page cannot hold.
    record.SetText(field, cp1252::Encode(text));
}

// Appointments without a time come first on their day, because an invalid QTime sorts before every
// valid one. The index gives the same order, as a blank START_U sorts before digits.
bool ByStart(const Termin& a, const Termin& b)
{
    if (a.startDate != b.startDate)
        return a.startDate < b.startDate;
    return a.startTime < b.startTime;
}

} // namespace

QString TerminTabelle::DefaultPath()
{
    return paths::Resolve(
        QDir(Session::Current().DataFolder()).filePath(QStringLiteral("DBTERMIN.DAT")));
}

// The order here must be that of the Column constants, since records are read and written by
// position. Open compares only the number of fields with this list, so two fields swapped in one
// place alone would go unnoticed.
std::vector<dbase::Field> TerminTabelle::Fields()
{
    return {
        {"PERSON", FieldType::Character, 254}, {"BETREFF", FieldType::Character, 254},
        {"ORT", FieldType::Character, 100},    {"START_D", FieldType::Character, 8},
        {"START_U", FieldType::Character, 4},  {"ENDE_D", FieldType::Character, 8},
        {"ENDE_U", FieldType::Character, 4},   {"GANZTAG", FieldType::Logical, 1},
        {"ERINNERN", FieldType::Logical, 1},   {"STATUS", FieldType::Character, 1},
        {"NUMER", FieldType::Character, 8},    {"P_NUMER", FieldType::Character, 8},
        {"M_NUMER", FieldType::Character, 8},  {"DATEI", FieldType::Character, 254},
        {"TELEFON", FieldType::Character, 35}, {"EMAIL", FieldType::Character, 45},
        {"KNZ", FieldType::Character, 1},      {"MEMO1", FieldType::Memo, 10},
    };
}

// The keys join fixed-width texts, so comparing them as text sorts by number, then date, then
// time. START_A serves one user's day, P_NUMER one address and NUMER the next free number. Records
// marked as deleted are filtered out of each tag.
std::vector<dbase::TagDefinition> TerminTabelle::Tags()
{
    return {
        {"START_A", "M_NUMER+START_D+START_U", ".NOT.DELETED()"},
        {"START_D", "START_D+START_U", ".NOT.DELETED()"},
        {"NUMER", "NUMER", ".NOT.DELETED()"},
        {"P_NUMER", "P_NUMER+START_D+START_U", ".NOT.DELETED()"},
    };
}

// The zeros make text order equal number order and must match what Put writes: 42 becomes
// "00000042".
std::string TerminTabelle::NumberKey(int number)
{
    return FormatZeroPadded(number, 8).toStdString();
}

std::string TerminTabelle::DateKey(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

TerminTabelle::TerminTabelle(std::unique_ptr<dbase::Table> table)
    : m_table(std::move(table))
{}

TerminTabelle::~TerminTabelle()
{
    CloseTable(m_table);
}

// Returns null after a failure, and a caller has to expect that. The steps build on each other: a
// missing table is created with its index, a damaged header is told before anything is built, a
// missing index is built, and only then is the table opened for use.
std::unique_ptr<TerminTabelle> TerminTabelle::Open(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        auto created =
            CreateTable(path, Fields(), {.productionIndex = dbase::BuildProductionIndex(Tags())});
        if (!created)
            return nullptr;
        return std::unique_ptr<TerminTabelle>(new TerminTabelle(std::move(created)));
    }
    // A damaged header is told as such, not as a failed build of the file.
    if (const QString damage = OwnTableDamageText(path); !damage.isEmpty()) {
        ShowMessageText(FileProblemText(damage, path,
                                        {text::AppointmentsDamagedNotShown.Str(),
                                         text::TableDamagedAdvice.Str()}),
                        Buttons::Ok, Icon::Error);
        return nullptr;
    }
    // Building the index needs the table exclusively, so this handle is closed again before the
    // shared opening below. A failed close counts as a failed build.
    if (!QFileInfo::exists(paths::Companion(path, u"mdx"))) {
        auto alone = dbase::Table::Open(
            NativePath(path),
            {.exclusive = true, .productionIndex = dbase::BuildProductionIndex(Tags())});
        if (!alone || !CloseTable(*alone)) {
            ShowMessageWithPath(text::FileBuildFailed, path);
            return nullptr;
        }
    }
    auto opened =
        dbase::Table::Open(NativePath(path), {.productionIndex = dbase::OpenProductionIndex()});
    // A damaged header is told as such, with what to do: no new build mends it.
    if (const QString damaged = opened ? QString() : DamagedTableText(opened.GetError(), path);
        !damaged.isEmpty()) {
        ShowMessageText(damaged, Buttons::Ok, Icon::Error);
        return nullptr;
    }
    // The methods rely on the index tags and on the field positions, so a table without its index
    // or with another number of fields is turned away here.
    if (!opened || !dbase::ProductionIndexOf(**opened) ||
        (*opened)->Fields().size() != Fields().size()) {
        ShowMessageWithPath(text::FileBuildFailed, path);
        return nullptr;
    }
    return std::unique_ptr<TerminTabelle>(new TerminTabelle(std::move(*opened)));
}

namespace {

// The table that the bars, the planner and the reminder share, and its path. One open file per
// process: POSIX drops every lock of a process on a file when any of its descriptors of that
// file closes.
struct SharedTable
{
    // Being weak, this does not keep the file open: the table closes when the last holder lets its
    // shared_ptr go.
    std::weak_ptr<TerminTabelle> table;
    QString path;
};

SharedTable& SharedOne()
{
    static SharedTable shared;
    return shared;
}

// A table open under another path does not count, which matters when the data folder has changed
// since it was opened.
std::shared_ptr<TerminTabelle> SharedIfOpen(const QString& path)
{
    SharedTable& shared = SharedOne();
    auto open = shared.table.lock();
    return open && shared.path == path ? open : nullptr;
}

} // namespace

// A failed opening leaves an empty entry behind, so the next call tries again and may show the
// message again.
std::shared_ptr<TerminTabelle> TerminTabelle::Shared()
{
    const QString path = DefaultPath();
    if (auto open = SharedIfOpen(path))
        return open;
    std::shared_ptr<TerminTabelle> opened = Open(path);
    SharedOne() = {opened, path};
    return opened;
}

// Gives the highest address number that an undeleted appointment holds for this address file, or 0
// when there is none. A table already open in this process is asked through its own handle,
// because opening and closing the file a second time would drop the locks held on it.
int TerminTabelle::HighestLinkedAddress(const QString& addressFile)
{
    const QString path = DefaultPath();
    if (auto open = SharedIfOpen(path))
        return open->HighestAddressOf(addressFile);
    if (!QFileInfo::exists(path))
        return 0;
    // Asked whenever an address is stored: a table that does not open is the planner's to tell,
    // with its remedy, and stops nothing here. Every record is read, as the index may be what is
    // damaged.
    dbase::OpenOptions quiet;
    quiet.readOnly = true;
    auto opened = dbase::Table::Open(NativePath(path), quiet);
    if (!opened || (*opened)->Fields().size() != Fields().size())
        // A record holds its number, address number and user number as 24 digits before its
        // address file's name.
        return opened ? 0 : HighestLinkedNumberInBytes(path, addressFile, 24, 8);
    dbase::Table& table = **opened;
    int highest = 0;
    // Record numbers start at 1. A record that cannot be read is passed over, so the result covers
    // the readable ones.
    for (std::uint32_t recNo = 1; recNo <= table.RecCount(); ++recNo)
        if (!table.Go(recNo) && !table.Record().Deleted() &&
            paths::SameFile(TextOf(table.Record(), kFile), addressFile))
            highest = std::max(highest, TextOf(table.Record(), kAddressNumber).toInt());
    return highest;
}

// Reads whatever record the table stands on, so a successful Go has to come first, as in Read.
Termin TerminTabelle::Get() const
{
    const dbase::RecordBuffer& r = m_table->Record();
    Termin t;
    t.recNo = r.RecNo();
    t.person = TextOf(r, kPerson);
    t.subject = TextOf(r, kSubject);
    t.place = TextOf(r, kPlace);
    t.startDate = DateOf(r, kStartDate);
    t.startTime = TimeOf(r, kStartTime);
    t.endDate = DateOf(r, kEndDate);
    t.endTime = TimeOf(r, kEndTime);
    t.allDay = r.Logical(kAllDay).value_or(false);
    t.remind = r.Logical(kRemind).value_or(false);
    t.status = TextOf(r, kStatus);
    t.number = TextOf(r, kNumber).toInt();
    t.addressNumber = TextOf(r, kAddressNumber).toInt();
    t.ownerNumber = TextOf(r, kOwner).toInt();
    t.addressFile = TextOf(r, kFile);
    t.phone = TextOf(r, kPhone);
    t.email = TextOf(r, kEmail);
    t.mark = TextOf(r, kMark);
    // A memo that fails to read leaves the note empty and sets noteUnreadable, so that it can be
    // told from a note that really is empty.
    const auto note = r.ReadMemo(kNote);
    t.note = note ? cp1252::Decode(*note) : QString();
    t.noteUnreadable = !note;
    return t;
}

// Fills only the record buffer; Store does the locking and the writing to the file. Every field is
// overwritten, so the Termin must be complete and not just hold the changed values. Invalid dates
// and times are stored as empty text, and status and mark are cut to the single character their
// fields hold.
void TerminTabelle::Put(const Termin& t)
{
    dbase::RecordBuffer& r = m_table->Record();
    SetText(r, kPerson, t.person);
    SetText(r, kSubject, t.subject);
    SetText(r, kPlace, t.place);
    SetText(r, kStartDate, t.startDate.toString(QStringLiteral("yyyyMMdd")));
    SetText(r, kStartTime,
            t.startTime.isValid() ? t.startTime.toString(QStringLiteral("hhmm")) : QString());
    SetText(r, kEndDate, t.endDate.toString(QStringLiteral("yyyyMMdd")));
    SetText(r, kEndTime,
            t.endTime.isValid() ? t.endTime.toString(QStringLiteral("hhmm")) : QString());
    r.SetLogical(kAllDay, t.allDay);
    r.SetLogical(kRemind, t.remind);
    SetText(r, kStatus, t.status.left(1));
    SetText(r, kNumber, FormatZeroPadded(t.number, 8));
    SetText(r, kAddressNumber, FormatZeroPadded(t.addressNumber, 8));
    SetText(r, kOwner, FormatZeroPadded(t.ownerNumber, 8));
    SetText(r, kFile, t.addressFile);
    SetText(r, kPhone, t.phone);
    SetText(r, kEmail, t.email);
    SetText(r, kMark, t.mark.left(1));
    r.SetMemo(kNote, cp1252::Encode(t.note));
}

// Gives nothing both for a record that cannot be read and for a deleted one.
std::optional<Termin> TerminTabelle::Read(std::uint32_t recNo)
{
    if (m_table->Go(recNo) || m_table->Record().Deleted())
        return std::nullopt;
    return Get();
}

// Collects the undeleted records whose key in the tag begins with prefix, in key order. A missing
// index or tag and a failed seek give an empty result; an error on the way gives what was found up
// to there.
std::vector<Termin> TerminTabelle::Walk(const char* tag, const std::string& prefix)
{
    std::vector<Termin> found;
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(*m_table);
    const auto number = index ? index->FindTag(tag) : std::nullopt;
    if (!number)
        return found;
    dbase::SeekResult result{};
    std::optional<dbase::IndexEntry> entry;
    dbase::IndexPlace place;
    if (index->Seek(*number, prefix, result, entry, &place))
        return found;
    // Keys are sorted, so the first one with another beginning ends the walk. The prefix
    // "00000042" in P_NUMER covers every date and time of address 42.
    while (entry && entry->key.compare(0, prefix.size(), prefix) == 0) {
        if (auto termin = Read(entry->recNo))
            found.push_back(std::move(*termin));
        std::optional<dbase::IndexEntry> next;
        if (index->Step(*number, entry, 1, next, &place))
            break;
        entry = std::move(next);
    }
    return found;
}

// Address numbers repeat from one address file to another, so the appointments found by number are
// narrowed to those of this file.
std::vector<Termin> TerminTabelle::OfAddress(const QString& addressFile, int addressNumber)
{
    std::vector<Termin> found = Walk("P_NUMER", NumberKey(addressNumber));
    std::erase_if(found,
                  [&](const Termin& t) { return !paths::SameFile(t.addressFile, addressFile); });
    return found;
}

// The P_NUMER keys begin with the address number, so walking back from the last entry meets the
// highest number first and the first match is the answer.
int TerminTabelle::HighestAddressOf(const QString& addressFile)
{
    // From the highest number down, to the first appointment of that file.
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(*m_table);
    const auto tag = index ? index->FindTag("P_NUMER") : std::nullopt;
    if (!tag)
        return 0;
    std::optional<dbase::IndexEntry> entry;
    if (index->Step(*tag, std::nullopt, -1, entry))
        return 0;
    while (entry) {
        if (!m_table->Go(entry->recNo) && !m_table->Record().Deleted() &&
            paths::SameFile(TextOf(m_table->Record(), kFile), addressFile))
            return TextOf(m_table->Record(), kAddressNumber).toInt();
        std::optional<dbase::IndexEntry> previous;
        if (index->Step(*tag, entry, -1, previous))
            return 0;
        entry = std::move(previous);
    }
    return 0;
}

// A negative owner takes the appointments of all users. Records without a valid start date are
// left out, and the result is sorted here because record order says nothing about time.
std::vector<Termin> TerminTabelle::OfDay(const QDate& day, int owner)
{
    // Appointments of several days are found by a walk over the ones that began before; the
    // table of one office holds few enough for that.
    std::vector<Termin> found;
    const std::uint32_t count = m_table->RecCount();
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        auto t = Read(recNo);
        if (!t || (owner >= 0 && t->ownerNumber != owner) || !t->startDate.isValid())
            continue;
        // A missing end, or one before the start, counts as a single day. An appointment from 3 to
        // 5 May is found for 4 May as well.
        const QDate end = t->endDate.isValid() ? std::max(t->endDate, t->startDate) : t->startDate;
        if (t->startDate <= day && day <= end)
            found.push_back(std::move(*t));
    }
    std::sort(found.begin(), found.end(), ByStart);
    return found;
}

// Finds only appointments that begin on that day, unlike OfDay. User 7 on 5 March 2024 gives the
// prefix "0000000720240305", and the time that follows in the key sets the order. Walk has
// collected everything before the first visit, so a visitor that returns false saves only the
// remaining visits.
void TerminTabelle::WalkUserDay(int owner, const QDate& day,
                                const std::function<bool(const Termin&)>& visit)
{
    for (const Termin& t : Walk("START_A", NumberKey(owner) + DateKey(day))) {
        if (!visit(t))
            return;
    }
}

// Steps back from the end of the tag to its highest key: "00000042" gives 43, and an empty table
// gives 1.
int TerminTabelle::NextNumber()
{
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(*m_table);
    const auto tag = index ? index->FindTag("NUMER") : std::nullopt;
    std::optional<dbase::IndexEntry> last;
    if (!tag || index->Step(*tag, std::nullopt, -1, last) || !last)
        return 1;
    return QString::fromStdString(last->key).trimmed().toInt() + 1;
}

// With recNo 0 the appointment is appended, otherwise its record is rewritten. False means it was
// not stored, and the user's input should be kept.
bool TerminTabelle::Store(Termin& termin, const RecordWriteFailure& failure)
{
    if (termin.recNo == 0) {
        // The room check of every new record, saying what stays of the input where it refuses.
        RecordWriteFailure room = failure;
        room.path = QFile::decodeName(QByteArray::fromStdString(m_table->Path()));
        if (!CheckRoomForRecord(room) || !BeginAppendRecord(*m_table, QString(), false))
            return false;
        // The number is worked out only after the append has begun and must be set before Put
        // copies it into the record.
        termin.number = NextNumber();
        Put(termin);
        const QStringList refusedKept =
            failure.kept.isEmpty()
                ? QStringList{}
                : QStringList{text::AppendRefusedInputKept.Str(), text::TableDamagedAdvice.Str()};
        if (!FinishAppendRecord(*m_table, true, refusedKept, failure))
            return false;
        // Set only after the append has succeeded: after a failure recNo stays 0, so another try
        // appends again instead of changing a record.
        termin.recNo = m_table->RecNo();
        return true;
    }
    // The lock comes before the record is read, so the checks below see it as it stands while
    // nobody else can change it. Each way out from here has to unlock, and the refusals do so
    // before their message, which may stay open for long.
    if (const dbase::Error lock = m_table->LockRecord(termin.recNo)) {
        ShowMessageById(text::RecordLockedForChange);
        return false;
    }
    const bool gone = m_table->Go(termin.recNo) || m_table->Record().Deleted();
    if (gone) {
        m_table->UnlockRecord(termin.recNo);
        ShowMessageById(text::RecordDeletedMeanwhile);
        return false;
    }
    // A note that cannot be read was shown empty: what the user put in its place must not
    // replace it, whatever the planner or the dialog let through.
    if (UnreadableMemo(m_table->Record())) {
        m_table->UnlockRecord(termin.recNo);
        ShowRefusalWithPath(text::AppointmentNoteUnreadableNoChange, MemoPathOf(*m_table));
        return false;
    }
    Put(termin);
    const bool written = FlushTable(*m_table, false, failure);
    m_table->UnlockRecord(termin.recNo);
    return written;
}

// An appointment never stored, or one already deleted by someone else, counts as removed.
bool TerminTabelle::Remove(const Termin& termin)
{
    if (termin.recNo == 0)
        return true;
    if (m_table->LockRecord(termin.recNo)) {
        ShowMessageById(text::RecordLockedForChange);
        return false;
    }
    dbase::Error error = m_table->Go(termin.recNo);
    if (!error && !m_table->Record().Deleted())
        error = m_table->Delete();
    // Unlocked whether or not the deletion worked, and before an error is shown.
    m_table->UnlockRecord(termin.recNo);
    if (error) {
        ReportWriteError(error);
        return false;
    }
    return true;
}
