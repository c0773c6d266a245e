// Secondary addresses on their way through the program's transfer file ("TVN.TMP" in the
// program folder, which the record clipboard uses too): the mark "N" and character 30, then per
// address its fields as name, character 29, the stored text and character 28, ended by
// character 30. Values travel in their stored forms (dates as eight digits, numbers with a
// point) and are read back as such, never through the German typing rules.
#pragma once

#include "sidewindows/secondary/NebenadressFelder.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

QString TransferFilePath();

using TransferBlock = std::vector<std::pair<QString, QString>>; // field name, stored text

// Writes the addresses (NUMER, A_NUMER and the usable fields) and reads the file back to be
// sure; false after a message.
bool WriteSecondaryTransfer(const QString& path, dbase::Table& table,
                            const std::vector<std::uint32_t>& recNos,
                            const std::vector<NebenadressFeld>& fields);
// The blocks of a transfer file of secondary addresses; nothing for another mark, an empty or
// unreadable file.
std::optional<std::vector<TransferBlock>> ReadSecondaryTransfer(const QString& path);
// The bytes to store for a value in its stored form; nothing when it does not fit the field.
std::optional<std::string> StoredFromTransfer(const dbase::Field& field, const QString& value);
