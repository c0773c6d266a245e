/*
 * Keeps the users in one data file with a production index and converts between its records and
 * Benutzer values. Open hands out a table only if it has its index and the expected number of
 * fields. The searches walk through the records by number instead of using the index, and logins
 * are compared in their scrambled form. Reading and writing share the table's one current record,
 * so the order of calls within a method matters.
 */
#include "shell/users/UserTable.h"

#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "foundation/FileHelpers.h"
#include "foundation/Scrambler.h"
#include "platform/Paths.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Users.h"
#include "shell/users/UserFields.h"

#include <QDir>

#include <algorithm>

QString UserTable::PathIn(const QString& dataFolder)
{
    return paths::Resolve(QDir(dataFolder).filePath(QStringLiteral("DBUSER.DAT")));
}

namespace {

// The three tags of the user table; deleted users drop out of all of them.
std::vector<dbase::TagDefinition> Tags()
{
    const std::string live = ".NOT.DELETED()";
    return {
        {.name = "NR_TAG", .expression = "NUMMER", .filter = live, .unique = true},
        {.name = "P_TAG", .expression = "P05 + P07", .filter = live, .unique = true},
        {.name = "POS_TAG", .expression = "P06", .filter = live},
    };
}

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

// The new table is not handed out, only the error if there is one; to work with the file it is
// opened through Open.
dbase::Error UserTable::Create(const QString& path, bool exclusive)
{
    dbase::CreateOptions options;
    options.exclusive = exclusive;
    options.productionIndex = dbase::BuildProductionIndex(Tags());
    auto table = dbase::Table::Create(Native(path), userfields::All(), options);
    return table ? dbase::Error{} : table.GetError();
}

// Giving the tag definitions on opening builds the index. This needs the file exclusively, so the
// caller must not hold it open itself.
dbase::Error UserTable::RebuildIndex(const QString& path)
{
    auto table = dbase::Table::Open(
        Native(path), {.exclusive = true, .productionIndex = dbase::BuildProductionIndex(Tags())});
    return table ? dbase::Error{} : table.GetError();
}

QString UserTable::DamagedText(const dbase::Error& error, const QString& path,
                               const QString& consequence)
{
    // Other kinds of error give an empty text, which tells the caller to find its own message.
    if (error.kind != dbase::ErrorKind::Damaged && error.kind != dbase::ErrorKind::NotDataFile)
        return {};
    return FileProblemText(
        SplitFirstSentence(text::UserTableUnreadable.Str()).first, path,
        {text::TableHeaderUnreadable.Str(), text::TableDamagedAdvice.Str(), consequence});
}

dbase::Result<std::unique_ptr<UserTable>> UserTable::Open(const QString& path, bool* indexFailed)
{
    if (indexFailed)
        *indexFailed = false;
    auto table =
        dbase::Table::Open(Native(path), {.productionIndex = dbase::OpenProductionIndex()});
    // The table's own handle is given up first, because it would stand in the way of the exclusive
    // opening in RebuildIndex. After that the table is opened again in the normal way.
    if (table && !dbase::ProductionIndexOf(**table)) {
        // A missing index is built again before anybody works with the table.
        table->reset();
        if (dbase::Error error = RebuildIndex(path)) {
            // A lock is not counted as a failed index, since somebody else merely has the file in
            // use.
            if (indexFailed)
                *indexFailed = error.kind != dbase::ErrorKind::Locked;
            return error;
        }
        table = dbase::Table::Open(Native(path), {.productionIndex = dbase::OpenProductionIndex()});
    }
    if (!table)
        return table.GetError();
    // Only the number of fields is compared, ten for a user table.
    if ((*table)->Fields().size() != userfields::All().size())
        return dbase::Error{dbase::ErrorKind::WrongLayout, (*table)->Path(), "not a user table"};
    return std::make_unique<UserTable>(std::move(*table), ScramblerAddend());
}

UserTable::UserTable(std::unique_ptr<dbase::Table> table, unsigned char addend)
    : m_table(std::move(table))
    , m_addend(addend)
{}

UserTable::~UserTable() = default;

// Record numbers start at 1. Deleted records are visited too, so a visitor has to leave them out
// itself, and it cannot end the walk early; only an error does. Afterwards the current record is a
// different one.
template <typename Visit>
dbase::Error UserTable::ForEachRecord(Visit&& visit)
{
    const std::uint32_t count = m_table->RecCount();
    for (std::uint32_t n = 1; n <= count; ++n) {
        if (dbase::Error error = m_table->Go(n))
            return error;
        visit(m_table->Record());
    }
    return {};
}

dbase::Error UserTable::LiveUsers(std::vector<Benutzer>& users)
{
    users.clear();
    std::vector<std::pair<std::string, Benutzer>> keyed;
    dbase::Error error = ForEachRecord([&](const dbase::RecordBuffer& record) {
        if (record.Deleted())
            return;
        std::string key(record.Bytes(userfields::Id));
        key += record.Bytes(userfields::Password);
        keyed.emplace_back(std::move(key), Benutzer::Read(record, m_addend));
    });
    if (error)
        return error;
    // Sorts by the scrambled bytes of ID and password, the expression of P_TAG, and not by the
    // readable names. The bytes are compared unsigned: where char is signed, 228 would otherwise
    // count as -28 and come before 65.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    });
    for (auto& [key, user] : keyed)
        users.push_back(std::move(user));
    return {};
}

dbase::Error UserTable::FindLogin(const QString& id, const QString& password,
                                  std::optional<Benutzer>& user)
{
    user.reset();
    const std::string key = Benutzer::LoginKey(id, password, m_addend);
    // A text that does not fit the code page leaves its part of the key empty, so the key is
    // shorter than 10 + 8 = 18 bytes. No record can match it, which counts as a login not found
    // and not as an error.
    if (key.size() != size_t(Benutzer::IdWidth + Benutzer::PasswordWidth))
        return {};
    return ForEachRecord([&](const dbase::RecordBuffer& record) {
        // The first match stays; the walk goes on but leaves the later records alone.
        if (user || record.Deleted())
            return;
        std::string stored(record.Bytes(userfields::Id));
        stored += record.Bytes(userfields::Password);
        if (stored == key)
            user = Benutzer::Read(record, m_addend);
    });
}

// Deleted records count as well, so the number of a deleted user is not given out again while the
// record is there. A highest number of 7 gives 8, an empty table gives 1. After an error the
// number must not be used.
dbase::Error UserTable::NextNumber(int& number)
{
    int highest = 0;
    dbase::Error error = ForEachRecord([&](const dbase::RecordBuffer& record) {
        highest = std::max(highest, Benutzer::Read(record, m_addend).number);
    });
    number = highest + 1;
    return error;
}

// Deleted records and the record recNo itself do not count, so found tells whether an
// administrator remains without that user.
dbase::Error UserTable::AnotherAdministrator(std::uint32_t recNo, bool& found)
{
    found = false;
    return ForEachRecord([&](const dbase::RecordBuffer& record) {
        if (!record.Deleted() && record.RecNo() != recNo &&
            Benutzer::Read(record, m_addend).administrator)
            found = true;
    });
}

dbase::Error UserTable::LoginTaken(const Benutzer& user, bool& taken)
{
    taken = false;
    const std::string key = Benutzer::LoginKey(user.id, user.password, m_addend);
    return ForEachRecord([&](const dbase::RecordBuffer& record) {
        if (record.Deleted() || record.RecNo() == user.recNo)
            return;
        std::string stored(record.Bytes(userfields::Id));
        stored += record.Bytes(userfields::Password);
        if (stored == key)
            taken = true;
    });
}

dbase::Error UserTable::LockAll()
{
    return m_table->LockAll();
}

void UserTable::Unlock()
{
    m_table->Unlock();
}

// The number is found before Blank, because the search moves the current record and would replace
// the prepared one. The record number is known only after Append. If a step fails, recNo stays as
// it was.
dbase::Error UserTable::Add(Benutzer& user)
{
    int number = 0;
    if (dbase::Error error = NextNumber(number))
        return error;
    user.number = number;
    m_table->Blank();
    if (!user.Write(m_table->Record(), m_addend))
        return {dbase::ErrorKind::Invalid, m_table->Path(), "user text does not fit"};
    if (dbase::Error error = m_table->Append())
        return error;
    user.recNo = m_table->RecNo();
    return {};
}

// Go makes the user's record the current one, Write puts the new values into it, and only Change
// stores it.
dbase::Error UserTable::Change(const Benutzer& user)
{
    if (dbase::Error error = m_table->Go(user.recNo))
        return error;
    if (!user.Write(m_table->Record(), m_addend))
        return {dbase::ErrorKind::Invalid, m_table->Path(), "user text does not fit"};
    return m_table->Change();
}

// A deleted record keeps its place, which is why the walks above test Deleted().
dbase::Error UserTable::Remove(std::uint32_t recNo)
{
    if (dbase::Error error = m_table->Go(recNo))
        return error;
    return m_table->Delete();
}
