#include "SortCriteriaJob.h"

#include "TableJobs.h"
#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "app/CMainApp.h"
#include "dbase/ProductionIndex.h"
#include "dbase/TableRecords.h"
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
    for (const QByteArray& row : status.readAll().split('\n'))
        if (row.startsWith(which))
            return row.mid(int(std::strlen(which))).trimmed().split(' ').value(0).toLong() / 1024;
    return 0;
}

double Seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The tag of the criterion alone, built from the file's records into an index of its own.
double OneTag(const std::string& folder, FensterDoc& doc, const Sortierkriterium& criterion)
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
    const double seconds = Seconds(start);
    if (!built)
        std::fprintf(stderr, "benchmark: the tag alone: %s\n", built.GetError().detail.c_str());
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
    changed.back().fields[1].count = 10;
    changed.back().ascending = false;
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
            ReplaceDefinitions(*doc, MaskKind::SortDefinition, SortRecords(step.criteria));
        const double seconds = Seconds(start);
        const long peak = Megabytes("VmHWM:");
        if (!stored)
            std::fprintf(stderr, "benchmark: %s was not stored\n", step.name);
        std::fprintf(stderr, "benchmark: %s: memory %ld MB before, %ld MB at the peak\n", step.name,
                     before, peak);
        if (step.tag)
            line(step.name, "the tag alone", seconds, OneTag(folder, *doc, *step.tag), stored);
        else
            line(step.name, "nothing", seconds, 0, stored);
    }
    return true;
}

} // namespace benchmark
