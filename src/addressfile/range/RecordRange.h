// The records a run over an address file works on (all, found, current or marked), as record
// numbers fixed before the run starts, so that what the run changes cannot move it to other
// records or make it visit one twice.
#pragma once

#include "dbase/Error.h"
#include "dbase/ProductionIndex.h"
#include "dbase/Table.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class Datenbereich
{
    Alle = 0,
    Gefundene = 1,
    Aktueller = 2,
    Markierte = 3,
};

class RecordRange
{
public:
    RecordRange() = default;
    RecordRange(Datenbereich choice, std::vector<std::uint32_t> recNos)
        : m_choice(choice)
        , m_recNos(std::move(recNos))
    {}

    // Every record not marked deleted, in the order of the tag (record order without one).
    static dbase::Error All(dbase::Table& table, std::optional<int> tag, RecordRange& range);
    // The same for a command's "Alle": when the records cannot be listed it says why (a sort
    // order that waits for the index's room, another user's change, or a failed read) and gives
    // false.
    static bool AllOrSayWhy(dbase::Table& table, std::optional<int> tag, RecordRange& range);
    // Whether All gives every record not marked deleted, whatever their order (the file's, or a
    // tag's that holds no other): a run that reads every record learns the range's records
    // from its own reading and needs All only for their order.
    static bool AllIsEveryLiveRecord(dbase::Table& table, std::optional<int> tag);
    static RecordRange Current(std::uint32_t recNo) { return {Datenbereich::Aktueller, {recNo}}; }

    Datenbereich Choice() const { return m_choice; }
    const std::vector<std::uint32_t>& RecNos() const { return m_recNos; }
    std::size_t Count() const { return m_recNos.size(); }
    bool Empty() const { return m_recNos.empty(); }
    auto begin() const { return m_recNos.begin(); }
    auto end() const { return m_recNos.end(); }

private:
    Datenbereich m_choice = Datenbereich::Aktueller;
    std::vector<std::uint32_t> m_recNos;
};
