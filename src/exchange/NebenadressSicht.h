// A secondary address as an export writes it: each column whose display name the secondary
// table also has takes that field's value, every other column the main record's, so that the
// line of a secondary address lines up with the line of its record.
#pragma once

#include "dbase/RecordAccess.h"
#include "exchange/ExportSpalte.h"

#include <string>
#include <vector>

class NebenadressSicht : public dbase::RecordAccess
{
public:
    // The secondary field of each main field index the columns use; -1 where there is none.
    static std::vector<int> Mapping(const std::vector<ExportSpalte>& columns,
                                    const std::vector<dbase::Field>& mainFields,
                                    const std::vector<dbase::Field>& secondaryFields);

    NebenadressSicht(const dbase::RecordAccess& main, const dbase::RecordAccess& secondary,
                     const std::vector<int>& mapping);

    const std::vector<dbase::Field>& Fields() const override { return m_main.Fields(); }
    std::string_view Bytes(int field) const override;
    std::string Memo(int field) const override { return m_main.Memo(field); }
    bool Deleted() const override { return false; }
    std::uint32_t RecNo() const override { return m_secondary.RecNo(); }

private:
    const dbase::RecordAccess& m_main;
    const dbase::RecordAccess& m_secondary;
    const std::vector<int>& m_mapping;
    mutable std::vector<std::string> m_fitted;
};
