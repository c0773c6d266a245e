// The search by a field's value in the field's quick-search tag ("FIELD_"): the one record whose
// whole value is the text, else the records whose value begins with it, else with the text
// shortened from its end until some value begins with it. It reads the index only; showing
// the record or a list to pick from is the window's.
#pragma once

#include "dbase/Error.h"

#include <QString>

#include <cstdint>
#include <vector>

class AdressTabelle;

struct FeldSuchErgebnis
{
    enum class Art
    {
        KeinTag,   // the field has no search tag (or reading it failed)
        Eindeutig, // exactly one record holds the whole value
        Einer,     // one record begins with the (shortened) text
        Mehrere,   // several records begin with it, in the tag's order
        Keiner,    // not even the first character begins a value
    };
    Art art = Art::KeinTag;
    std::vector<std::uint32_t> recNos;
    // How many characters of the text the found values begin with.
    int matched = 0;
    // Why the tag could not be read, when it could not (KeinTag).
    dbase::Error fehler;
};

FeldSuchErgebnis SucheNachFeldwert(const AdressTabelle& table, const QString& field,
                                   const QString& text);

// The digits of an address number's beginning as the form shows them: the first `matched`
// characters of the nine digits it is sought with, without their leading zeros unless the form
// shows those (zeros alone stay as they are).
QString AdressNummerAnfang(qint64 number, int matched, bool leadingZeros);
