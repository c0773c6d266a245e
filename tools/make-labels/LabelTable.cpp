/*
 * Reads a text file of one record per line, thirteen items separated by "|", and writes it as a
 * new dBase table with one index tag. The source is opened before the old table is removed, so an
 * unreadable source leaves that table as it was. Lines become records in file order, and the first
 * bad line ends the run with -1.
 */
#include "LabelTable.h"

#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// The order matters: WriteLabelTable fills the fields by position, counting from 0.
std::vector<dbase::Field> LabelFields()
{
    using T = dbase::FieldType;
    const auto text = [](const char* name, int length) {
        return dbase::Field{name, T::Character, length, 0, 0};
    };
    const auto number = [](const char* name, int length, int decimals) {
        return dbase::Field{name, T::Numeric, length, decimals, 0};
    };
    return {text("ETIKETTE", 30),
            text("TYP", 30),
            text("BESCHREIB", 60),
            text("RESERVE1", 30),
            text("RESERVE2", 20),
            text("PAPIER", 30),
            dbase::Field{"LASER", T::Logical, 1, 0, 0},
            number("OBEN", 6, 2),
            number("SEITE", 6, 2),
            number("V_RASTER", 6, 2),
            number("H_RASTER", 6, 2),
            number("HOEHE", 6, 2),
            number("BREITE", 6, 2),
            number("ANZ_ZEILE", 3, 0),
            number("ANZ_SPALTE", 3, 0)};
}

} // namespace

int WriteLabelTable(const QString& source, const QString& folder, QString* problem)
{
    // The problem text is optional; a null pointer still gives the -1.
    const auto fail = [problem](const QString& what) {
        if (problem)
            *problem = what;
        return -1;
    };
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + source);
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create ") + folder);
    const QString path = QDir(folder).filePath(QStringLiteral("DBLAB_D.DAT"));
    // Both spellings of the index extension go, since a case-sensitive file system keeps them as
    // two files.
    for (const char* extension : {"DAT", "MDX", "mdx"})
        QFile::remove(QDir(folder).filePath(QStringLiteral("DBLAB_D.") + QLatin1String(extension)));

    dbase::CreateOptions options;
    options.exclusive = true;
    // The dBase minus joins the two texts and moves the first one's trailing blanks to the end, so
    // "AB  " and "C" give "ABC  ". Deleted records stay out of the tag.
    options.productionIndex =
        dbase::BuildProductionIndex({{"POS_TAG", "ETIKETTE-TYP", ".NOT.DELETED()", false, false}});
    auto created =
        dbase::Table::Create(QFile::encodeName(path).toStdString(), LabelFields(), options);
    if (!created)
        return fail(QStringLiteral("cannot create ") + path);
    dbase::Table& table = **created;

    QTextStream in(&file);
    int count = 0, line = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        // Counts blank and "#" lines too, so messages give the line's true place in the source.
        ++line;
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        QStringList items = text.split(u'|');
        // Empty items count, so a "|" at the end of a full line makes 14 and is refused.
        if (items.size() != 13)
            return fail(QStringLiteral("%1:%2: 13 fields expected").arg(source).arg(line));
        for (QString& item : items)
            item = item.trimmed();
        table.Blank();
        dbase::RecordBuffer& record = table.Record();
        record.SetText(0, cp1252::Encode(items[0]));
        record.SetText(1, cp1252::Encode(items[1]));
        record.SetText(2, cp1252::Encode(items[2]));
        // Fields 3 and 4 have no item in the source and stay blank.
        record.SetText(5, cp1252::Encode(items[3]));
        if (items[4] != QStringLiteral("Laser") && items[4] != QStringLiteral("Nadel"))
            return fail(QStringLiteral("%1:%2: printer Laser or Nadel").arg(source).arg(line));
        record.SetLogical(6, items[4] == QStringLiteral("Laser"));
        // Items 5 to 12 go to fields 7 to 14, OBEN to ANZ_SPALTE. Decimals need a point: "12,5" is
        // refused.
        for (int i = 0; i < 8; ++i) {
            bool ok = false;
            const double value = items[5 + i].toDouble(&ok);
            if (!ok)
                return fail(QStringLiteral("%1:%2: not a number: %3")
                                .arg(source)
                                .arg(line)
                                .arg(items[5 + i]));
            record.SetNumber(7 + i, value);
        }
        if (table.Append())
            return fail(QStringLiteral("cannot write ") + path);
        ++count;
    }
    // Destroys the table before the count is returned; the reference must not be used after this.
    created->reset();
    return count;
}
