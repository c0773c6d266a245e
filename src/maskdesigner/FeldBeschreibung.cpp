#include "maskdesigner/FeldBeschreibung.h"

#include <algorithm>
#include <map>

std::vector<FeldBeschreibung> FeldBeschreibung::FromMask(const std::vector<MaskObject>& records,
                                                         bool dialog)
{
    std::vector<FeldBeschreibung> fields;
    for (const MaskObject& record : records) {
        if (!record.IsFieldObject() || record.InSecondaryDialog() != dialog)
            continue;
        FeldBeschreibung field;
        field.name = QString(record.field).remove(u' ').toUpper();
        field.type = record.type >= 1 && record.type <= 3 ? record.type : 0;
        field.length = record.length;
        // DEZIMAL holds scroll bars or the date preset for other kinds; only numbers keep
        // decimals in the table.
        field.decimals = field.type == 1 && record.kind == MaskKind::Edit ? record.decimals : 0;
        field.search = !dialog && record.quickSearch;
        field.addressNumber = !dialog && record.kind == MaskKind::AddressNumber;
        const auto same =
            std::find_if(fields.begin(), fields.end(),
                         [&](const FeldBeschreibung& f) { return f.name == field.name; });
        if (same == fields.end())
            fields.push_back(field);
        else
            same->search = same->search || field.search;
    }
    return fields;
}

Umbauart CompareFieldLists(const std::vector<FeldBeschreibung>& before,
                           const std::vector<FeldBeschreibung>& after)
{
    if (before.size() != after.size())
        return Umbauart::Rebuild;
    std::map<QString, const FeldBeschreibung*> old;
    for (const FeldBeschreibung& field : before)
        old[field.name] = &field;
    bool search = false;
    for (const FeldBeschreibung& field : after) {
        const auto it = old.find(field.name);
        if (it == old.end())
            return Umbauart::Rebuild;
        const FeldBeschreibung& was = *it->second;
        if (was.type != field.type || was.length != field.length ||
            was.decimals != field.decimals || was.addressNumber != field.addressNumber)
            return Umbauart::Rebuild;
        search = search || was.search != field.search;
    }
    return search ? Umbauart::Reindex : Umbauart::None;
}
