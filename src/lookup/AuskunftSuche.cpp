/*
 * Finds directory entries whose code or name begins with the typed text by walking a sorted tag of
 * a directory table. SearchDirectory picks table, tag and field by the mode and by whether the
 * text is all digits. Walk goes to the first match and calls back once per matching record, and
 * the callback builds a hit from the record the table stands on. A callback must therefore not
 * move the table being walked. Tables that cannot be used, a prefix without a match and the
 * telephone mode all give an empty list.
 */
#include "lookup/AuskunftSuche.h"

#include "lookup/AuskunftDaten.h"
#include "lookup/directory/AuswahlLauf.h"
#include "lookup/directory/BlzDaten.h"
#include "lookup/directory/PlzDaten.h"
#include "platform/Windows1252.h"

#include <functional>
#include <tuple>

namespace {

// Walks the tag from the first key that begins with the prefix while keys go on beginning
// with it.
void Walk(AuskunftTabelle& table, const char* tag, const char* field, const std::string& prefix,
          int limit, const std::function<void()>& take, std::size_t& count)
{
    if (!table.Select(tag) || !table.Seek(prefix))
        return;
    do {
        // The comparison is exact, so the prefix must already be in the form UpperField returns.
        // With the prefix 803 the walk takes 80331 and 80339 and ends at 80469.
        if (auswahl::UpperField(table, field).substr(0, prefix.size()) != prefix)
            break;
        take();
    } while (int(++count) < limit && table.Skip(1));
}

QString Place(const AuskunftTabelle& table)
{
    const QString addition = table.Text("ORT2");
    return addition.isEmpty() ? table.Text("ORT1") : table.Text("ORT1") + u' ' + addition;
}

} // namespace

std::vector<Teilnehmer> SearchDirectory(AuskunftModus mode, const QString& text, int limit)
{
    std::vector<Teilnehmer> hits;
    const QString typed = text.trimmed();
    // An empty prefix would match every record, so it is turned away before a table is opened.
    if (typed.isEmpty())
        return hits;
    const bool code = auswahl::Digits(typed);
    const std::string key = code ? cp1252::Encode(typed) : auswahl::Key(typed);
    std::size_t count = 0;
    if (mode == AuskunftModus::Postal || mode == AuskunftModus::LargeRecipients) {
        if (!auskunft::PostalUsable())
            return hits;
        PlzDaten plz;
        if (!plz.IsReady())
            return hits;
        AuskunftTabelle& places = *plz.Places();
        if (mode == AuskunftModus::Postal) {
            const auto place = [&] {
                Teilnehmer entry;
                entry.name = Place(places);
                entry.place = places.Text("ORT1");
                entry.postalCode = places.Text("PLZ_NEU");
                entry.areaCode = places.Text("VORWAHL");
                hits.push_back(entry);
            };
            if (code) {
                Walk(places, "PLZNEU_TAG", "PLZ_NEU", key, limit, place, count);
                AuskunftTabelle& streets = *plz.Streets();
                Walk(
                    streets, "PLZNEU_TAG", "PLZ_NEU", key, limit,
                    [&] {
                        Teilnehmer entry;
                        entry.street = streets.Text("STR");
                        entry.postalCode = streets.Text("PLZ_NEU");
                        // The walk over places has ended by now, so its tag may change here, while
                        // streets keeps its position for the next step. A street whose number
                        // finds no place stays a hit, with name, place and area code empty.
                        places.Select("NR_TAG");
                        if (places.Seek(streets.Bytes("NR"))) {
                            entry.place = places.Text("ORT1");
                            entry.areaCode = places.Text("VORWAHL");
                        }
                        entry.name = entry.place;
                        hits.push_back(entry);
                    },
                    count);
            } else {
                Walk(places, "ORT_TAG", "ORT1", key, limit, place, count);
            }
        } else {
            AuskunftTabelle& recipients = *plz.LargeRecipients();
            Walk(
                recipients, code ? "PLZGE_TAG" : "NAME_TAG", code ? "PLZ_GE" : "NAME", key, limit,
                [&] {
                    Teilnehmer entry;
                    entry.name = recipients.Text("NAME");
                    // The table keeps street and house number in one text, so the two are split
                    // here for their separate members.
                    std::tie(entry.street, entry.houseNumber) =
                        PlzDaten::SplitRecipientStreet(recipients.Text("STR"));
                    entry.postalCode = recipients.Text("PLZ_GE");
                    entry.place = Place(recipients);
                    hits.push_back(entry);
                },
                count);
        }
    } else if (mode == AuskunftModus::Banks) {
        if (!auskunft::BanksUsable())
            return hits;
        BlzDaten blz;
        if (!blz.IsReady())
            return hits;
        AuskunftTabelle& banks = *blz.Banks();
        Walk(
            banks, code ? "BLZ_TAG" : "BANK_TAG", code ? "BLZ" : "BANK", key, limit,
            [&] {
                Teilnehmer entry;
                entry.name = banks.Text("BANK");
                // The bank code travels in name2, so a hit found by name carries its code as well.
                entry.name2 = banks.Text("BLZ");
                entry.place = Place(banks);
                hits.push_back(entry);
            },
            count);
    }
    return hits;
}
