// The file-type lists of the open and save dialogs: a type row becomes a name filter of the
// dialog, and a type change gives the typed name the type's extension.
#pragma once

#include "resources/texts/FileTypes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

namespace filefilter {

// "Description (*.a *.b)": the description without its own pattern list, followed by the
// row's patterns; "*.*" lists every file and so becomes "*".
QString QtFilter(const QString& description, QStringView patterns);
QString QtFilter(const FileType& row);

// The extension a dialog proposes for the patterns: the text after the first dot, before the
// first ";" ("*.htm;*.html" gives "htm"); empty when that is no concrete extension.
QString DefaultExtension(QStringView patterns);

// The first pattern of a name filter that names one extension, as ".txt"; empty for none.
QString FirstConcreteExtension(const QString& qtFilter);

// The name in a save dialog after the type changed to the filter: "*" and the extension for an
// empty name, the extension appended to a name without one, else the name's last extension
// replaced. A filter without a concrete extension leaves the name alone.
QString NameForType(const QString& name, const QString& qtFilter);

} // namespace filefilter

// The name filters of a dialog with the type of each, in the order shown.
struct TypeList
{
    QStringList filters;
    std::vector<int> types;
    std::vector<QString> extensions;

    void Add(const QString& filter, int type, const QString& extension);
    // The position of the first (or last) filter of the type, -1 for none.
    int Position(int type, bool last = false) const;
    // The position of a filter text, -1 for none.
    int PositionOf(const QString& filter) const { return int(filters.indexOf(filter)); }
    // The type a name is saved as: the chosen type when its patterns name the extension, else
    // the first type whose patterns do ("x.brf" is a template whatever row is chosen, "x.txt"
    // plain text unless the Unicode text row is chosen), else, for an extension no type names,
    // the chosen type.
    int TypeForName(const QString& fileName, int chosen) const;
};

namespace filefilter {

// The rows of the table that offered accepts, as name filters.
TypeList BuildTypeList(std::span<const FileType> rows,
                       const std::function<bool(int type)>& offered = {});

// A remembered folder as a dialog starts in it: an empty one stays empty (the current folder),
// a vanished one becomes the program folder.
QString CheckRememberedFolder(const QString& folder);
// The folder of a chosen file as it is remembered, with a closing "/".
QString FolderToRemember(const QString& chosenFile);

} // namespace filefilter
