#include "ExchangeFixture.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QProcess>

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
    SystemFields::AddSystemFields(fields);
    const QString path = PathOf(QStringLiteral("Kunden.tvn"));
    {
        auto created = CreateTable(path, fields,
                                   {.productionIndex = dbase::BuildProductionIndex(
                                        SystemFields::TagCatalogue(mask, fields))});
        ASSERT_TRUE(created);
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
    t.Blank();
    auto& record = t.Record();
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
        return process.exitCode() == 3 ? false : (ADD_FAILURE() << output.toStdString(), false);
    }
    output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}
