/*
 * Loads the label types from a table file into memory and answers look-ups on them by printer
 * kind, kind and type. Read checks the file in stages before it copies the records that are not
 * deleted, and then sorts them. The look-ups walk that sorted list from the front, and Kinds
 * depends on the order because it compares only with the kind it added last. An entry turns itself
 * into a sheet layout, changing centimetres into whole tenths of a millimetre.
 */
#include "formats/Etikettentypen.h"

#include "addressfile/FieldValue.h"
#include "addressfile/TableHelpers.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Windows1252.h"
#include "resources/texts/Printing.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

EtikettenLayout Etikettentyp::Layout() const
{
    EtikettenLayout layout;
    layout.top = FromCentimetres(top);
    layout.side = FromCentimetres(side);
    layout.width = FromCentimetres(width);
    layout.height = FromCentimetres(height);
    // Subtracting after the rounding keeps label plus gap equal to the rounded pitch: a pitch of
    // 3,81 cm and a height of 3,56 cm give 381 - 356 = 25.
    layout.gapDown = FromCentimetres(pitchDown) - layout.height;
    layout.gapAcross = FromCentimetres(pitchAcross) - layout.width;
    layout.perRow = perRow;
    layout.perColumn = perColumn;
    return layout;
}

QString Etikettentypen::DefaultPath()
{
    return ProgramFolder::File(u"DBLAB_D.DAT");
}

std::optional<Etikettentypen> Etikettentypen::Read(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ShowMessageById(text::LabelTypesMissing, Buttons::Ok, Icon::Error);
        return std::nullopt;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // The table comes with the program: one whose header no longer reads is damaged, not another
    // program's file.
    if (const QString damage = OwnTableDamageText(path); !damage.isEmpty()) {
        ShowMessageText(
            FileProblemText(damage, shown,
                            {text::LabelTypesDamaged.Str(), text::LabelTypesDamagedAdvice.Str()}),
            Buttons::Ok, Icon::Error);
        return std::nullopt;
    }
    std::unique_ptr<dbase::Table> table =
        OpenTable(path, EtikettentypFelder, nullptr, {.readOnly = true});
    if (!table)
        return std::nullopt;
    // Cut short, it offers the types it still holds whole, after the user is told.
    if (const QString incomplete = IncompleteTableText(*table, {}); !incomplete.isEmpty()) {
        // With no record left the message is an error and reading ends; otherwise it is a warning
        // and the loop below takes the records that remain.
        const bool noneLeft = table->RecCount() == 0;
        ShowMessageText(FileProblemText(incomplete, shown,
                                        {noneLeft ? text::LabelTypesDamaged.Str()
                                                  : text::LabelTypesIncomplete.Str(),
                                         text::LabelTypesDamagedAdvice.Str()}),
                        Buttons::Ok, noneLeft ? Icon::Error : Icon::Warning);
        if (noneLeft)
            return std::nullopt;
    }
    Etikettentypen result;
    // Both readers look at the table's current record, so they count only after Go has moved to
    // it. Field indexes start at 0, one below the field numbers in the header. Trimming matters
    // because Find and Types compare the texts exactly.
    const auto text = [&](int field) {
        return cp1252::Decode(table->Record().Text(field)).trimmed();
    };
    // A field without a number reads as 0, so the type is still listed, with 0 as that length or
    // count.
    const auto number = [&](int field) { return table->Record().Number(field).value_or(0.0); };
    const std::uint32_t count = table->RecCount();
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        // Go has to come first, since Deleted asks about the record it moved to. A record Go
        // reports a problem for is skipped, not treated as the end of the table.
        if (table->Go(recNo) || table->Record().Deleted())
            continue;
        Etikettentyp type;
        type.kind = text(0);
        type.type = text(1);
        type.description = text(2);
        // Indexes 3 and 4 are passed over, as Etikettentyp has no member for them.
        type.paper = text(5);
        type.laser = FieldValue::IsTrue(table->Record().Bytes(6));
        type.top = number(7);
        type.side = number(8);
        // The table holds down before across and height before width, the reverse of the usual
        // width and height.
        type.pitchDown = number(9);
        type.pitchAcross = number(10);
        type.height = number(11);
        type.width = number(12);
        type.perRow = int(number(13));
        type.perColumn = int(number(14));
        result.m_types.push_back(std::move(type));
    }
    // Also reached when the table has records but they are all deleted or could not be read.
    if (result.m_types.empty()) {
        ShowMessageById(text::LabelTypesEmpty, Buttons::Ok, Icon::Error);
        return std::nullopt;
    }
    // The order of the table's tag: kind, then type.
    // Names that begin with a size compare by its number, so that 99 mm comes before 105 mm.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setNumericMode(true);
    // Stable, so that two records with the same kind and type keep their table order and Find
    // returns the earlier one.
    std::stable_sort(result.m_types.begin(), result.m_types.end(),
                     [&collator](const Etikettentyp& a, const Etikettentyp& b) {
                         if (const int kind = collator.compare(a.kind, b.kind))
                             return kind < 0;
                         return collator.compare(a.type, b.type) < 0;
                     });
    return result;
}

QStringList Etikettentypen::Kinds(bool laser) const
{
    QStringList kinds;
    for (const Etikettentyp& type : m_types) {
        // The comparison is with the last kind added, not with the previous entry, so types for
        // the other printer kind lying in between cause no repeat.
        if (type.laser == laser && (kinds.isEmpty() || kinds.last() != type.kind))
            kinds << type.kind;
    }
    return kinds;
}

QStringList Etikettentypen::Types(bool laser, const QString& kind) const
{
    // Repeats are not removed here: a type stored twice for the same kind and printer kind is
    // listed twice.
    QStringList types;
    for (const Etikettentyp& type : m_types) {
        if (type.laser == laser && type.kind == kind)
            types << type.type;
    }
    return types;
}

// The pointer leads into m_types, so it must not be used after this object is gone; it is null
// when nothing matches all three values.
const Etikettentyp* Etikettentypen::Find(bool laser, const QString& kind, const QString& type) const
{
    for (const Etikettentyp& entry : m_types) {
        if (entry.laser == laser && entry.kind == kind && entry.type == type)
            return &entry;
    }
    return nullptr;
}
