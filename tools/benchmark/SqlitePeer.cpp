/*
 * Runs the benchmark's address jobs on an SQLite database through its C interface. One connection
 * lives as long as the SqlitePeer; plain commands go through Exec, repeated ones through a
 * prepared Statement that is bound, stepped and reset for each row. Errors from SQLite come out as
 * std::runtime_error. The table must exist before rows are added or read, and the indexes can be
 * made with it or after loading.
 */
#include "SqlitePeer.h"

#include "AddressData.h"

#include <fstream>
#include <sqlite3.h>
#include <stdexcept>

namespace benchmark {
namespace {

// Owns one prepared statement. As a local of a method it is finalized before the connection
// closes, which sqlite3_close needs: it refuses while statements are open.
class Statement
{
public:
    Statement(sqlite3* db, const std::string& sql)
    {
        // On an error SQLite leaves the pointer null, so nothing is left to finalize when the
        // constructor throws.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    sqlite3_stmt* operator*() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace

SqlitePeer::SqlitePeer(const std::string& path)
{
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    // A negative size counts in KiB: 1048576 KiB are 1 GiB.
    Exec("PRAGMA cache_size=-1048576");
}

SqlitePeer::~SqlitePeer()
{
    sqlite3_close(m_db);
}

void SqlitePeer::Exec(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before SQLite's own buffer is freed, as the exception still needs it.
        const std::string text = message ? message : "sqlite error";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void SqlitePeer::CreateTable(bool withIndexes)
{
    std::string sql = "CREATE TABLE adressen (";
    const auto fields = AddressFields();
    // TEXT keeps values as written; a numeric column would turn 01067 into 1067. The inserts bind
    // by position, so the columns must stand in the order of the row's values and number
    // kFieldCount.
    for (std::size_t i = 0; i < fields.size(); ++i)
        sql += (i ? ", " : "") + fields[i].name + " TEXT";
    Exec(sql + ")");
    if (withIndexes)
        CreateIndexes();
}

void SqlitePeer::CreateIndexes()
{
    Exec("BEGIN");
    // The indexes are named by their place in PeerIndexColumns, i1, i2 and so on. DropIndexes
    // counts the same way, so both need the same list.
    int n = 0;
    for (const std::string& column : PeerIndexColumns())
        Exec("CREATE INDEX i" + std::to_string(++n) + " ON adressen(" + column + ")");
    Exec("COMMIT");
}

void SqlitePeer::Append(std::uint32_t count)
{
    std::string sql = "INSERT INTO adressen VALUES (";
    for (int i = 0; i < kFieldCount; ++i)
        sql += i ? ",?" : "?";
    Statement insert(m_db, sql + ")");
    Exec("BEGIN");
    for (std::uint32_t r = 1; r <= count; ++r) {
        AddressRow row = MakeRow(r, count);
        for (int i = 0; i < kFieldCount; ++i) {
            // The converted text is put back into the row because SQLITE_STATIC makes SQLite use
            // the memory in place: it must stay unchanged until the step is done. Parameters count
            // from 1, hence i + 1.
            row.values[i] = Utf8(row.values[i]);
            sqlite3_bind_text(*insert, i + 1, row.values[i].data(), int(row.values[i].size()),
                              SQLITE_STATIC);
        }
        if (sqlite3_step(*insert) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(*insert);
    }
    Exec("COMMIT");
}

std::uint32_t SqlitePeer::ImportLines(const std::string& path)
{
    std::string sql = "INSERT INTO adressen VALUES (";
    for (int i = 0; i < kFieldCount; ++i)
        sql += i ? ",?" : "?";
    Statement insert(m_db, sql + ")");
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::vector<std::string> values;
    std::uint32_t rows = 0;
    Exec("BEGIN");
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        values.clear();
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = text.find(';', from);
            // Without a further separator the rest of the line is taken: "a;;b" gives a, an empty
            // value and b. Quotation marks have no special meaning.
            values.push_back(text.substr(from, at == std::string::npos ? at : at - from));
            if (at == std::string::npos)
                break;
            from = at + 1;
        }
        // Short lines are filled up with empty values and surplus ones cut off; an empty line
        // becomes a row of empty values. This comes before the binding, since resizing can move
        // the strings.
        values.resize(kFieldCount);
        for (int i = 0; i < kFieldCount; ++i)
            sqlite3_bind_text(*insert, i + 1, values[std::size_t(i)].data(),
                              int(values[std::size_t(i)].size()), SQLITE_STATIC);
        if (sqlite3_step(*insert) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(*insert);
        ++rows;
    }
    Exec("COMMIT");
    return rows;
}

void SqlitePeer::DropIndexes()
{
    for (std::size_t n = 1; n <= PeerIndexColumns().size(); ++n)
        Exec("DROP INDEX i" + std::to_string(n));
}

std::vector<std::string> SqlitePeer::Seek(const std::vector<std::string>& numbers,
                                          bool oneTransaction)
{
    Statement select(m_db, "SELECT name FROM adressen WHERE numer=?");
    std::vector<std::string> names;
    // Without this BEGIN each SELECT is a read transaction of its own, which ends at its reset.
    if (oneTransaction)
        Exec("BEGIN");
    for (const std::string& number : numbers) {
        sqlite3_bind_text(*select, 1, number.data(), int(number.size()), SQLITE_STATIC);
        // A number not found gives an empty name, so the names stay in step with the numbers. The
        // text is copied before the reset, which ends the life of SQLite's pointer.
        if (sqlite3_step(*select) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(*select, 0)));
        else
            names.emplace_back();
        sqlite3_reset(*select);
    }
    if (oneTransaction)
        Exec("COMMIT");
    return names;
}

std::vector<std::uint32_t> SqlitePeer::Contains(const std::vector<std::string>& columns,
                                                const std::string& text)
{
    std::string sql = "SELECT rowid FROM adressen WHERE ";
    // Every column refers to the same parameter ?1, so one binding serves all: two columns give "a
    // LIKE ?1 OR b LIKE ?1". The list of columns must not be empty, or the statement doesn't
    // parse.
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? " OR " : "") + columns[i] + " LIKE ?1";
    Statement select(m_db, sql + " ORDER BY rowid");
    // A % or _ within the text acts as a wildcard of LIKE.
    const std::string pattern = "%" + text + "%";
    sqlite3_bind_text(*select, 1, pattern.data(), int(pattern.size()), SQLITE_STATIC);
    std::vector<std::uint32_t> rows;
    Exec("BEGIN");
    while (sqlite3_step(*select) == SQLITE_ROW)
        rows.push_back(static_cast<std::uint32_t>(sqlite3_column_int64(*select, 0)));
    Exec("COMMIT");
    return rows;
}

} // namespace benchmark
