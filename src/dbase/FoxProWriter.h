// Writes a new FoxPro table (2.x or 3.0) and, when it has memo fields, its FPT memo file, one
// record at a time; Finish completes the header. Texts are Windows-1252 bytes, marked so by the
// code page byte of the header.
#pragma once

#include "dbase/File.h"
#include "dbase/FoxProField.h"
#include "dbase/MemoFile.h"

#include <memory>
#include <vector>

namespace dbase {

class FoxProWriter
{
public:
    // Fields take the types of their version: C N D L M in both, I B in 3.0. Lengths and
    // decimals of D L M I B are set here. The memo file is created only when a field needs it.
    static Result<std::unique_ptr<FoxProWriter>> Create(FileSystem& fs, const std::string& path,
                                                        const std::string& memoPath,
                                                        FoxProVersion version,
                                                        std::vector<FoxProField> fields);

    // One value per field of the caller (the null flags of 3.0, a field of their own at the end
    // of Fields, take none); a value of the wrong kind or too long for its field is refused.
    Error Append(const std::vector<FoxProValue>& values);
    // Writes the record count and the end mark and syncs both files.
    Error Finish();

    const std::vector<FoxProField>& Fields() const { return m_fields; }

private:
    FoxProWriter() = default;
    Result<std::string> Encode(const FoxProField& field, const FoxProValue& value);
    std::string Header() const;

    std::unique_ptr<File> m_file;
    std::unique_ptr<MemoFile> m_memo;
    FoxProVersion m_version = FoxProVersion::FoxPro2;
    std::vector<FoxProField> m_fields;
    std::uint32_t m_count = 0;
    std::uint16_t m_headerLength = 0;
    std::uint16_t m_recordLength = 0;
};

} // namespace dbase
