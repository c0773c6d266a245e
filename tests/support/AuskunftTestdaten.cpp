#include "support/AuskunftTestdaten.h"

#include "dbase/Table.h"
#include "platform/Windows1252.h"

#include <QDir>

#include <initializer_list>
#include <vector>

namespace testdaten {

namespace {

struct Spalte
{
    const char* name;
    int width;
};

bool Write(const QString& path, std::initializer_list<Spalte> columns,
           std::initializer_list<std::vector<QString>> rows)
{
    std::vector<dbase::Field> fields;
    for (const Spalte& c : columns)
        fields.push_back({.name = c.name, .type = dbase::FieldType::Character, .length = c.width});
    auto table = dbase::Table::Create(QDir::toNativeSeparators(path).toStdString(), fields);
    if (!table)
        return false;
    for (const auto& row : rows) {
        (*table)->Blank();
        for (size_t i = 0; i < row.size(); ++i)
            (*table)->Record().SetText(int(i), cp1252::Encode(row[i]));
        if ((*table)->Append())
            return false;
    }
    return true;
}

} // namespace

bool WriteDirectoryTables(const QString& root)
{
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("INFO_D")))
        return false;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    return Write(at("INFO_D/DBCTR_D.DAT"), {{"LND_LKZ", 3}, {"LND_LAND", 30}, {"LND_VORW", 6}},
                 {{"D", "DEUTSCHLAND", "0049"},
                  {"A", "ÖSTERREICH", "0043"},
                  {"CH", "SCHWEIZ", "0041"}}) &&
           Write(at("INFO_D/DBCTY_D.DAT"),
                 {{"NR", 6},
                  {"ORT1", 40},
                  {"ORT2", 30},
                  {"BUND_LAND", 20},
                  {"PLZ_NEU", 5},
                  {"PLZ_PF", 5},
                  {"VORWAHL", 8}},
                 {{"1", "Hamburg", "", "Hamburg", "", "", "040"},
                  {"2", "Bad Homburg", "v. d. Höhe", "Hessen", "61348", "61343", "06172"},
                  {"3", "Bad Kreuznach", "", "Rheinland-Pfalz", "55543", "", "0671"},
                  {"4", "Neustadt", "an der Weinstraße", "Rheinland-Pfalz", "67433", "", "06321"},
                  {"5", "Neustadt", "in Holstein", "Schleswig-Holstein", "23730", "", "04561"},
                  {"6", "München", "", "Bayern", "", "", "089"},
                  {"7", "Kleindorf", "", "Niedersachsen", "20095", "", "04101"}}) &&
           Write(at("INFO_D/DBSTR_D.DAT"),
                 {{"NR", 6},
                  {"STR", 40},
                  {"HNR_KNZ", 1},
                  {"HNR_VON", 5},
                  {"HNR_BIS", 5},
                  {"PLZ_NEU", 5},
                  {"ORTSTEIL", 30}},
                 {{"1", "Mönckebergstr.", "0", "", "", "20095", "Altstadt"},
                  {"1", "Hauptstr.", "0", "", "", "", "Wandsbek"},
                  {"1", "Hauptstr.", "1", "2", "98", "22041", "Wandsbek"},
                  {"1", "Hauptstr.", "2", "1", "99", "22043", "Wandsbek"},
                  {"1", "Hauptstr.", "1", "100", "", "22045", "Wandsbek"},
                  {"1", "Zollweg", "0", "", "", "", "Harburg"},
                  {"1", "Zollweg", "1", "2", "20", "21073", "Harburg"},
                  {"6", "Zollweg", "0", "", "", "", "Pasing"},
                  {"6", "Zollweg", "2", "1", "99", "81241", "Pasing"},
                  {"6", "Marienplatz", "0", "", "", "80331", "Altstadt"}}) &&
           Write(at("INFO_D/DBPBX_D.DAT"), {{"NR", 6}, {"PLZ_PF", 5}, {"PF_VON", 6}, {"PF_BIS", 6}},
                 {{"1", "20002", "1", "1000"}, {"1", "20003", "1001", "0"}}) &&
           Write(at("INFO_D/DBGE_D.DAT"),
                 {{"NR", 6}, {"NAME", 40}, {"ORT1", 40}, {"ORT2", 30}, {"STR", 40}, {"PLZ_GE", 5}},
                 {{"1", "Nordbank AG", "Hamburg", "", "Gerhart-Hauptmann-Platz 50a", "20079"}}) &&
           Write(at("INFO_D/DBBNK_D.DAT"), {{"BLZ", 8}, {"BANK", 40}, {"ORT1", 30}, {"ORT2", 30}},
                 {{"20050550", "Hamburger Sparkasse", "Hamburg", ""},
                  {"20070000", "Deutsche Bank", "Hamburg", ""},
                  {"20070000", "Deutsche Bank", "Hamburg", "Altona"},
                  {"70150000", "Stadtsparkasse München", "München", ""}});
}

} // namespace testdaten
