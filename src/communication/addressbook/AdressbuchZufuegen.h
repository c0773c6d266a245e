// Adds the addresses of a range of records to the e-mail address book: one contact per record,
// its values taken from the fields that carry roles, skipping names that are already there,
// with the long run and a closing summary of what was added and what was ignored.
#pragma once

#include "communication/addressbook/WindowsAdressbuch.h"

#include <QString>

#include <vector>

class FensterDoc;
struct MaskObject;
namespace dbase {
class RecordBuffer;
}

namespace AdressbuchZufuegen {

struct Ergebnis
{
    int count = 0; // live records of the range
    int added = 0;
    bool cancelled = false;
};

// The closing summary of a run.
QString Summary(const Ergebnis& result);

// Puts the record's role fields of the private and business groups into the values.
void FillValues(WindowsAdressbuch& book, const std::vector<MaskObject>& mask,
                const std::vector<int>& fields, const dbase::RecordBuffer& record);

// The handler of "Zufügen in E-Mail-Adressbuch...".
void OnAddToAddressBook(FensterDoc& doc);

} // namespace AdressbuchZufuegen
