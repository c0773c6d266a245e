/*
 * Builds the small address file the exchange tests work on, with helpers to fill it, describe its
 * columns and check results from outside. SetUp creates the table on disk, closes it and opens it
 * again as the shared table. Add and Columns then reach its first six fields by position, so the
 * order of the field list in SetUp binds both. Python runs a script in a process of its own, and
 * WriteParadox stands apart from the fixture, writing its own table through pxlib.
 */
#include "ExchangeFixture.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QProcess>

#include <cstring>
// The library's header declares its functions for C only.
extern "C" {
#include <paradox.h>
}

namespace {

MaskObject FieldObject(const char* field, int role = 0, MaskKind kind = MaskKind::Edit)
{
    MaskObject object;
    object.kind = kind;
    object.field = QString::fromLatin1(field);
    object.role = role;
    return object;
}

} // namespace

void ExchangeTest::SetUp()
{
    using dbase::FieldType;
    // The mask must be complete before the table is created: it goes into the tag catalogue of the
    // production index and again into Open.
    mask = {FieldObject("NAME"),   FieldObject("ORT"),
            FieldObject("BETRAG"), FieldObject("DATUM"),
            FieldObject("AKTIV"),  FieldObject("KDNR", 0, MaskKind::AddressNumber)};
    MaskObject duplicate;
    duplicate.kind = MaskKind::DuplicateDefinition;
    duplicate.text = QStringLiteral("NAME");
    duplicate.rect = QRect(0, 0, 10, 1);
    mask.push_back(duplicate);
    std::vector<dbase::Field> fields{
        {"NAME", FieldType::Character, 30},    {"ORT", FieldType::Character, 25},
        {"BETRAG", FieldType::Numeric, 10, 2}, {"DATUM", FieldType::Date, 8},
        {"AKTIV", FieldType::Logical, 1},      {"KDNR", FieldType::Character, 9}};
    // MEMO1, which Add and Columns look up by name, is not in the list above and comes from this
    // call. The six user fields must keep positions 0 to 5.
    SystemFields::AddSystemFields(fields);
    const QString path = PathOf(QStringLiteral("Kunden.tvn"));
    {
        auto created = CreateTable(path, fields,
                                   {.productionIndex = dbase::BuildProductionIndex(
                                        SystemFields::TagCatalogue(mask, fields))});
        ASSERT_TRUE(created);
        // Closed before AdressTabelle opens the same path. A failed ASSERT in SetUp keeps the test
        // body from running, so tests can use the table without checking it.
        ASSERT_TRUE(CloseTable(created));
    }
    AdressTabelle::Problem problem{};
    table = AdressTabelle::Open(path, mask, problem);
    ASSERT_TRUE(table) << int(problem);
}

void ExchangeTest::Add(const char* name, const char* place, const char* amount, const char* date,
                       const char* flag, const QString& notes)
{
    dbase::Table& t = table->Table();
    // KDNR, position 5, is not set below and stays as the blank record has it.
    t.Blank();
    auto& record = t.Record();
    // The literals are UTF-8 and the table holds Windows-1252, so "ü" shrinks from two bytes to
    // one.
    record.SetText(0, cp1252::Encode(QString::fromUtf8(name)));
    record.SetText(1, cp1252::Encode(QString::fromUtf8(place)));
    record.SetText(2, amount);
    record.SetText(3, date);
    record.SetText(4, flag);
    if (!notes.isEmpty())
        record.SetMemo(*t.FieldIndex("MEMO1"), cp1252::Encode(notes));
    int number = 0;
    ASSERT_FALSE(table->AppendRecord(QStringLiteral("@"), number));
}

std::vector<ExportSpalte> ExchangeTest::Columns() const
{
    std::vector<ExportSpalte> columns;
    const auto& fields = table->Fields();
    // Headings keep one capital: BETRAG becomes "Betrag". The last flag is true for position 5
    // alone, the KDNR field.
    for (int i = 0; i < 6; ++i) {
        const QString name = QString::fromStdString(fields[std::size_t(i)].name);
        columns.push_back(
            {name.left(1) + name.mid(1).toLower(), i, fields[std::size_t(i)], false, i == 5});
    }
    const int notes = *table->FieldIndex(QStringLiteral("MEMO1"));
    columns.push_back({QStringLiteral("Notizen"), notes, fields[std::size_t(notes)], true, false});
    return columns;
}

bool ExchangeTest::Python(const QString& script, const QStringList& arguments, QString& output)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        return false;
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        output = QString::fromUtf8(process.readAllStandardError());
        // Exit code 3 is a script's sign that a module is missing: false without a failure, so the
        // caller can skip. Other codes and a timeout record a failure with the error output; the
        // comma expression still yields false.
        return process.exitCode() == 3 ? false : (ADD_FAILURE() << output.toStdString(), false);
    }
    output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

bool WriteParadox(const QString& path)
{
    pxdoc_t* doc = PX_new();
    const auto name = [doc](const char* text) {
        char* copy = static_cast<char*>(doc->malloc(doc, std::strlen(text) + 1, "name"));
        std::strcpy(copy, text);
        return copy;
    };
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, 5 * sizeof(pxfield_t), "fields"));
    fields[0] = {name("Name"), pxfAlpha, 20, 0};
    fields[1] = {name("Datum"), pxfDate, 4, 0};
    fields[2] = {name("Betrag"), pxfNumber, 8, 0};
    fields[3] = {name("Menge"), pxfLong, 4, 0};
    fields[4] = {name("Aktiv"), pxfLogical, 1, 0};
    if (PX_create_file(doc, fields, 5, path.toLocal8Bit().constData(), pxfFileTypNonIndexDB) < 0)
        return false;
    PX_set_value(doc, "codepage", 1252);
    PX_set_inputencoding(doc, "UTF-8");
    PX_set_targetencoding(doc, "CP1252");
    // Takes over the date value and frees it with the others; a null pointer stores an empty date.
    // The text is only borrowed, since the loop at the end frees the value structs and not what
    // they point to.
    const auto row = [&](const char* text, pxval_t* date, double amount, long count, bool yes) {
        pxval_t* values[5];
        for (pxval_t*& value : values) {
            value = static_cast<pxval_t*>(doc->malloc(doc, sizeof(pxval_t), "value"));
            std::memset(value, 0, sizeof(pxval_t));
        }
        values[0]->type = pxfAlpha;
        values[0]->value.str.val = const_cast<char*>(text);
        values[0]->value.str.len = int(std::strlen(text));
        if (date) {
            doc->free(doc, values[1]);
            values[1] = date;
        } else
            values[1]->isnull = 1;
        values[2]->type = pxfNumber;
        values[2]->value.dval = amount;
        values[3]->type = pxfLong;
        values[3]->value.lval = count;
        values[4]->type = pxfLogical;
        values[4]->value.lval = yes;
        const bool inserted = PX_insert_record(doc, values) >= 0;
        // The library copies the values.
        for (pxval_t* value : values)
            doc->free(doc, value);
        return inserted;
    };
    const bool ok = row("Müller", PX_make_date(doc, 2001, 8, 3), 12345.0, 7, true) &&
                    row("Schulz", nullptr, 12.5, 0, false);
    PX_close(doc);
    PX_delete(doc);
    return ok;
}
