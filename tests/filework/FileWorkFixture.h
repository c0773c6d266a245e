// Small address files for the whole-file work: a name, a first name, an amount, a birth date and a
// flag, with a duplicate definition over the names when asked for; records added as the form
// would store them.
#pragma once

#include "addressfile/AddressFileFixture.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/MaskObject.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addressfile/rebuild/TableBuild.h"

#include <memory>
#include <string>
#include <vector>

class FileWorkTest : public AddressFileTest
{
protected:
    // The mask: NACHNAME, VORNAME, BETRAG (N 8.2), GEBURT (date), AKTIV (logical), and TELEFON
    // of the secondary addresses; with duplicates, the definition compares ten letters of each
    // name.
    static std::vector<MaskObject> Mask(bool duplicates);
    // Creates the address file with its mask and opens it.
    std::unique_ptr<AdressTabelle> Make(const QString& name, bool duplicates);
    std::unique_ptr<AdressTabelle> Reopen(const QString& name, bool duplicates,
                                          dbase::FileSystem* fileSystem = nullptr);
    // Writes a new file of that many records named "Name"; their record numbers.
    std::vector<std::uint32_t> AddNamed(const QString& name, int records);
    // Appends a record; its address number.
    static int Add(AdressTabelle& table, const char* family, const char* given = "");
    // The field's stored text of record recNo.
    static std::string Stored(AdressTabelle& table, std::uint32_t recNo, const char* field);
    // The family names of the live records in record order.
    static std::vector<std::string> Live(AdressTabelle& table);
};
