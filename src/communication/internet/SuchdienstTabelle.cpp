/*
 * Reads and writes the search services as a dBASE table with a tick, a name and an address per
 * record. Read creates a missing table from the supplied list and then loads it like an existing
 * one. StoreChecks changes ticks in place, record by record, while Write builds a complete new
 * table and swaps it in; creation and replacement share WriteAll. No state is kept between calls:
 * each one opens the table at the path it is given and closes it again.
 */
#include "communication/internet/SuchdienstTabelle.h"

#include "addressfile/TableHelpers.h"
#include "dbase/FileSetReplacement.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

#include <QFileInfo>

namespace SuchdienstTabelle {

namespace {

// The order here fixes the field positions that WriteAll uses when it fills a new table.
std::vector<dbase::Field> Fields()
{
    return {{"AKTIV", dbase::FieldType::Logical, 1},
            {"BEZEICHN", dbase::FieldType::Character, kNameLength},
            {"DIENST", dbase::FieldType::Character, kAddressLength}};
}

// Removes the blanks that pad a character field to its full width. Only the space character
// counts, and leading blanks stay.
QString Trimmed(const std::string& bytes)
{
    QString text = cp1252::Decode(bytes);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

struct Columns
{
    int active, name, address;
};

// Looks the fields up by name, so a table whose fields stand in another order can still be read.
// When one is missing, the message is shown here, but the table stays open and the caller has to
// close it.
std::optional<Columns> ColumnsOf(const dbase::Table& table, const QString& path)
{
    const auto active = table.FieldIndex("AKTIV");
    const auto name = table.FieldIndex("BEZEICHN");
    const auto address = table.FieldIndex("DIENST");
    if (!active || !name || !address) {
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return std::nullopt;
    }
    return Columns{*active, *name, *address};
}

// Puts the service into the blank buffer; false when a text cannot be stored.
bool Fill(dbase::RecordBuffer& record, const Columns& columns, const Suchdienst& service)
{
    qsizetype badName = -1, badAddress = -1;
    // Cutting by characters is enough to fit the field, since Windows-1252 uses one byte per
    // character. A position of 0 or more afterwards marks a character that has no code there, and
    // the service is refused rather than stored altered.
    const std::string name = cp1252::Encode(service.name.left(kNameLength), &badName);
    const std::string address = cp1252::Encode(service.address.left(kAddressLength), &badAddress);
    if (badName >= 0 || badAddress >= 0)
        return false;
    record.SetText(columns.name, name);
    record.SetText(columns.address, address);
    record.SetBytes(columns.active, service.active ? "Y" : "N");
    return true;
}

// A failure names `shown`, the list's file, where target is its successor built beside it, and
// that a list stored before stays as it was.
bool WriteAll(const QString& target, const std::vector<Suchdienst>& services,
              const QString& shown = {})
{
    // True just when an earlier list exists that the failure message can promise is unchanged.
    // Read passes no `shown` when it creates the table, so that promise is left out there.
    const bool kept = !shown.isEmpty() && QFileInfo::exists(shown);
    auto table = CreateTable(target, Fields(), {.exclusive = true},
                             kept ? text::AppendRefusedFileKept.Str() : QString(), shown);
    if (!table)
        return false;
    // Matches the order in Fields(): tick 0, name 1, address 2. No lookup is needed for a table
    // just created from it.
    const Columns columns{0, 1, 2};
    for (const Suchdienst& service : services) {
        // Services without a name are left out, as Read would skip them anyway.
        if (service.name.trimmed().isEmpty())
            continue;
        table->Blank();
        // A text that cannot be encoded is turned into an error value, so it takes the same path
        // as a failed append: report, close, give up.
        const dbase::Error error = Fill(table->Record(), columns, service)
                                       ? table->Append()
                                       : dbase::Error{dbase::ErrorKind::Invalid, {}, "code page"};
        if (error) {
            ReportWriteError(error);
            CloseTable(table);
            return false;
        }
    }
    // Closing can still fail, so its result decides whether the table counts as written.
    return CloseTable(table);
}

} // namespace

QString Path()
{
    return ProgramFolder::File(u"DBINTERNET.DAT");
}

// The order becomes the record order of a new table, and just the first entry starts ticked.
std::vector<Suchdienst> Supplied()
{
    return {
        {QStringLiteral("DuckDuckGo"), QStringLiteral("https://duckduckgo.com/?q="), true},
        {QStringLiteral("Google"), QStringLiteral("https://www.google.de/search?q="), false},
        {QStringLiteral("Bing"), QStringLiteral("https://www.bing.com/search?q="), false},
        {QStringLiteral("Ecosia"), QStringLiteral("https://www.ecosia.org/search?q="), false},
        {QStringLiteral("Startpage"), QStringLiteral("https://www.startpage.com/do/search?q="),
         false},
        {QStringLiteral("Wikipedia (deutsch)"),
         QStringLiteral("https://de.wikipedia.org/w/index.php?search="), false},
        {QStringLiteral("OpenStreetMap"),
         QStringLiteral("https://www.openstreetmap.org/search?query="), false},
    };
}

std::optional<std::vector<Suchdienst>> Read(const QString& path)
{
    const LWaitCursor wait;
    // After a successful creation the new table goes through the same checks and the same loading
    // as an old one.
    if (!QFileInfo::exists(path) && !WriteAll(path, Supplied()))
        return std::nullopt;
    // A damaged header is told as for a list that cannot be read, not as another program's file.
    if (!OwnTableDamageText(path).isEmpty()) {
        ShowEntriesUnreadable(text::ServicesUnreadable, path);
        return std::nullopt;
    }
    auto table = OpenTable(path, 0);
    if (!table)
        return std::nullopt;
    const auto columns = ColumnsOf(*table, path);
    if (!columns) {
        CloseTable(table);
        return std::nullopt;
    }
    // A table cut short, or with a record that cannot be read, would show its services missing,
    // and the manager's OK, which writes the whole table, would store the list without them.
    std::vector<Suchdienst> services;
    // Records whose name is blank are skipped without making the table count as damaged, and a
    // tick that has no valid value is taken as not set.
    const bool whole = ForEachLiveRecord(*table, [&](const dbase::RecordBuffer& record) {
        Suchdienst service{Trimmed(record.Text(columns->name)),
                           Trimmed(record.Text(columns->address)),
                           record.Logical(columns->active).value_or(false)};
        if (!service.name.isEmpty())
            services.push_back(std::move(service));
    });
    if (!whole) {
        ShowEntriesUnreadable(text::ServicesUnreadable, path);
        CloseTable(table);
        return std::nullopt;
    }
    CloseTable(table);
    return services;
}

bool StoreChecks(const QString& path, const std::vector<Suchdienst>& services)
{
    const LWaitCursor wait;
    auto table = OpenTable(path, 0);
    if (!table)
        return false;
    const auto columns = ColumnsOf(*table, path);
    bool stored = columns.has_value();
    // With a field missing the count is 0, so the loop is skipped and control goes straight to the
    // closing below.
    const std::uint32_t count = stored ? table->RecCount() : 0;
    for (std::uint32_t recNo = 1; stored && recNo <= count; ++recNo) {
        // Go returns an error value, so a true result means that the record could not be read; it
        // is passed over like a deleted one.
        if (table->Go(recNo) || table->Record().Deleted())
            continue;
        const QString name = Trimmed(table->Record().Text(columns->name));
        if (name.isEmpty())
            continue;
        // The name is the key, ignoring case: a record "GOOGLE" takes the tick of a service
        // "Google". If several services match, the first one counts.
        const auto service = std::find_if(services.begin(), services.end(), [&](const auto& s) {
            return s.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        // Records that already hold the wanted tick are neither locked nor written, nor are those
        // whose name is not in the list.
        if (service == services.end() ||
            table->Record().Logical(columns->active).value_or(false) == service->active)
            continue;
        // Another user may have written the record since it was read: lock, read, write.
        if (table->LockRecord(recNo) || table->Go(recNo)) {
            table->Unlock();
            ShowMessageById(text::RecordLockedForWrite, Buttons::Ok, Icon::Error);
            stored = false;
            break;
        }
        table->Record().SetBytes(columns->active, service->active ? "Y" : "N");
        // A failed flush ends the loop through its condition; ticks flushed before it stay in the
        // table.
        stored = FlushTable(*table, true);
    }
    table->Unlock();
    // CloseTable stands first so that it runs even when stored is already false.
    return CloseTable(table) && stored;
}

bool Write(const QString& path, const std::vector<Suchdienst>& services)
{
    const LWaitCursor wait;
    dbase::FileSetReplacement replacement;
    // Add supplies the name of the file to build. The old name is passed to WriteAll as well, so
    // that messages speak of the list the user knows.
    const QString successor = QString::fromStdString(replacement.Add(NativePath(path)));
    if (!WriteAll(successor, services, path))
        return false;
    // Commit returns an error value: true means that the swap failed.
    if (replacement.Commit()) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

} // namespace SuchdienstTabelle
