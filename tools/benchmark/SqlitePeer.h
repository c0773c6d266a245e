// The same jobs on SQLite, as the benchmark's yardstick: a 1 GiB page cache, one transaction per
// job and prepared statements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace benchmark {

class SqlitePeer
{
public:
    explicit SqlitePeer(const std::string& path);
    ~SqlitePeer();
    SqlitePeer(const SqlitePeer&) = delete;
    SqlitePeer& operator=(const SqlitePeer&) = delete;

    void CreateTable(bool withIndexes);
    void Append(std::uint32_t count);
    void CreateIndexes();
    // Reads lines of values separated by ";" into the table; the number of rows inserted.
    std::uint32_t ImportLines(const std::string& path);
    void DropIndexes();
    // The names of the records with these numbers, in the order asked; in one transaction, or
    // each read in its own.
    std::vector<std::string> Seek(const std::vector<std::string>& numbers, bool oneTransaction);
    // Record numbers of the rows where one of the columns contains the text, any case.
    std::vector<std::uint32_t> Contains(const std::vector<std::string>& columns,
                                        const std::string& text);

private:
    void Exec(const std::string& sql);
    sqlite3* m_db = nullptr;
};

} // namespace benchmark
