// The header in front of every file in our own format: a magic number, a version, its length
// and typed records, of which we write and read the page size and the margins.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QByteArray>

#include <optional>

namespace PageSettingsHeader {

inline constexpr quint32 Magic = 0x5938B296;

QByteArray Write(const TextSeite& page);

// The header's length when the bytes begin with one (magic and a length of at least 12).
std::optional<quint32> Length(const QByteArray& start);

// Reads the records of the header at the start of the bytes into the page; records of other
// types or lengths are skipped, and reading stops at the header's length whatever it read.
// Nothing when the bytes carry no whole header.
std::optional<quint32> Read(const QByteArray& bytes, TextSeite& page);

} // namespace PageSettingsHeader
