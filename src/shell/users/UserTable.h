// The program-wide user table DBUSER.DAT in the data folder: who may work with the program and
// with which rights. Everything a user sees of it (login, administration) reads the table's live
// records, so a stale index can never hide a user. The table is opened by whoever needs it and
// closed by the destructor.
#pragma once

#include "dbase/Error.h"
#include "dbase/Result.h"
#include "shell/users/Benutzer.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dbase {
class Table;
}

class UserTable
{
public:
    // The user table of the data folder, found in any letter case.
    static QString PathIn(const QString& dataFolder);

    // Creates an empty user table (with its index); Exists when there is one already.
    static dbase::Error Create(const QString& path, bool exclusive = false);
    // Opens the table shared; the index is rebuilt when it is missing (indexFailed tells when
    // that was what failed).
    static dbase::Result<std::unique_ptr<UserTable>> Open(const QString& path,
                                                          bool* indexFailed = nullptr);
    // Builds the index of the table again, holding the table alone meanwhile.
    static dbase::Error RebuildIndex(const QString& path);
    // The message for a table at path that Open refused as damaged or as no table (its first
    // bytes overwritten): that the user file cannot be read, the path, the damage and what to do,
    // and then, given, what follows from it. Empty for any other error.
    static QString DamagedText(const dbase::Error& error, const QString& path,
                               const QString& consequence = {});

    UserTable(std::unique_ptr<dbase::Table> table, unsigned char addend);
    ~UserTable();

    // The users not deleted, in the order of the login key.
    dbase::Error LiveUsers(std::vector<Benutzer>& users);
    // The live user with this ID and password; none when there is no such user.
    dbase::Error FindLogin(const QString& id, const QString& password,
                           std::optional<Benutzer>& user);
    // One above the highest number of any row, deleted ones included, so that a new user never
    // takes over what belonged to a deleted one (appointments).
    dbase::Error NextNumber(int& number);
    // True when a live user other than the one at recNo is an administrator.
    dbase::Error AnotherAdministrator(std::uint32_t recNo, bool& found);
    // True when a live user other than the one at recNo has the same login key.
    dbase::Error LoginTaken(const Benutzer& user, bool& taken);

    // Every record and the append lock, held while the administration is open.
    dbase::Error LockAll();
    void Unlock();

    // Stores a new user with the next number; the user gets its number and record number.
    dbase::Error Add(Benutzer& user);
    dbase::Error Change(const Benutzer& user);
    dbase::Error Remove(std::uint32_t recNo);

    unsigned char Addend() const { return m_addend; }

private:
    template <typename Visit>
    dbase::Error ForEachRecord(Visit&& visit);

    std::unique_ptr<dbase::Table> m_table;
    unsigned char m_addend;
};
