// The search relation of an address document: runs a search filter (optionally read together
// with a related table) over the address table and keeps the numbers of the records found, in
// the order and direction of the sort in use. While the document is in its long-run mode the
// run shows how far it got and how many it found, lets events through and stops soon after
// Cancel; otherwise it runs quietly.
#pragma once

#include "dbase/Error.h"
#include "dbase/Query.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class FensterDoc;

class FensterRelation
{
public:
    struct Search
    {
        QString filter; // an expression over the address table; empty: every record
        std::optional<dbase::QueryRelation> relation;
        bool reverse = false; // the sort order backwards
        QString title;        // of the progress window
        QString label;        // what the count found is ("Bisher gefunden:")
        // Files of more records than this show the progress window, others the status bar's
        // bar; none: the long run's own choice.
        std::optional<qint64> windowFrom;
        // Keeps the related table open for as long as the search may be run again.
        std::shared_ptr<void> keepOpen;
    };

    explicit FensterRelation(FensterDoc& doc);

    // Runs the search. Cancelled when the user stopped it (the busy flag was cleared); the
    // records found are then none. A filter the file cannot hold is Invalid.
    dbase::Error Run(const Search& search);
    const std::vector<std::uint32_t>& Found() const { return m_found; }
    // Forgets the result (the file was closed or opened again).
    void Clear() { m_found.clear(); }

private:
    FensterDoc& m_doc;
    std::vector<std::uint32_t> m_found;
};
