// Address records on their way through the program's transfer file (the record clipboard): the
// mark "A" and byte 27, then the records separated by byte 27, each a run of entries "name",
// byte 29, the stored text, byte 25 for every field that is not empty, in the table's order.
// Values are the stored forms (dates as eight digits, numbers with a point, logicals as a letter,
// memo texts whole); line feeds are written as CR LF and read back as line feeds.
#pragma once

#include "dbase/Table.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One record of the file: its entries in their order, names upper case.
using TransferRecord = std::vector<std::pair<std::string, std::string>>;

// The entries of the record in the buffer, memo texts read from the memo file; nothing when a
// memo cannot be read.
std::optional<TransferRecord> TransferEntries(const dbase::RecordBuffer& record);

// The file's bytes for the records.
QByteArray TransferText(const std::vector<TransferRecord>& records);

// The records of a file's bytes; nothing when the mark is not "A". Empty pieces are left out.
std::optional<std::vector<TransferRecord>> ParseTransferText(const QByteArray& bytes);

// Replaces the transfer file as a whole by the records, only once they are completely on the disk;
// the old file stays when writing fails. False after message 20125.
bool WriteTransferFile(const QString& path, const std::vector<TransferRecord>& records);

// The records of the transfer file; nothing when it is missing, unreadable or of another kind.
std::optional<std::vector<TransferRecord>> ReadTransferFile(const QString& path);
