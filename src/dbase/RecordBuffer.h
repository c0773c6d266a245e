// The bytes of one record with its memo texts, stored or being edited, and the typed view of its
// fields: text (binary-safe, blanks trimmed at the end only), numbers, dates, logicals and memos.
// A memo text that was set waits here until the table writes the record.
#pragma once

#include "dbase/Date.h"
#include "dbase/Error.h"
#include "dbase/RecordAccess.h"
#include "dbase/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

class MemoFile;

class RecordBuffer final : public RecordAccess
{
public:
    RecordBuffer(const std::vector<Field>& fields, int recordLength, MemoFile* memo);

    const std::vector<Field>& Fields() const override { return *m_fields; }
    std::string_view Bytes(int field) const override;
    std::string Memo(int field) const override;
    bool Deleted() const override { return !m_bytes.empty() && m_bytes[0] == '*'; }
    std::uint32_t RecNo() const override { return m_recNo; }
    std::string_view Stored() const override { return m_bytes; }

    // Exactly the field's bytes; a shorter value is padded with blanks, a longer one refused.
    Error SetBytes(int field, std::string_view bytes);
    // The field as text: character fields without trailing blanks, numbers without blanks, dates
    // as eight digits or empty, memos in full. Setting text checks it against the field's type.
    std::string Text(int field) const;
    Error SetText(int field, std::string_view text);

    std::optional<double> Number(int field) const;
    Error SetNumber(int field, double value);
    std::optional<Date> DateValue(int field) const;
    // An invalid date leaves the field blank.
    Error SetDate(int field, std::optional<Date> date);
    // T, t, Y, y are true; F, f, N, n are false; anything else is no value.
    std::optional<bool> Logical(int field) const;
    Error SetLogical(int field, bool value);

    Result<std::string> ReadMemo(int field) const;
    // The text the stored record refers to, whatever was set since.
    Result<std::string> ReadStoredMemo(int field) const;
    Error SetMemo(int field, std::string_view text);
    // The memo block the stored record refers to; nullopt when the field holds no block number.
    std::optional<std::uint64_t> MemoBlock(int field) const;

    void SetDeleted(bool deleted) { m_bytes[0] = deleted ? '*' : ' '; }
    // Every field blank, no memo text, not deleted.
    void Blank();

    // The table's side: the raw record and the memo texts still to be written.
    std::string& Raw() { return m_bytes; }
    const std::string& Raw() const { return m_bytes; }
    void SetRecNo(std::uint32_t recNo) { m_recNo = recNo; }
    const std::optional<std::string>& PendingMemo(int field) const { return m_pending[field]; }
    void ClearPending();
    bool HasPending() const;
    void SetMemoFile(MemoFile* memo) { m_memo = memo; }

private:
    Error Check(int field, std::initializer_list<FieldType> types) const;

    const std::vector<Field>* m_fields;
    MemoFile* m_memo;
    std::string m_bytes;
    std::vector<std::optional<std::string>> m_pending;
    std::uint32_t m_recNo = 0;
};

} // namespace dbase
