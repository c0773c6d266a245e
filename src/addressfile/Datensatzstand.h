// What a stored record held when a user began to change it, so that the save can tell, under the
// record's lock, whether another user has written it since: the fields byte by byte, memos by
// their text, and the deletion mark. Fields that the save leaves as they are stored may be left
// out of the comparison.
#pragma once

#include <string>
#include <vector>

namespace dbase {
class RecordBuffer;
}

class Datensatzstand
{
public:
    // None: a record not yet stored, against which nothing is compared.
    Datensatzstand() = default;
    // The record in the buffer, without the fields ignored.
    Datensatzstand(const dbase::RecordBuffer& record, const std::vector<int>& ignored = {});

    bool Known() const { return m_known; }
    // The record as it is stored now differs in a field that counts.
    bool ChangedIn(const dbase::RecordBuffer& stored) const;
    // The fields that count in which a later state of the same record differs from this one.
    std::vector<int> FieldsChangedIn(const Datensatzstand& later) const;
    // The record about to be saved was begun from this state, and another user stored it as
    // stored meanwhile: every field that the record still holds as this state had it takes the
    // stored value, so that the other user's change stays where this user changed nothing.
    void KeepChangesOf(const Datensatzstand& stored, dbase::RecordBuffer& record) const;

private:
    static std::vector<std::string> Values(const dbase::RecordBuffer& record,
                                           const std::vector<int>& ignored);
    bool Ignored(int field) const;

    bool m_known = false;
    std::vector<int> m_ignored;
    std::vector<std::string> m_values; // the deletion mark, then each field
};
