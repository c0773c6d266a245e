/*
 * Serves both definition editors: one function tells whether the user may change anything, one
 * lists the fields to choose from, and ReplaceDefinitions swaps the mask records of one kind for
 * new ones. It reads and closes the mask table before it touches the index, and keeps the old
 * records in memory for the way back. The editors hand a failed result to EndsTheEditor to learn
 * whether to close.
 */
#include "sorting/DefinitionStore.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/LWaitCursor.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Sorting.h"
#include "shell/RightRefusal.h"
#include "sorting/Sortierkriterium.h"

bool MayChangeDefinitions()
{
    return MayUse(Right::Change, &text::NotAllowedToChangeTyped);
}

std::vector<dbase::Field> FormFields(const FensterDoc& doc)
{
    std::vector<dbase::Field> fields;
    if (!doc.Table())
        return fields;
    for (const MaskObject& object : doc.Mask()) {
        if (!object.IsFieldObject() || object.InSecondaryDialog())
            continue;
        const dbase::Field* field = FindField(doc.Table()->Fields(), object.field);
        // Skips names the table does not have, memo fields and fields already listed, so a field
        // placed twice on the form appears once, at its first place.
        if (!field || field->type == dbase::FieldType::Memo || FindField(fields, object.field))
            continue;
        fields.push_back(*field);
    }
    return fields;
}

DefinitionsStored ReplaceDefinitions(FensterDoc& doc, MaskKind kind,
                                     const std::vector<MaskObject>& records, const Text& whatStays)
{
    if (!MayChangeDefinitions())
        return DefinitionsStored::NotWritten;
    LWaitCursor wait;
    std::vector<MaskObject> old;
    {
        // The inner block ends the life of the table object before the index is built and the mask
        // for the same path is written.
        auto table = MaskTable::Open(doc.Path());
        if (!table)
            return DefinitionsStored::NotWritten;
        auto read = table->Read();
        // The mask is written whole with the definitions: one cut short would lose for good
        // what it lost.
        if (!read || table->ReportIfIncomplete(text::DefinitionsMaskIncomplete) || !table->Close())
            return DefinitionsStored::NotWritten;
        old = std::move(*read);
    }
    std::vector<MaskObject> updated;
    for (const MaskObject& object : old)
        if (object.kind != kind)
            updated.push_back(object);
    // The sort criteria are read as one run of records: they stay together at the end.
    updated.insert(updated.end(), records.begin(), records.end());
    switch (doc.RebuildIndexes(updated, whatStays.Str())) {
    case AdressTabelle::Problem::None:
        break;
    case AdressTabelle::Problem::CannotIndexLocked:
        // A lock counts as waiting only while the window still has its file; without it the case
        // joins the other failures.
        if (doc.IsOpen())
            return DefinitionsStored::Waiting;
        [[fallthrough]];
    default:
        return DefinitionsStored::NotBuilt;
    }
    if (WriteMaskTable(doc.Path(), updated))
        return DefinitionsStored::Stored;
    // The index goes back to what the mask on disk still says.
    return doc.RebuildIndexes(old) == AdressTabelle::Problem::None ? DefinitionsStored::NotWritten
                                                                   : DefinitionsStored::NotBuilt;
}

bool EndsTheEditor(DefinitionsStored stored, const FensterDoc& doc)
{
    return stored == DefinitionsStored::NotBuilt || !doc.IsOpen();
}
