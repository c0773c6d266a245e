// One program user as the user table stores it: the texts, the rights and the number. Every text
// field is kept as the fixed-width bytes of the file, padded with blanks and scrambled; blanks and
// NUL bytes of the scrambled form are data, and a field of blanks only is an empty value.
#pragma once

#include "shell/Right.h"

#include <QString>

#include <cstdint>
#include <string>

namespace dbase {
class RecordAccess;
class RecordBuffer;
} // namespace dbase

struct Benutzer
{
    // The widths of the text fields, which the edits of the user sheet keep to.
    static constexpr int SurnameWidth = 25, FirstNameWidth = 20, SalutationWidth = 10,
                         RemarkWidth = 50, IdWidth = 10, ShortCodeWidth = 1, PasswordWidth = 8,
                         RightsWidth = 50;

    QString surname, firstName, salutation, remark, id, shortCode, password;
    bool administrator = false;
    Rights rights; // 1 to 13; index 0 mirrors administrator
    int number = 0;
    std::uint32_t recNo = 0; // 0 for a user not yet stored
    // The password field exactly as stored (scrambled), for the session.
    std::string storedPassword;

    // "Vorname Name" without trailing blanks; the name of the user's settings section.
    QString DisplayName() const;
    // The rights a login grants: every right for an administrator.
    Rights Granted() const;

    // Reads a record of the user table with the installation's addend.
    static Benutzer Read(const dbase::RecordAccess& record, unsigned char addend);
    // Writes the texts, trimmed on both sides and cut to the field widths, and the rights into
    // the record; the number only when given. False when a text does not fit the code page.
    bool Write(dbase::RecordBuffer& record, unsigned char addend) const;

    // The key of the login tag: the scrambled ID followed by the scrambled password, each padded
    // to its field first.
    static std::string LoginKey(const QString& id, const QString& password, unsigned char addend);
    // The scrambled form of a text in a field of the width; empty when it does not fit the code
    // page.
    static std::string StoredForm(const QString& text, int width, unsigned char addend);
    // The readable text of a stored field; a field of blanks only is empty.
    static QString Readable(std::string_view stored, unsigned char addend);
};
