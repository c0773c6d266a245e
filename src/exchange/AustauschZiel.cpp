/*
 * Decides from a path's extension and its neighbours in the folder whether it belongs to an
 * address file, and turns the objects of a form into the list of exchangeable fields. The path
 * check handles one file at a time and is repeated for the companions a writer would create.
 * FormFields and FindColumn share one list type, and the index FindColumn returns is a position in
 * that list, not a field number of the table.
 */
#include "exchange/AustauschZiel.h"

#include "addressfile/SystemFields.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/GermanText.h"
#include "resources/texts/Exchange.h"
#include "shell/AddressFileCompanions.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The extensions an address file's companions carry beside its own.
const QStringList& AddressFileExtensions()
{
    static const QStringList extensions = [] {
        QStringList list{QStringLiteral("TVN")};
        for (const char16_t* extension : companions::kAll)
            list << QString::fromUtf16(extension).toUpper();
        return list << QStringLiteral("TVS") << QStringLiteral("FLT") << QStringLiteral("SAV");
    }();
    return extensions;
}

bool HasAddressFile(const QDir& folder, const QString& base)
{
    // The pattern only narrows the list: "Kunden.*" also finds "Kunden.alt.tvn", whose complete
    // base name "Kunden.alt" the comparison below rejects.
    const QStringList names = folder.entryList({base + QStringLiteral(".*")}, QDir::Files);
    for (const QString& name : names)
        if (QFileInfo(name).suffix().compare(QStringLiteral("tvn"), Qt::CaseInsensitive) == 0 &&
            QFileInfo(name).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool OneBelongs(const QString& path)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toUpper();
    if (!AddressFileExtensions().contains(extension))
        return false;
    const QDir folder = info.absoluteDir();
    QString base = info.completeBaseName();
    // The address file itself counts only when it is there, while a companion such as "Kunden.dbt"
    // counts as soon as "Kunden.tvn" stands beside it, even if the companion does not exist yet.
    if (extension == QStringLiteral("TVN"))
        return info.exists();
    if (HasAddressFile(folder, base))
        return true;
    // The secondary addresses of "Kunden.tvn" live in "Kunden_.tvs" with their companions.
    return base.endsWith(u'_') && HasAddressFile(folder, base.chopped(1));
}

} // namespace

bool BelongsToAddressFile(const QString& path, const QStringList& companions)
{
    if (OneBelongs(path))
        return true;
    for (const QString& companion : companions)
        if (OneBelongs(companion))
            return true;
    return false;
}

std::vector<ExportSpalte> FormFields(FensterDoc& doc, bool withNotes)
{
    std::vector<ExportSpalte> fields;
    AdressTabelle& table = *doc.Table();
    // The first object for a field wins and sets the place, kind and role of its entry.
    QStringList seen;
    for (const MaskObject& object : doc.Mask()) {
        if (!object.IsFieldObject() || object.InSecondaryDialog() || object.field.isEmpty() ||
            seen.contains(object.field))
            continue;
        const auto index = table.FieldIndex(object.field);
        if (!index)
            continue;
        seen << object.field;
        fields.push_back({FieldNameToGermanName(object.field), *index,
                          table.Fields()[std::size_t(*index)], false,
                          object.kind == MaskKind::AddressNumber, object.role, object.roleSet});
    }
    if (withNotes)
        if (const auto notes = table.FieldIndex(QString::fromLatin1(SystemFields::kNotes)))
            fields.push_back(
                {text::Notes, *notes, table.Fields()[std::size_t(*notes)], true, false});
    return fields;
}

int FindColumn(const std::vector<ExportSpalte>& fields, const QString& name)
{
    const QString wanted = name.trimmed();
    // Field names are tried over the whole list before any display name, so a display name that
    // equals another column's field name does not win. The notes are skipped here and can be found
    // by display name alone.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].notes &&
            QString::fromStdString(fields[i].source.name).compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
