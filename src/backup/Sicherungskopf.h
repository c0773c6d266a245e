// The header block of a backup archive: who made the backup, when, a remark, an optional
// password, and one record per saved file (its path, date of last change and size). It is a
// Windows-1252 text whose tokens are separated by character 30 and the parts of a file record by
// character 31; it is stored enciphered, as the archive's last entry.
//
// The password is kept reversibly, as the format requires: the cipher's key is a setting shared
// by every installation (ArchiveHeaderKey), so the password only keeps the restore dialog shut.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Sicherungskopf
{
    struct Datei
    {
        QString path;  // as it was when saved
        long date = 0; // of the last change, yyyymmdd; 0 when unknown
        std::uint64_t size = 0;
        bool dateDamaged = false; // a date was stored that names no day
    };

    QString password;
    QString recorder;
    long date = 0; // of the backup, yyyymmdd
    QString remark;
    std::vector<Datei> files;

    // The block in plain text. Texts lose their trailing blanks and characters 30 and 31, which
    // would split them; a character outside the code page becomes "_".
    std::string Serialise() const;
    // Nothing unless the block has at least seven tokens, the first is "TVN Backup", and every
    // file record has its three parts and a size; a date that names no day reads as unknown and
    // is marked as damaged.
    static std::optional<Sicherungskopf> Parse(std::string_view block);
};

// The 16-byte key of the header block: the setting "Backup"/"ArchiveHeaderKey" (32 hexadecimal
// digits), by default the program's own. An archive only opens under the key it was made with.
std::array<std::uint8_t, 16> ArchiveHeaderKey();
// Enciphers or deciphers the block in place, from a fresh key schedule.
void CipherHeader(std::string& block, const std::array<std::uint8_t, 16>& key);

// yyyymmdd of a date; 0 for an invalid one.
long DateNumber(const QDate& date);
// The date of yyyymmdd; invalid for 0 or a number that names no date.
QDate DateOfNumber(long yyyymmdd);
