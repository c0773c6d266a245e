/*
 * Gathers the figures for the information sheet and the slices of its pie chart. ReadRecordInfo
 * works on the open table: the stamps come from its current record, the number of deleted records
 * from an index tag or, failing that, from the records. ReadFileInfo needs just the path and adds
 * up the sizes of the address file and its companions. PieSlices and SliceLabel turn the two
 * counts into fractions of a circle and their percentages.
 */
#include "filework/DateiInfo.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/range/RecordRange.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/TableIndex.h"
#include "dbase/TagScan.h"
#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "resources/texts/FileWork.h"
#include "shell/AddressFileCompanions.h"

#include <QFileInfo>

namespace {

// Puts the name and the date of a stamp into one text. The date decides: without its field or a
// usable value the result is empty, while a missing or blank name leaves the date standing alone.
QString Stamp(dbase::Table& table, const char* name, const char* date)
{
    const auto nameField = table.FieldIndex(name);
    const auto dateField = table.FieldIndex(date);
    if (!dateField)
        return {};
    const std::string digits = table.Record().Text(*dateField);
    // The date is stored as digits, year first, so it compares as a number: "20010803" passes, a
    // blank field gives 0 and fails, and 19000101 itself still counts as no date.
    if (std::atol(digits.c_str()) <= 19000101)
        return {};
    QString text =
        nameField ? cp1252::Decode(table.Record().Text(*nameField)).trimmed() : QString();
    if (!text.isEmpty())
        text += u' ';
    return text + text::InfoOn.Str() + u' ' + LLocale::FormatDateField(digits);
}

// A missing file counts as 0, so the sums below need no check for companions that do not exist.
qint64 SizeOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

} // namespace

// Callers must look at deletedUnread before they use the deleted count: if it is set, that count
// is not to be relied on.
DatensatzInfo ReadRecordInfo(AdressTabelle& table)
{
    DatensatzInfo info;
    dbase::Table& engine = table.Table();
    // Record number 0 means no current record; the stamps then stay empty, and the counts are
    // still made.
    if (engine.RecNo() != 0) {
        info.created = Stamp(engine, SystemFields::kCreatedBy, SystemFields::kCreatedOn);
        info.changed = Stamp(engine, SystemFields::kChangedBy, SystemFields::kChangedOn);
    }
    info.all = engine.RecCount();
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(engine);
    const auto tag = table.FindTag(QString::fromLatin1(SystemFields::kDeletedTag));
    if (index && tag)
        info.deletedUnread = ReadOnceMoreIfDamaged([&] {
            // The walk may run a second time, so the count starts anew inside it; otherwise 7
            // entries seen before a failure and 20 in the second run would add up to 27.
            info.deleted = 0;
            return index->Walk(*tag, false, [&](std::string_view, std::uint32_t) {
                ++info.deleted;
                return true;
            });
        });
    // While the index waits for room to be built anew, the records themselves are counted.
    if (dbase::AnswerFromRecords(info.deletedUnread)) {
        // Counted the other way round: the range holds the records not deleted, so 480 kept of 500
        // give 20 deleted. The result of this reading replaces that of the index.
        RecordRange kept;
        info.deletedUnread = RecordRange::All(engine, std::nullopt, kept);
        info.deleted = info.all - qint64(kept.Count());
    }
    return info;
}

DateiInfo ReadFileInfo(const QString& addressFile, bool withSecondary)
{
    DateiInfo info;
    const QFileInfo file(addressFile);
    // As the file system has it: an upper-cased path names no file here.
    info.path = file.absoluteFilePath();
    info.lastAccess = file.lastRead();
    info.size = SizeOf(addressFile);
    info.indexes = SizeOf(paths::Companion(addressFile, u"mdx"));
    info.memo = SizeOf(paths::Companion(addressFile, u"dbt"));
    info.keywords = SizeOf(paths::Companion(addressFile, u"stw"));
    // The designers' files: every file of the content but the keywords.
    for (const char16_t* extension : companions::kContent)
        if (QStringView(extension) != u"stw")
            info.designer += SizeOf(paths::Companion(addressFile, QStringView(extension)));
    // The keywords have a figure of their own and were left out of the designers' sum, so they
    // enter the total once.
    info.total = info.size + info.indexes + info.memo + info.keywords + info.designer;
    const QString secondary = NebenadressTabelle::PathFor(addressFile);
    // Left unset if not asked for or if the file does not exist, which the page shows as a blank.
    // Otherwise the table and its index make one figure, added to the total.
    if (withSecondary && QFileInfo::exists(secondary)) {
        info.secondary = SizeOf(secondary) + SizeOf(paths::Companion(secondary, u"mdx"));
        info.total += *info.secondary;
    }
    info.free = disk::FreeBytes(addressFile);
    // A free space of 0 is treated as not known and shown blank.
    if (info.free && *info.free == 0)
        info.free.reset();
    info.network = disk::IsNetworkPath(addressFile);
    return info;
}

std::vector<Tortenstueck> PieSlices(qint64 deleted, qint64 all)
{
    std::vector<Tortenstueck> slices;
    if (all <= 0)
        return slices;
    const double kept = double(all - deleted) / double(all);
    if (all - deleted > 0)
        slices.push_back({0, kept, false});
    if (deleted > 0)
        slices.push_back({kept, 1, true});
    return slices;
}

QString SliceLabel(const Tortenstueck& slice)
{
    // The width of the slice as a percentage: 0 to 0.96 stands for 96.
    return FormatNumber((slice.to - slice.from) * 100, 3) + u'%';
}
