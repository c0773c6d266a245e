// Storing the page of an internet window as a link of the address record the search came from:
// an internet shortcut file, named after the page, in the folder for links; its path joins the
// record's documents and the file's document catalogue.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class FensterDoc;
class QWidget;

namespace SeitenVerknuepfung {

// Links a file to the record with the address number in an address window; the start-up sets
// it from the documents bar, which keeps the list of a record being entered.
using Linker = std::function<bool(FensterDoc& doc, int number, const QString& path)>;
void SetLinker(Linker linker);
bool HasLinker();

// The folder for links ("Internet"/"InternetPfad"; the program folder's "WebSeiten").
QString LinkFolder();
// The proposed file for the page: the link folder, the page's name and ".url"; empty when the
// page gives no name.
QString ProposedPath(const QString& title, const QUrl& url);
// Writes the shortcut file of the address; false after a message.
bool WriteShortcut(const QString& path, const QUrl& url);

// The whole command: name, save dialog, file, link. False when nothing was linked.
bool AssignLink(QWidget* parent, FensterDoc& owner, int number, const QString& title,
                const QUrl& url);

} // namespace SeitenVerknuepfung
