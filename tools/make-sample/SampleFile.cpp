#include "SampleFile.h"

#include "SampleData.h"
#include "SampleMask.h"
#include "addressfile/SystemFields.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/Memo3.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>

namespace {

void Set(dbase::Table& table, const char* field, const QString& value)
{
    const auto index = table.FieldIndex(field);
    if (index)
        table.Record().SetBytes(
            *index, cp1252::Encode(value).substr(0, size_t(table.Fields()[*index].length)));
}

} // namespace

QString WriteSampleFile(const QString& folder, int count, QString* problem)
{
    const auto Fail = [&](const QString& what) {
        if (problem)
            *problem = what;
        return QString();
    };
    if (!QDir().mkpath(folder))
        return Fail(QStringLiteral("cannot create ") + folder);
    const QString path = QDir(folder).filePath(QStringLiteral("Kunden.tvn"));
    for (const char* extension : {".tvn", ".dbt", ".mdx", ".msk", ".stw", "_.tvs"})
        QFile::remove(QDir(folder).filePath(QStringLiteral("Kunden") + QLatin1String(extension)));

    const std::vector<MaskObject> mask = SampleMask();
    if (!WriteMaskTable(path, mask))
        return Fail(QStringLiteral("cannot write the mask"));

    std::vector<dbase::Field> fields = SampleFields();
    SystemFields::AddSystemFields(fields);
    auto created =
        dbase::Table::Create(QFile::encodeName(path).toStdString(), fields, {.exclusive = true});
    if (!created)
        return Fail(QStringLiteral("cannot create ") + path);
    dbase::Table& table = **created;
    if (table.BeginBatch())
        return Fail(QStringLiteral("cannot write ") + path);
    int number = 0;
    for (const SampleContact& c : SampleContacts(count)) {
        table.Blank();
        Set(table, "NUMER", QStringLiteral("%1").arg(++number, 8, 10, QChar(u'0')));
        Set(table, "FIRMA", c.firm);
        Set(table, "ANREDE", c.salutation);
        Set(table, "TITEL", c.title);
        Set(table, "VORNAME", c.firstName);
        Set(table, "NACHNAME", c.lastName);
        Set(table, "STRASSE", c.street);
        Set(table, "HAUSNR", c.houseNumber);
        Set(table, "PLZ", c.postalCode);
        Set(table, "ORT", c.city);
        Set(table, "LKZ", QStringLiteral("D"));
        Set(table, "LAND", QStringLiteral("Deutschland"));
        Set(table, "KUNDENNR", QStringLiteral("%1").arg(c.customerNumber, 9, 10, QChar(u'0')));
        Set(table, "TELEFON", c.telephone);
        Set(table, "HANDY", c.mobile);
        Set(table, "TELEFAX", c.fax);
        Set(table, "EMAIL", c.email);
        Set(table, "INTERNET", c.web);
        Set(table, "BRIEFANR", c.letterSalutation);
        Set(table, "KATEGORIE", c.category);
        Set(table, "BEMERKUNG", c.remark);
        Set(table, "SE_NAME", QStringLiteral("Beispiel"));
        dbase::RecordBuffer& record = table.Record();
        record.SetDate(*table.FieldIndex("GEBURTSTAG"),
                       dbase::Date{c.birthday.year(), c.birthday.month(), c.birthday.day()});
        record.SetDate(*table.FieldIndex("SE_DATE"), dbase::Date{2026, 12, 1});
        record.SetLogical(*table.FieldIndex("NEWSLETTER"), c.newsletter);
        if (c.revenue > 0)
            record.SetNumber(*table.FieldIndex("UMSATZ"), c.revenue);
        if (!c.notes.isEmpty())
            record.SetMemo(*table.FieldIndex("MEMO1"), cp1252::Encode(c.notes));
        if (!c.keywords.isEmpty()) {
            Memo2 memo2;
            memo2.keywords = EintragsListe(c.keywords);
            record.SetMemo(*table.FieldIndex("MEMO2"),
                           cp1252::Encode(memo2.Text(Memo2::Form::Record)));
        }
        // The category combo keeps its entries per record, the record's own value among them,
        // as the form stores them.
        QStringList categories = {QStringLiteral("Kunde"), QStringLiteral("Lieferant"),
                                  QStringLiteral("Interessent")};
        if (!c.category.isEmpty() && !categories.contains(c.category))
            categories << c.category;
        Memo3 memo3;
        memo3.SetComboEntries(QStringLiteral("KATEGORIE"), categories);
        record.SetMemo(*table.FieldIndex("MEMO3"), cp1252::Encode(memo3.Text()));
        if (dbase::Error error = table.Append())
            return Fail(QStringLiteral("cannot append to ") + path);
    }
    if (table.EndBatch())
        return Fail(QStringLiteral("cannot write ") + path);
    created->reset();

    // The keyword catalogue and, for the firms, their contact people.
    auto catalogue = StichwortKatalog::Open(path);
    if (!catalogue)
        return Fail(QStringLiteral("cannot write the keyword catalogue"));
    for (const QString& keyword : SampleKeywords())
        catalogue->Add(keyword);
    catalogue->Close();
    auto secondary = NebenadressTabelle::Create(path, mask);
    if (!secondary)
        return Fail(QStringLiteral("cannot create the secondary addresses"));
    dbase::Table& people = secondary->Table();
    if (people.BeginBatch())
        return Fail(QStringLiteral("cannot write the secondary addresses"));
    int person = 0;
    const std::vector<SampleContact> contacts = SampleContacts(count);
    for (size_t i = 0; i < contacts.size(); ++i) {
        const SampleContact& c = contacts[i];
        if (c.firm.isEmpty())
            continue;
        const QStringList roles = {QStringLiteral("Geschäftsführung"), QStringLiteral("Einkauf")};
        for (int k = 0; k < 2; ++k) {
            people.Blank();
            Set(people, "NUMER", QStringLiteral("%1").arg(++person, 8, 10, QChar(u'0')));
            Set(people, "A_NUMER", QStringLiteral("%1").arg(int(i) + 1, 8, 10, QChar(u'0')));
            Set(people, "NAME",
                (k ? contacts[(i + 7) % contacts.size()].firstName : c.firstName) + u' ' +
                    (k ? contacts[(i + 3) % contacts.size()].lastName : c.lastName));
            Set(people, "FUNKTION", roles[k]);
            Set(people, "TELEFON",
                c.telephone.left(c.telephone.size() - 1) + QString::number(k + 1));
            if (people.Append())
                return Fail(QStringLiteral("cannot write the secondary addresses"));
        }
    }
    if (people.EndBatch())
        return Fail(QStringLiteral("cannot write the secondary addresses"));
    secondary.reset();

    auto indexed = dbase::Table::Open(
        QFile::encodeName(path).toStdString(),
        {.exclusive = true,
         .productionIndex = dbase::BuildProductionIndex(SystemFields::TagCatalogue(mask, fields))});
    if (!indexed)
        return Fail(QStringLiteral("cannot index ") + path);
    return path;
}
