#include "AddressFileJobs.h"

#include "SampleFile.h"
#include "TableJobs.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/mask/MaskTable.h"
#include "foundation/Messages.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace benchmark {
namespace {

struct Timing
{
    double open = 0;
    double browse = 0;
    bool ok = false;
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Timing Time(const QString& path)
{
    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<MaskTable> mask = MaskTable::Open(path);
    if (!mask)
        return timing;
    const auto objects = mask->Read();
    mask.reset();
    if (!objects)
        return timing;
    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    std::unique_ptr<AdressTabelle> table = AdressTabelle::Open(path, *objects, problem);
    if (!table || !table->SelectSort(QStringLiteral("Name")) || table->Top())
        return timing;
    const int first = table->CurrentNumber();
    timing.open = Since(start);

    const auto browse = std::chrono::steady_clock::now();
    int steps = 0;
    for (; steps < 1000 && !table->AtEnd(); ++steps) {
        if (table->Skip(1))
            return timing;
        table->CurrentNumber();
    }
    timing.browse = Since(browse);
    timing.ok = first > 0 && steps == 1000;
    return timing;
}

} // namespace

void RunAddressFileJobs(const std::string& folder, std::uint32_t count, const JobLine& line)
{
    SetMessageHook([](const Message& message) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(message.text));
        return Answer::Ok;
    });
    QString problem;
    const QString large =
        WriteSampleFile(QString::fromStdString(folder + "/gross"), int(count), &problem);
    const QString small =
        WriteSampleFile(QString::fromStdString(folder + "/klein"), 1000, &problem);
    if (large.isEmpty() || small.isEmpty()) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(problem));
        std::exit(1);
    }
    const Timing onLarge = Time(large);
    const Timing onSmall = Time(small);
    const bool same = onLarge.ok && onSmall.ok;
    line("open", onLarge.open, onSmall.open, same);
    line("browse", onLarge.browse, onSmall.browse, same);
    RunTableJobs(folder, large, line);
}

} // namespace benchmark
