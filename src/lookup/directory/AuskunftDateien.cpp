/*
 * Finds the directory tables on disk and describes their indexes. DataRoot picks the folder,
 * TablePath adds the country's subfolder and file name, and Tags gives the index definitions that
 * belong to the same kind of table.
 */
#include "lookup/directory/AuskunftDateien.h"

#include "platform/Paths.h"
#include "platform/Settings.h"
#include "shell/Session.h"

#include <QDir>

namespace auskunft {

namespace {

// Country index 0 has the letter D; the second slot has no data.
QString Letter(int country)
{
    // Other indexes give an empty letter, and so a path such as "INFO_/DBCTY_.DAT".
    return country == 0 ? QStringLiteral("D") : QString();
}

QString Stem(Datei datei)
{
    switch (datei) {
    case Datei::Countries:
        return QStringLiteral("DBCTR_");
    case Datei::Places:
        return QStringLiteral("DBCTY_");
    case Datei::Streets:
        return QStringLiteral("DBSTR_");
    case Datei::PostBoxes:
        return QStringLiteral("DBPBX_");
    case Datei::LargeRecipients:
        return QStringLiteral("DBGE_");
    case Datei::Banks:
        return QStringLiteral("DBBNK_");
    }
    return {};
}

dbase::TagDefinition Tag(const char* name, const char* expression, const char* filter = "",
                         bool unique = false)
{
    return {.name = name, .expression = expression, .filter = filter, .unique = unique};
}

} // namespace

QString DataRoot()
{
    const Settings settings;
    const QString folder = settings.String(u"AuskunftDatei", u"CDLaufwerk").trimmed();
    // CDAblauf counts as on when it is not set. Whether the folder exists is not checked here.
    if (settings.Int(u"AuskunftDatei", u"CDAblauf", 1) != 0 && !folder.isEmpty())
        return paths::FromStored(folder);
    return Session::Current().ProgramFolder();
}

QString TablePath(const QString& root, Datei datei, int country)
{
    // The countries table always lives in the folder of D.
    const QString letter = datei == Datei::Countries ? Letter(0) : Letter(country);
    // The letter fills both places of %1: the streets of country 0 become "INFO_D/DBSTR_D.DAT".
    return paths::Resolve(
        QDir(root).filePath(QStringLiteral("INFO_%1/%2%1.DAT").arg(letter, Stem(datei))));
}

// A search key has to be formed like the tag's expression: upper case where it says UPPER, and at
// most 20 characters of a name.
std::vector<dbase::TagDefinition> Tags(Datei datei)
{
    switch (datei) {
    case Datei::Countries:
        return {Tag("LKZ_TAG", "LND_LKZ", ".NOT.DELETED()", true),
                Tag("LAND_TAG", "UPPER(LND_LAND)", ".NOT.DELETED()", true)};
    case Datei::Places:
        return {Tag("ORT_TAG", "UPPER(SUBSTR(ORT1,1,20))"), Tag("PLZNEU_TAG", "PLZ_NEU"),
                Tag("PLZPF_TAG", "PLZ_PF"), Tag("VORW_TAG", "VORWAHL"), Tag("NR_TAG", "NR")};
    case Datei::Streets:
        // The first two tags share one key, place number then street, and differ in the filter:
        // NRSTR_TAG holds only the rows with HNR_KNZ '0', NRHNR_TAG all of them. With the number
        // in front, the streets of one place lie together.
        return {Tag("NRSTR_TAG", "NR+UPPER(SUBSTR(STR,1,20))", "HNR_KNZ='0'"),
                Tag("NRHNR_TAG", "NR+UPPER(SUBSTR(STR,1,20))"),
                Tag("PLZNEU_TAG", "PLZ_NEU+UPPER(SUBSTR(STR,1,20))")};
    case Datei::PostBoxes:
        return {Tag("NR_TAG", "NR"), Tag("PLZPF_TAG", "PLZ_PF")};
    case Datei::LargeRecipients:
        return {Tag("ORT_TAG", "UPPER(SUBSTR(ORT1,1,20))"),
                Tag("NAME_TAG", "UPPER(SUBSTR(NAME,1,20))"), Tag("PLZGE_TAG", "PLZ_GE")};
    case Datei::Banks:
        return {Tag("BLZ_TAG", "BLZ"), Tag("BANK_TAG", "UPPER(SUBSTR(BANK,1,20))"),
                Tag("ORT_TAG", "UPPER(SUBSTR(ORT1,1,20))")};
    }
    return {};
}

} // namespace auskunft
