/*
 * Sets up the list of exchange formats that work through a table back end. Each entry ties a
 * format code to factories, which wrap a new back end in a DaoWriter or a DaoReader; an empty
 * factory marks a direction the format does not offer. The factories get the code and the text
 * options only when called, and the back ends that depend on a version derive it from the code or
 * from a value captured beforehand.
 */
#include "exchange/dao/DaoExchange.h"

#include "exchange/Austauschformat.h"
#include "exchange/dao/AccessTabelle.h"
#include "exchange/dao/DaoReader.h"
#include "exchange/dao/DaoWriter.h"
#include "exchange/dao/ExcelTabelle.h"
#include "exchange/dao/FoxProTabelle.h"
#include "exchange/dao/HtmlTabelle.h"
#include "exchange/dao/LotusTabelle.h"
#include "exchange/dao/OdbcTabelle.h"
#include "exchange/dao/ParadoxTabelle.h"
#include "resources/texts/Exchange.h"
#include "shell/ProgramSettings.h"

namespace {

// For back ends that need no version: they are built without arguments and the code is ignored.
// The return type is spelled out so that the lambda yields the base class pointer the format table
// expects. The setting for leading zeros is read when the factory is called, so a change made
// after the table was built still counts.
template <class Backend>
auto Writer()
{
    return [](int, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
        return std::make_unique<DaoWriter>(std::make_unique<Backend>(), options.ascii,
                                           ProgramSettings::Current().leadingZeros);
    };
}

// One reader serves several codes where the back end is not told the version: all four Excel
// entries share one, as do the Lotus entries and the Paradox ones.
template <class Backend>
auto Reader()
{
    return [](int, const Textoptionen& options) -> std::unique_ptr<ImportReader> {
        return std::make_unique<DaoReader>(std::make_unique<Backend>(), options.ascii);
    };
}

// Excel 3 and 4 as worksheets, 5 as a workbook of its own form, 97-2000 as the newest.
std::function<std::unique_ptr<ExportWriter>(int, const Textoptionen&)> ExcelWriter()
{
    return [](int code, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
        // Code 1 gives 3, code 2 gives 4, code 3 gives 5, and every other code gives 8. Only code
        // 4 uses that last case now; a new Excel code would fall into it as well unless it gets
        // its own branch.
        const int biff = code == 1 ? 3 : code == 2 ? 4 : code == 3 ? 5 : 8;
        return std::make_unique<DaoWriter>(std::make_unique<ExcelTabelle>(biff), options.ascii,
                                           ProgramSettings::Current().leadingZeros);
    };
}

// The form is captured by value because the factory outlives this call. The codes play no part
// here, so each entry in the table must name its own form.
std::function<std::unique_ptr<ExportWriter>(int, const Textoptionen&)>
LotusWriter(LotusTabelle::Form form)
{
    return [form](int, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
        return std::make_unique<DaoWriter>(std::make_unique<LotusTabelle>(form), options.ascii,
                                           ProgramSettings::Current().leadingZeros);
    };
}

// FoxPro 2.0 to 2.6 share one table form; 3.0 has its own.
dbase::FoxProVersion FoxProVersionOf(int code)
{
    // Codes 8, 9 and 10 all take the second branch.
    return code == 11 ? dbase::FoxProVersion::FoxPro3 : dbase::FoxProVersion::FoxPro2;
}

std::function<std::unique_ptr<ExportWriter>(int, const Textoptionen&)> FoxProWriter()
{
    return [](int code, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
        return std::make_unique<DaoWriter>(std::make_unique<FoxProTabelle>(FoxProVersionOf(code)),
                                           options.ascii, ProgramSettings::Current().leadingZeros);
    };
}

// Unlike the Excel and Lotus readers, this one passes the version on to the back end, through the
// same mapping the writer uses.
std::function<std::unique_ptr<ImportReader>(int, const Textoptionen&)> FoxProReader()
{
    return [](int code, const Textoptionen& options) -> std::unique_ptr<ImportReader> {
        return std::make_unique<DaoReader>(std::make_unique<FoxProTabelle>(FoxProVersionOf(code)),
                                           options.ascii);
    };
}

} // namespace

// The codes here must agree with those tested in ExcelWriter and FoxProVersionOf; renumbering an
// entry would silently give it another version. In an entry the writer comes before the reader.
// HTML takes two entries, since 19 holds only a writer and 20 only a reader.
std::vector<Austauschformat> DaoFormats()
{
    const QString xls = QStringLiteral("xls");
    const QString db = QStringLiteral("db");
    const QString dbf = QStringLiteral("dbf");
    // Every version is written and read.
    return {
        {0,
         text::FormatAccess,
         QStringLiteral("mdb"),
         text::FilterAccess,
         {},
         Reader<AccessTabelle>()},
        {1, text::FormatExcel3, xls, text::FilterExcel, ExcelWriter(), Reader<ExcelTabelle>()},
        {2, text::FormatExcel4, xls, text::FilterExcel, ExcelWriter(), Reader<ExcelTabelle>()},
        {3, text::FormatExcel5, xls, text::FilterExcel, ExcelWriter(), Reader<ExcelTabelle>()},
        {4, text::FormatExcel97, xls, text::FilterExcel, ExcelWriter(), Reader<ExcelTabelle>()},
        {16, text::FormatLotus1, QStringLiteral("wk1"), text::FilterLotus1, Writer<LotusTabelle>(),
         Reader<LotusTabelle>()},
        {17, text::FormatLotus3, QStringLiteral("wk3"), text::FilterLotus3,
         LotusWriter(LotusTabelle::Form::Wk3), Reader<LotusTabelle>()},
        {18, text::FormatLotus4, QStringLiteral("wk4"), text::FilterLotus4,
         LotusWriter(LotusTabelle::Form::Wk4), Reader<LotusTabelle>()},
        {19, text::FormatHtml, QStringLiteral("htm"), text::FilterHtml, Writer<HtmlTabelle>(), {}},
        {20, text::FormatHtml, QString(), text::FilterHtml, {}, Reader<HtmlTabelle>()},
        {8, text::FormatFoxPro20, dbf, text::FilterDbf, FoxProWriter(), FoxProReader()},
        {9, text::FormatFoxPro25, dbf, text::FilterDbf, FoxProWriter(), FoxProReader()},
        {10, text::FormatFoxPro26, dbf, text::FilterDbf, FoxProWriter(), FoxProReader()},
        {11, text::FormatFoxPro30, dbf, text::FilterDbf, FoxProWriter(), FoxProReader()},
        {22, text::FormatOdbc, QString(), {0, u""}, {}, Reader<OdbcTabelle>()},
        {12, text::FormatParadox3, db, text::FilterParadox, {}, Reader<ParadoxTabelle>()},
        {13, text::FormatParadox4, db, text::FilterParadox, {}, Reader<ParadoxTabelle>()},
        {14, text::FormatParadox5, db, text::FilterParadox, {}, Reader<ParadoxTabelle>()},
        {15, text::FormatParadox7, db, text::FilterParadox, {}, Reader<ParadoxTabelle>()},
    };
}
