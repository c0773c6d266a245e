// The state of a holder of directory tables, as its users test it before touching a table.
#pragma once

enum class DatenStatus
{
    Closed = 0,  // closed after use; the next IsReady opens the tables again
    Ready = 1,   // open with their index files
    Missing = 3, // a table file is missing
    NoIndex = 4, // open, but an index file must be built first
    Failed = 9,  // opening a table or building an index failed
};
