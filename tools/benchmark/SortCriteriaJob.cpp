/*
 * Stores three sets of sort criteria one after another in the started program and measures the
 * time and memory of each. RunSortCriteriaJob derives the sets from the criteria the file has and
 * hands each to ReplaceDefinitions. The order matters: a step starts from what the one before left
 * in the file, and the last stores the original criteria again. Where a step has a criterion of
 * its own, OneTag builds that tag alone as a yardstick and compares the two by Fingerprint.
 */
#include "SortCriteriaJob.h"

#include "TableJobs.h"
#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "app/CMainApp.h"
#include "dbase/ProductionIndex.h"
#include "dbase/TableRecords.h"
#include "resources/texts/Sorting.h"
#include "sorting/DefinitionStore.h"
#include "sorting/Sortierkriterium.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace benchmark {
namespace {

// Linux sets the peak (VmHWM) back to the present resident size when 5 is written here. If the
// file can't be opened, the peak still covers everything before.
void ResetPeak()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
}

// The resident memory now (VmRSS) or at its peak since the last reset (VmHWM), in megabytes.
long Megabytes(const char* which)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The label is passed with its colon and the unit is dropped: "VmRSS: 123456 kB" gives 123456,
    // divided by 1024 that is 120.
    for (const QByteArray& row : status.readAll().split('\n'))
        if (row.startsWith(which))
            return row.mid(int(std::strlen(which))).trimmed().split(' ').value(0).toLong() / 1024;
    return 0;
}

double Seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The entries of a tag in its order, folded into one number.
std::uint64_t Fingerprint(dbase::ProductionIndex& index, int tag)
{
    std::uint64_t hash = 1469598103934665603ull;
    // Xor and then a multiplication make the result depend on the order of the bytes, not just on
    // which ones occur.
    const auto add = [&](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
    const dbase::Error error =
        index.Walk(tag, false, [&](std::string_view key, std::uint32_t recNo) {
            for (const char c : key)
                add(static_cast<unsigned char>(c));
            // The record number goes in as four bytes, lowest first: 258 adds 2, 1, 0, 0. Swapped
            // records under equal keys thus count as a difference too.
            for (int shift = 0; shift < 32; shift += 8)
                add(static_cast<unsigned char>(recNo >> shift));
            return true;
        });
    // 0 stands for a failed walk; OneTag refuses it, so two failed walks don't pass as equal.
    return error ? 0 : hash;
}

// The tag of the criterion alone, built from the file's records into an index of its own; same
// tells whether it holds the entries of the file's tag, in the same order.
double OneTag(const std::string& folder, FensterDoc& doc, const Sortierkriterium& criterion,
              bool& same)
{
    dbase::TagDefinition tag;
    tag.name = criterion.name.toUpper().toStdString();
    tag.expression = KeyExpression(criterion.fields, doc.Table()->Fields());
    tag.filter = ".NOT.DELETED()";
    tag.descending = !criterion.ascending;
    const std::string path = folder + "/eintag.mdx";
    const dbase::TableRecords records(doc.Table()->Table());
    const auto start = std::chrono::steady_clock::now();
    auto built = dbase::ProductionIndex::Create(path, records, {tag});
    // Taken before the fingerprints, so only the building counts.
    const double seconds = Seconds(start);
    same = false;
    if (!built) {
        std::fprintf(stderr, "benchmark: the tag alone: %s\n", built.GetError().detail.c_str());
    } else if (const auto inFile = doc.Table()->Index()->FindTag(tag.name)) {
        const std::uint64_t alone = Fingerprint(**built, 0);
        same = alone != 0 && alone == Fingerprint(*doc.Table()->Index(), *inFile);
    }
    // Lets go of the built index before its file is removed.
    built = {dbase::Error{}};
    std::filesystem::remove(path);
    return seconds;
}

} // namespace

bool RunSortCriteriaJob(const std::string& folder, const QString& path, const JobLine& line)
{
    TellMessages();
    CMainApp app;
    FensterDoc* doc = StartProgramOn(folder, path, app);
    if (!doc)
        return false;
    const std::vector<Sortierkriterium> original =
        CriteriaFromTags(doc->Table()->Index()->Definitions(), doc->Table()->Fields());
    Sortierkriterium added{
        QStringLiteral("Plzort"), {{QStringLiteral("PLZ"), 5}, {QStringLiteral("ORT"), 30}}, true};
    std::vector<Sortierkriterium> withNew = original;
    withNew.push_back(added);
    std::vector<Sortierkriterium> changed = withNew;
    // ORT goes from a count of 30 to 10 and the order turns to descending; the name stays the
    // same.
    changed.back().fields[1].count = 10;
    changed.back().ascending = false;
    // The steps hold references and pointers into the three vectors, so none of these may grow or
    // be replaced from here on.
    const struct
    {
        const char* name;
        const std::vector<Sortierkriterium>& criteria;
        const Sortierkriterium* tag;
    } steps[] = {{"sort-new", withNew, &withNew.back()},
                 {"sort-change", changed, &changed.back()},
                 {"sort-remove", original, nullptr}};
    for (const auto& step : steps) {
        QApplication::processEvents();
        const long before = Megabytes("VmRSS:");
        ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        const bool stored =
            ReplaceDefinitions(*doc, MaskKind::SortDefinition, SortRecords(step.criteria),
                               text::CriteriaWaitForTheFile) == DefinitionsStored::Stored;
        const double seconds = Seconds(start);
        const long peak = Megabytes("VmHWM:");
        if (!stored)
            std::fprintf(stderr, "benchmark: %s was not stored\n", step.name);
        std::fprintf(stderr, "benchmark: %s: memory %ld MB before, %ld MB at the peak\n", step.name,
                     before, peak);
        bool same = true;
        if (step.tag)
            line(step.name, "the tag alone", seconds, OneTag(folder, *doc, *step.tag, same),
                 stored && same);
        else
            line(step.name, "nothing", seconds, 0, stored);
    }
    return true;
}

} // namespace benchmark
