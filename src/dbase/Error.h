// What an engine operation reports instead of a sticky error code: a kind and the file concerned.
#pragma once

#include <cstdint>
#include <string>

namespace dbase {

enum class ErrorKind
{
    None,
    NotFound,     // the file or record does not exist
    Exists,       // the file to create is there already
    Locked,       // another user holds the record, the table or the file
    DiskFull,     // a write found no room
    Io,           // the system refused a read, write, sync or rename
    NotDataFile,  // the file is no dBASE table
    Damaged,      // lengths or offsets of the file contradict each other
    Invalid,      // a name, expression or argument the engine does not accept
    Cancelled,    // the caller stopped a long run
    DuplicateKey, // a unique tag already holds the key of the record to store
    WrongLayout,  // a table whose fields are not the ones the caller expects
};

// What is wrong with a table's header, for the user to be told; None for every other error.
enum class Damage
{
    None,
    HeaderBeyondFile, // the header is longer than the file, whose descriptors end before it says
    HeaderCut,        // the file ends inside its header, before the descriptors' end: cut short
    HeaderLength,     // the header's length disagrees with its field descriptors
    FieldType,        // a field's type is none a table of this version has
    FieldLength,      // a field's length (or decimals) is not one its type allows
    RecordLength,     // the record length is not the sum of the fields' lengths
    RecordLost,       // the file no longer holds the record: it was cut short since
    Replaced,         // another file took the table's name since it was opened
    MemoUnreadable,   // a memo the record refers to cannot be read: writing would replace it
};

struct Error
{
    ErrorKind kind = ErrorKind::None;
    std::string path;   // file concerned, may be empty
    std::string detail; // short English note for logs and tests, never shown to users
    // A full disk: the bytes the write that found no room was to take, when known.
    std::uint64_t needed = 0;
    Damage damage = Damage::None;

    explicit operator bool() const { return kind != ErrorKind::None; }
};

} // namespace dbase
