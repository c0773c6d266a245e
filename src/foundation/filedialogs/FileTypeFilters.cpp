/*
 * Turns file-type table rows into Qt name filters and reads extensions back out of filter texts.
 * BuildTypeList fills a TypeList whose three lists run in step, so the index of a filter is also
 * that of its type and default extension; Add is what keeps them level. The folder helpers at the
 * end decide where a dialog starts and what it remembers after a choice.
 */
#include "foundation/filedialogs/FileTypeFilters.h"

#include "foundation/FileHelpers.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace filefilter {

// "Text (*.txt)" with "*.txt;*.*" gives "Text (*.txt *)". A bracket at the very start is kept,
// since cutting there would leave no name.
QString QtFilter(const QString& description, QStringView patterns)
{
    QString name = description;
    const qsizetype open = name.lastIndexOf(u'(');
    if (open > 0 && name.endsWith(u')'))
        name = name.left(open);
    QStringList list;
    for (QStringView pattern : patterns.split(u';', Qt::SkipEmptyParts))
        list << (pattern == u"*.*" ? QStringLiteral("*") : pattern.trimmed().toString());
    return name.trimmed() + QStringLiteral(" (") + list.join(u' ') + u')';
}

QString QtFilter(const FileType& row)
{
    return QtFilter(row.description.Str(), QStringView(row.patterns));
}

QString DefaultExtension(QStringView patterns)
{
    const qsizetype dot = patterns.indexOf(u'.');
    if (dot < 0)
        return {};
    QStringView extension = patterns.mid(dot + 1);
    // Without a ";" indexOf gives -1, and left(-1) returns the whole view, so a single pattern
    // needs no case of its own.
    extension = extension.left(extension.indexOf(u';'));
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?'))
        return {};
    return extension.toString();
}

// A text without a closing bracket list is itself read as patterns. "Web (*.* *.htm *.html)" gives
// ".htm"; "*.tar.gz" is passed over because of its second dot.
QString FirstConcreteExtension(const QString& qtFilter)
{
    static const QRegularExpression list(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const auto match = list.match(qtFilter);
    const QString patterns = match.hasMatch() ? match.captured(1) : qtFilter;
    for (const QString& pattern : patterns.split(u' ', Qt::SkipEmptyParts)) {
        if (!pattern.startsWith(QStringLiteral("*.")))
            continue;
        const QString extension = pattern.mid(2);
        if (!extension.isEmpty() && !extension.contains(u'*') && !extension.contains(u'?') &&
            !extension.contains(u'.'))
            return u'.' + extension;
    }
    return {};
}

QString NameForType(const QString& name, const QString& qtFilter)
{
    // A pattern is never a name: left in the field, a name typed after it would join it.
    if (name.contains(u'*') || name.contains(u'?'))
        return {};
    const QString extension = FirstConcreteExtension(qtFilter);
    if (extension.isEmpty() || name.isEmpty())
        return name;
    // A name ending in a dot goes to MakePath instead, as appending here would double the dot.
    if (GetFileExtension(name).isEmpty() && !name.endsWith(u'.'))
        return name + extension;
    return MakePath(name, extension.mid(1));
}

} // namespace filefilter

void TypeList::Add(const QString& filter, int type, const QString& extension)
{
    filters << filter;
    types.push_back(type);
    extensions.push_back(extension);
}

// Several rows may share a type, so first and last can differ; LFileDialog::OfferTypes asks for
// the last.
int TypeList::Position(int type, bool last) const
{
    int found = -1;
    for (int i = 0; i < int(types.size()); ++i) {
        if (types[i] == type) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

// Just the text after the last dot counts, in any case: "a.b.TXT" is looked up as "*.TXT" and
// matches "*.txt".
int TypeList::TypeForName(const QString& fileName, int chosen) const
{
    const QString extension = QFileInfo(fileName).suffix();
    if (extension.isEmpty())
        return chosen;
    static const QRegularExpression list(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    std::optional<int> first;
    for (int i = 0; i < int(filters.size()); ++i) {
        const auto match = list.match(filters[i]);
        const QStringList patterns = match.captured(1).split(u' ', Qt::SkipEmptyParts);
        const bool names = std::ranges::any_of(patterns, [&](const QString& pattern) {
            return pattern.compare(QStringLiteral("*.") + extension, Qt::CaseInsensitive) == 0;
        });
        if (!names)
            continue;
        if (types[i] == chosen)
            return chosen;
        // The first match is kept while the loop runs on, because a later row may be the chosen
        // one and then wins.
        if (!first)
            first = types[i];
    }
    return first.value_or(chosen);
}

namespace filefilter {

TypeList BuildTypeList(std::span<const FileType> rows, const std::function<bool(int)>& offered)
{
    TypeList list;
    for (const FileType& row : rows) {
        if (!offered || offered(row.type))
            list.Add(QtFilter(row), row.type, DefaultExtension(QStringView(row.patterns)));
    }
    return list;
}

QString CheckRememberedFolder(const QString& folder)
{
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return folder;
    return ProgramFolder::Path() + u'/';
}

QString FolderToRemember(const QString& chosenFile)
{
    return QFileInfo(chosenFile).absolutePath() + u'/';
}

} // namespace filefilter
