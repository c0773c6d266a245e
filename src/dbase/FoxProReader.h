// Reads a FoxPro table (2.x or 3.0) and its FPT memo file for the exchange: the fields and the
// values of each record. The header, every descriptor, every record and every memo block are
// checked against the files before they are used, so a damaged table or memo file gives an
// error, never a read beyond what is there. Both files are opened for reading only.
#pragma once

#include "dbase/File.h"
#include "dbase/FoxProField.h"
#include "dbase/MemoFile.h"

#include <memory>
#include <vector>

namespace dbase {

class FoxProReader
{
public:
    static Result<std::unique_ptr<FoxProReader>> Open(FileSystem& fs, const std::string& path);

    // The user's fields; the system field of 3.0 that flags nulls is left out.
    const std::vector<FoxProField>& Fields() const { return m_fields; }
    std::uint32_t RecordCount() const { return m_count; }
    // The code page mark of the header, which names the code page of the texts (0: none).
    std::uint8_t CodePage() const { return m_codePage; }
    // The values of record n (counted from 0), one per field; deleted tells whether the record
    // carries the deletion mark.
    Result<std::vector<FoxProValue>> Read(std::uint32_t n, bool& deleted);

private:
    FoxProReader() = default;
    FoxProValue Value(const FoxProField& field, std::string_view bytes, Error& error);

    std::unique_ptr<File> m_file;
    std::unique_ptr<MemoFile> m_memo;
    std::vector<FoxProField> m_fields;
    bool m_binaryMemo = false; // memo block numbers as four binary bytes (3.0)
    std::uint32_t m_count = 0;
    std::uint8_t m_codePage = 0;
    std::uint16_t m_headerLength = 0;
    std::uint16_t m_recordLength = 0;
    int m_nullFlagsOffset = -1; // 3.0: where the record keeps its null flags
    int m_nullFlagsLength = 0;
};

} // namespace dbase
