/*
 * Builds the sample address file in a fixed order: mask, main table, keyword catalogue, contact
 * people, table layouts and, last, the index over the finished records. The main table is filled
 * in one batch and let go before it is opened again by its path for the index. The contacts are
 * generated twice, and the second pass ties people to records by their position in the list. Mask
 * and field list are shared by several steps and must stay the same throughout. Where a step ends
 * through Fail, the files written before it are not removed.
 */
#include "SampleFile.h"

#include "SampleData.h"
#include "SampleMask.h"
#include "addressfile/SystemFields.h"
#include "addressfile/formats/Formatkatalog.h"
#include "addressfile/formats/TabellenFormat.h"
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

// Writes text into a field of the current record. The value is encoded first and cut afterwards,
// because the field's length counts bytes; Windows-1252 has one byte for each character, so the
// cut splits none. A field name the table does not have is passed over without a message, so a
// misspelt name shows only as a blank field.
void Set(dbase::Table& table, const char* field, const QString& value)
{
    const auto index = table.FieldIndex(field);
    if (index)
        table.Record().SetBytes(
            *index, cp1252::Encode(value).substr(0, size_t(table.Fields()[*index].length)));
}

TabellenSpalte Column(const QString& fields, const QString& title, int width, int alignment = 0)
{
    TabellenSpalte column;
    column.fields = fields;
    column.title = title;
    column.width = width;
    column.alignment = alignment;
    column.background = QColor(255, 255, 255);
    column.font.face = QStringLiteral("Liberation Sans");
    column.font.size = 13;
    return column;
}

// Two layouts of the table view: the addresses, and the ways to reach each contact.
bool WriteTableLayouts(const QString& path)
{
    auto catalogue = Formatkatalog::Open(Formatkatalog::PathFor(path, KatalogArt::Tabelle),
                                         Formatkatalog::Missing::Create);
    if (!catalogue)
        return false;
    TabellenFormat addresses;
    addresses.name = QStringLiteral("Adressen");
    addresses.rowHeight = 20;
    addresses.titleRowHeight = 22;
    addresses.titleFont.face = QStringLiteral("Liberation Sans");
    addresses.titleFont.size = 13;
    addresses.titleFont.bold = true;
    addresses.columns = {Column(QStringLiteral("FIRMA"), QStringLiteral("Firma"), 190),
                         Column(QStringLiteral("VORNAME+NACHNAME"), QStringLiteral("Name"), 170),
                         Column(QStringLiteral("STRASSE+HAUSNR"), QStringLiteral("Straße"), 170),
                         Column(QStringLiteral("PLZ"), QStringLiteral("PLZ"), 64),
                         Column(QStringLiteral("ORT"), QStringLiteral("Ort"), 130),
                         Column(QStringLiteral("KATEGORIE"), QStringLiteral("Kategorie"), 100),
                         Column(QStringLiteral("GEBURTSTAG"), QStringLiteral("Geburtstag"), 100),
                         Column(QStringLiteral("UMSATZ"), QStringLiteral("Umsatz"), 100, 2),
                         Column(QStringLiteral("NEWSLETTER"), QStringLiteral("Newsletter"), 80, 1)};
    // Copied for the row heights and the title font; only the name and the columns are replaced.
    TabellenFormat contact = addresses;
    contact.name = QStringLiteral("Kontakt");
    contact.columns = {Column(QStringLiteral("."), QStringLiteral("Nr."), 56, 2),
                       Column(QStringLiteral("KUNDENNR"), QStringLiteral("Kunden-Nr."), 90, 2),
                       Column(QStringLiteral("NACHNAME"), QStringLiteral("Nachname"), 140),
                       Column(QStringLiteral("VORNAME"), QStringLiteral("Vorname"), 120),
                       Column(QStringLiteral("TELEFON"), QStringLiteral("Telefon"), 140),
                       Column(QStringLiteral("HANDY"), QStringLiteral("Handy"), 140),
                       Column(QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 230),
                       Column(QStringLiteral("INTERNET"), QStringLiteral("Internet"), 200)};
    for (const TabellenFormat* format : {&addresses, &contact}) {
        // A recNo of 0 means that the layout was not saved. The result of Close is returned as
        // well, so a failure while closing also counts.
        if (!catalogue->Save(Format{}, format->name, TableFormatEntries(*format), path).recNo)
            return false;
    }
    return catalogue->Close();
}

} // namespace

