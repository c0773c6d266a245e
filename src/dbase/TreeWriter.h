// Writes a tag's tree bottom-up from entries given in tree order: full leaves, then the branch
// levels above them with their children spread evenly. Used by the bulk build of a whole file
// and by the merge of many new entries into an existing tag.
#pragma once

#include "dbase/Error.h"
#include "dbase/TagTree.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dbase {

class TreeWriter
{
public:
    // Stores a finished page and tells its block number.
    using Sink = std::function<Error(const std::vector<std::uint8_t>& page, std::uint32_t& block)>;

    TreeWriter(const TreeShape& shape, int pageSize, Sink sink);

    // The pages of a tree of n entries as the writer lays them out.
    static std::uint64_t Pages(std::uint64_t n, int maxKeys);

    Error Add(const char* key, std::uint32_t recNo);
    // Writes what is left and the branches; root is the block of the top page.
    Error Finish(std::uint32_t& root);

private:
    struct Child
    {
        std::uint32_t block;
        std::string lastKey;
    };
    Error EmitLeaf();

    TreeShape m_shape;
    int m_pageSize;
    Sink m_sink;
    std::vector<std::uint8_t> m_page;
    int m_count = 0;
    std::vector<Child> m_leaves;
};

} // namespace dbase
