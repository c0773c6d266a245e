#include "sorting/DefinitionStore.h"

#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/LWaitCursor.h"
#include "sorting/Sortierkriterium.h"

std::vector<dbase::Field> FormFields(const FensterDoc& doc)
{
    std::vector<dbase::Field> fields;
    if (!doc.Table())
        return fields;
    for (const MaskObject& object : doc.Mask()) {
        if (!object.IsFieldObject() || object.InSecondaryDialog())
            continue;
        const dbase::Field* field = FindField(doc.Table()->Fields(), object.field);
        if (!field || field->type == dbase::FieldType::Memo || FindField(fields, object.field))
            continue;
        fields.push_back(*field);
    }
    return fields;
}

bool ReplaceDefinitions(FensterDoc& doc, MaskKind kind, const std::vector<MaskObject>& records)
{
    LWaitCursor wait;
    std::vector<MaskObject> old;
    {
        auto table = MaskTable::Open(doc.Path());
        if (!table)
            return false;
        auto read = table->Read();
        if (!read || !table->Close())
            return false;
        old = std::move(*read);
    }
    std::vector<MaskObject> updated;
    for (const MaskObject& object : old)
        if (object.kind != kind)
            updated.push_back(object);
    // The sort criteria are read as one run of records: they stay together at the end.
    updated.insert(updated.end(), records.begin(), records.end());
    if (!WriteMaskTable(doc.Path(), updated))
        return false;
    if (doc.RebuildIndexes(updated))
        return true;
    WriteMaskTable(doc.Path(), old);
    return false;
}