QString WriteSampleFile(const QString& folder, int count, QString* problem)
{
    // Stores the message if the caller wants one and returns the empty path, so that a failing
    // step can leave with a single return.
    const auto Fail = [&](const QString& what) {
        if (problem)
            *problem = what;
        return QString();
    };
    if (!QDir().mkpath(folder))
        return Fail(QStringLiteral("cannot create ") + folder);
    const QString path = QDir(folder).filePath(QStringLiteral("Kunden.tvn"));
    // The results are ignored, since on a first run there is nothing to remove. The list covers
    // this function's files; the print formats are removed by WriteSampleFormats.
    for (const char* extension : {".tvn", ".dbt", ".mdx", ".msk", ".stw", "_.tvs", ".tab"})
        QFile::remove(QDir(folder).filePath(QStringLiteral("Kunden") + QLatin1String(extension)));

    const std::vector<MaskObject> mask = SampleMask();
    if (!WriteMaskTable(path, mask))
        return Fail(QStringLiteral("cannot write the mask"));

    // The list must hold every field whose index is dereferenced below, such as GEBURTSTAG or
    // SE_DATE: unlike Set, those lines do not check for a missing one. It is used again for the
    // index tags.
    std::vector<dbase::Field> fields = SampleFields();
    SystemFields::AddSystemFields(fields);
    auto created =
        dbase::Table::Create(QFile::encodeName(path).toStdString(), fields, {.exclusive = true});
    if (!created)
        return Fail(QStringLiteral("cannot create ") + path);
    dbase::Table& table = **created;
    // BeginBatch, Append and EndBatch give an error, so true means failure here, the reverse of
    // WriteMaskTable and Save.
    if (table.BeginBatch())
        return Fail(QStringLiteral("cannot write ") + path);
    int number = 0;
    for (const SampleContact& c : SampleContacts(count)) {
        // The record is reused for each contact. Revenue, notes and keywords are set only when
        // there are any, so without this step they could carry over from the contact before.
        table.Blank();
        // Eight digits with leading zeros, 1 as 00000001, so that text order is also number order.
        // The contact people refer to this number in A_NUMER and must write it in the same form.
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
        // Of the generated categories only Privat is missing from the three above, so its records
        // get four entries and the others three.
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
    // The reference table is invalid from here on. The table must be released because the same
    // path is opened again below with exclusive access.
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
    // The same count gives the same contacts in the same order, so place i here is the record
    // numbered i + 1 above. Contacts without a firm are skipped but still counted: a firm at place
    // 4 is record 00000005.
    const std::vector<SampleContact> contacts = SampleContacts(count);
    for (size_t i = 0; i < contacts.size(); ++i) {
        const SampleContact& c = contacts[i];
        if (c.firm.isEmpty())
            continue;
        const QStringList roles = {QStringLiteral("Geschäftsführung"), QStringLiteral("Einkauf")};
        // Person 0 is the contact, person 1 an invented colleague. The role and the start date
        // follow k and i: at place 4 the dates are 20221015 and 20230301.
        for (int k = 0; k < 2; ++k) {
            people.Blank();
            Set(people, "NUMER", QStringLiteral("%1").arg(++person, 8, 10, QChar(u'0')));
            Set(people, "A_NUMER", QStringLiteral("%1").arg(int(i) + 1, 8, 10, QChar(u'0')));
            // The colleague's name is put together from two other contacts, with the places
            // wrapping at the end: of 50 contacts, the one at place 45 takes the first name from
            // place 2 and the surname from place 48.
            Set(people, "NAME",
                (k ? contacts[(i + 7) % contacts.size()].firstName : c.firstName) + u' ' +
                    (k ? contacts[(i + 3) % contacts.size()].lastName : c.lastName));
            Set(people, "FUNKTION", roles[k]);
            // Stored as year, month and day.
            Set(people, "SEIT",
                QStringLiteral("%1%2").arg(2018 + k + int(i) % 6).arg(k ? "0301" : "1015"));
            // The last digit of the firm's number gives way to 1 or 2, so a number ending in 4327
            // leads to 4321 and 4322.
            Set(people, "TELEFON",
                c.telephone.left(c.telephone.size() - 1) + QString::number(k + 1));
            if (people.Append())
                return Fail(QStringLiteral("cannot write the secondary addresses"));
        }
    }
    if (people.EndBatch())
        return Fail(QStringLiteral("cannot write the secondary addresses"));
    secondary.reset();

    if (!WriteTableLayouts(path))
        return Fail(QStringLiteral("cannot write the table layouts"));

    // Opened again only for the index, whose tags come from the same mask and fields the table was
    // made with. Records appended after this step would not be part of what is built here.
    auto indexed = dbase::Table::Open(
        QFile::encodeName(path).toStdString(),
        {.exclusive = true,
         .productionIndex = dbase::BuildProductionIndex(SystemFields::TagCatalogue(mask, fields))});
    if (!indexed)
        return Fail(QStringLiteral("cannot index ") + path);
    return path;
}
