/*
 * Makes the functions that open, build or change a table's MDX index; each runs when it is called
 * with the table and returns the index's hooks or an error, and opening may also return null hooks
 * for no index. The index reads records through a TableRecords that keeps a pointer to the table,
 * so the table must outlive that use.
 */
#include "dbase/TableIndex.h"

#include "dbase/Companion.h"
#include "dbase/TableRecords.h"

#include <sys/stat.h>

namespace dbase {

IndexOpener OpenProductionIndex()
{
    return [](Table& table) -> Result<std::unique_ptr<IndexHooks>> {
        const std::string path = CompanionPath(table.Path(), "MDX");
        struct stat st
        {};
        if (::stat(path.c_str(), &st) != 0)
            return std::unique_ptr<IndexHooks>();
        auto index = ProductionIndex::Open(path, std::make_unique<TableRecords>(table));
        if (!index && index.GetError().kind == ErrorKind::Damaged)
            return std::unique_ptr<IndexHooks>(); // as good as missing: to be built anew
        if (!index)
            return index.GetError();
        return std::unique_ptr<IndexHooks>(std::move(*index));
    };
}

IndexOpener BuildProductionIndex(std::vector<TagDefinition> tags)
{
    return [tags = std::move(tags)](Table& table) -> Result<std::unique_ptr<IndexHooks>> {
        const std::string path = CompanionPath(table.Path(), "MDX");
        auto index = ProductionIndex::Create(path, std::make_unique<TableRecords>(table), tags);
        if (!index)
            return index.GetError();
        // The flag is set only after Create has succeeded, so a failed build leaves it as it was;
        // a read-only table does not get it.
        if (!table.ProductionIndexFlag() && !table.ReadOnly()) {
            if (Error error = table.SetProductionIndexFlag(true))
                return error;
            (*index)->Written();
        }
        return std::unique_ptr<IndexHooks>(std::move(*index));
    };
}

IndexOpener ChangeProductionIndex(std::vector<TagDefinition> tags)
{
    return [tags = std::move(tags)](Table& table) -> Result<std::unique_ptr<IndexHooks>> {
        const std::string path = CompanionPath(table.Path(), "MDX");
        struct stat st
        {};
        // An index file beside a table whose flag is clear is not opened but built anew. An index
        // that was opened here goes out of scope before the build starts.
        if (table.ProductionIndexFlag() && ::stat(path.c_str(), &st) == 0) {
            auto index = ProductionIndex::Open(path, std::make_unique<TableRecords>(table));
            if (index) {
                const Error error = (*index)->ChangeTags(tags);
                if (!error)
                    return std::unique_ptr<IndexHooks>(std::move(*index));
                // A whole build needs more room than the change that found none.
                if (error.kind == ErrorKind::DiskFull)
                    return error;
            }
        }
        return BuildProductionIndex(tags)(table);
    };
}

ProductionIndex* ProductionIndexOf(const Table& table)
{
    // The cast gives null both for no index and for hooks of another class.
    return dynamic_cast<ProductionIndex*>(table.Index());
}

} // namespace dbase
