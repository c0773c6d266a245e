/*
 * Converts entries to one marked clipboard text and back, and checks the rights to copy and cut.
 */
#include "sidewindows/catalogue/EintragsZwischenablage.h"

#include "foundation/Separators.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"
#include "sidewindows/SideWindowRights.h"

#include <QApplication>
#include <QClipboard>

bool CopyEntries(const QStringList& entries)
{
    if (entries.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (!AllowedOrSay(Right::Export, text::NoRightToExport))
        return false;
    QApplication::clipboard()->setText(QStringLiteral("S") + sep::ClipboardField +
                                       entries.join(sep::ClipboardField));
    return true;
}

std::optional<QStringList> PastedEntries()
{
    QStringList pieces = QApplication::clipboard()->text().split(sep::ClipboardField);
    // Entries "a" and "b" come back as the pieces "S", "a", "b"; text without the separator is a
    // single piece and is refused. A marker followed by nothing passes and gives one empty entry,
    // so callers must expect empty ones.
    if (pieces.size() < 2 || pieces.front() != u"S") {
        ErrorFeedback(Refusal::NotPossible);
        return std::nullopt;
    }
    pieces.removeFirst();
    return pieces;
}

bool MayCutEntries()
{
    if (HasRight(Right::Delete) && HasRight(Right::Export))
        return true;
    ShowMessageById(text::NotAllowedToCut);
    return false;
}
