/*
 * Writes generated address rows to a text file, times RunImport reading it into a new address
 * table, then times SqlitePeer reading the same text. Creating and opening the tables stays
 * outside both clocks. The two count as the same only when each side took in exactly the number of
 * lines written. If the address table cannot be created or opened, the job ends without reporting
 * a line.
 */
#include "ImportJob.h"

#include "AddressData.h"
#include "SqlitePeer.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "dbase/TableIndex.h"
#include "exchange/ImportLauf.h"
#include "exchange/TextReader.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace benchmark {

namespace {

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void RunImportJob(const std::string& folder, std::uint32_t lines, const JobLine& line)
{
    const std::string text = folder + "/import.txt";
    {
        // The inner block closes the stream, so the text is completely written before either side
        // reads it; binary mode keeps the line ends as given.
        std::ofstream out(text, std::ios::binary);
        for (std::uint32_t r = 1; r <= lines; ++r) {
            const AddressRow row = MakeRow(r, lines);
            // The separator goes before each value but the first: a, b, c becomes a;b;c.
            for (int i = 0; i < kFieldCount; ++i)
                out << (i ? ";" : "") << row.values[std::size_t(i)];
            out << "\r\n";
        }
    }
    std::vector<dbase::Field> fields = AddressFields();
    // These go behind the address fields, because the bindings below pair text column i with table
    // field i.
    for (const dbase::Field& field : SystemFields::Definitions())
        if (field.name != SystemFields::kNumber)
            fields.push_back(field);
    const QString path = QString::fromStdString(folder + "/import.tvn");
    {
        auto created = CreateTable(path, fields,
                                   {.productionIndex = dbase::BuildProductionIndex(AddressTags())});
        // A failed close counts as a failed creation, and the file has to be closed before it is
        // opened again below.
        if (!created || !CloseTable(created)) {
            std::fprintf(stderr, "benchmark: cannot create the import file\n");
            return;
        }
    }
    AdressTabelle::Problem problem{};
    auto table = AdressTabelle::Open(path, {}, problem);
    if (!table) {
        std::fprintf(stderr, "benchmark: cannot open the import file (%d)\n", int(problem));
        return;
    }
    // Every column but the number, which the import gives anew.
    std::vector<ImportBindung> bindings;
    const int number = *table->FieldIndex(QString::fromLatin1(SystemFields::kNumber));
    for (int i = 0; i < kFieldCount; ++i)
        if (i != number)
            bindings.push_back({i, i});

    // Opening the text belongs to the measured time.
    auto start = std::chrono::steady_clock::now();
    TextReader reader(21, {0, 2, 2, false});
    ImportErgebnis result;
    if (reader.Open(QString::fromStdString(text)))
        result = RunImport(*table, {}, reader, bindings, {}, nullptr);
    const double ours = Since(start);

    SqlitePeer peer(folder + "/import.db");
    peer.CreateTable(true);
    start = std::chrono::steady_clock::now();
    const std::uint32_t theirs = peer.ImportLines(text);
    const double sqlite = Since(start);
    line("import", "SQLite", ours, sqlite,
         result.completed && std::uint32_t(result.imported) == lines && theirs == lines);
}

} // namespace benchmark
