/*
 * Turns the mask's objects into table columns and saves them as one entry of a new catalogue.
 * FirstTableLayout filters the objects and sizes the columns without touching the disk.
 * WriteTableLayout calls it first, so that an empty layout or too little room ends the work before
 * the old catalogue is removed; a failure after that does not bring the old one back.
 */
#include "addressfile/rebuild/FirstTableLayout.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/FeldBeschreibung.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "resources/texts/Rebuild.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

// The kind, the role and the visibility must all fit; a field name of blanks alone counts as none.
bool IsColumn(const MaskObject& object)
{
    switch (object.kind) {
    case MaskKind::Edit:
    case MaskKind::MultiLineEdit:
    case MaskKind::ComboBox:
    case MaskKind::ListBox:
    case MaskKind::AddressNumber:
        break;
    default:
        return false;
    }
    return object.role != 0 && object.roleSet == 0 && object.access != MaskAccess::Invisible &&
           !object.field.trimmed().isEmpty();
}

} // namespace

int HeadingWidth(const QString& title)
{
    // The text in the program's font, between the heading's margins and frame on both sides.
    constexpr int kMargins = 16;
    return QFontMetrics(QGuiApplication::font()).horizontalAdvance(title) + kMargins;
}

// The steps apply to the whole length, so the width drops just past a limit: 50 characters give
// 250 pixels, 51 give 204. A length of 8 would give 40 and is raised to 50.
int FirstColumnWidth(int length)
{
    const int perCharacter = length <= 50 ? 5 : length <= 150 ? 4 : 3;
    return std::max(50, length * perCharacter);
}

TabellenFormat FirstTableLayout(const std::vector<MaskObject>& objects)
{
    TabellenFormat layout;
    layout.name = text::FirstTableLayoutName;
    for (const MaskObject& object : objects) {
        if (!IsColumn(object))
            continue;
        // The name comes from the same rule that names the table's fields, so the column refers to
        // the field as the table stores it.
        const dbase::Field field = TableField(object);
        TabellenSpalte column;
        column.fields = QString::fromStdString(field.name);
        // The title is shown; the field list above stays the stored name.
        column.title = FieldNameToGermanName(column.fields);
        // Wide enough for the field's text, and at least for its heading's.
        column.width = std::max(FirstColumnWidth(object.length), HeadingWidth(column.title));
        column.background = QColor(255, 255, 255);
        column.frameTop = column.frameBottom = column.frameLeft = column.frameRight = true;
        column.noFill = true;
        layout.columns.push_back(column);
    }
    return layout;
}

bool WriteTableLayout(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    const TabellenFormat layout = FirstTableLayout(objects);
    if (layout.columns.empty())
        return true;
    if (!CheckRoomForRecord({.path = addressFile}))
        return false;
    const QString path = Formatkatalog::PathFor(addressFile, KatalogArt::Tabelle);
    if (QFileInfo::exists(path))
        QFile::remove(path);
    auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
    if (!catalogue)
        return false;
    const Formatkatalog::Saved saved =
        catalogue->Save({}, layout.name, TableFormatEntries(layout), addressFile);
    const bool closed = catalogue->Close();
    // Without a record number no layout was stored. The catalogue object is released before the
    // removal, because Windows may refuse to delete a file that is still open.
    if (!saved.recNo) {
        catalogue.reset();
        QFile::remove(path);
        return false;
    }
    return closed;
}
