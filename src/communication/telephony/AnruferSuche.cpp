/*
 * Walks the open address windows for a caller's number and brings the matching record to the
 * front. FindCaller puts the windows in order and hands each one that can be searched to
 * FindCallerIn, which resolves the form's number and code fields once and then reads them for
 * record after record. IsCaller brings each field to the same national digits as the caller before
 * comparing. The walk moves the table's current record, so the document has to find its own record
 * again afterwards.
 */
#include "communication/telephony/AnruferSuche.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/range/RecordRange.h"
#include "addresswindow/FensterDoc.h"
#include "communication/telephony/Rollenfelder.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Telephony.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"

#include <algorithm>

namespace {

constexpr int kPhone = 19, kMobile = 20, kFax = 21;

// The caller must already have gone through NationalDigits, or equal numbers would not compare
// equal.
bool IsCaller(const std::vector<rufnummer::Feld>& values, const QString& caller,
              const QString& ownArea)
{
    for (const rufnummer::Feld& value : values) {
        // The code fields, 17 and 18, are no candidates themselves but stay in the list because
        // Composed reads them.
        if (value.role < kPhone || value.text.trimmed().isEmpty())
            continue;
        const QString composed = rufnummer::Composed(values, value);
        QString number = rufnummer::NationalDigits(composed);
        // With own area 0211 a bare 4711 becomes 02114711; a number that starts with a zero
        // already carries a code.
        if (!rufnummer::HasAreaCode(composed) && !number.startsWith(u'0') && !ownArea.isEmpty())
            number = rufnummer::DialDigits(ownArea) + number;
        // Whole numbers only: 4711 is not the caller 47110.
        if (number == caller)
            return true;
    }
    return false;
}

} // namespace

std::optional<int> FindCallerIn(FensterDoc& doc, const QString& caller, const QString& ownArea)
{
    AdressTabelle* table = doc.Table();
    const QString wanted = rufnummer::NationalDigits(caller);
    // Without this check a caller without digits could match a field whose text has no digits
    // either.
    if (!table || wanted.isEmpty())
        return std::nullopt;
    const std::vector<Rollenfeld> fields =
        RoleFields(doc.View(), *table, {17, 18, kPhone, kMobile, kFax});
    if (fields.empty())
        return std::nullopt;
    RecordRange range;
    if (RecordRange::All(table->Table(), std::nullopt, range))
        return std::nullopt;
    std::optional<int> found;
    // A large file takes seconds: the walk shows its progress and can be cancelled.
    LongRun run(
        {.title = text::CallCaption, .total = qint64(range.Count()), .parent = doc.Window()});
    qint64 done = 0;
    for (std::uint32_t recNo : range) {
        if (!run.Step(done++))
            break;
        if (table->GoToRecNo(recNo) || table->Record().Deleted())
            continue;
        if (IsCaller(ReadRoleFields(fields, *table), wanted, ownArea)) {
            found = table->CurrentNumber();
            break;
        }
    }
    // The loop is left by break, not return, so that this is reached after a hit or a cancel too.
    doc.RefindCurrentRecord(false);
    return found;
}

bool FindCaller(const QString& caller)
{
    LWaitCursor wait;
    std::vector<FensterDoc*> docs;
    for (Document* document : Documents::OfKind(DocumentKind::Address))
        docs.push_back(static_cast<FensterDoc*>(document));
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    // The other windows keep their order; when the active document is no address window, nothing
    // moves.
    std::stable_partition(docs.begin(), docs.end(),
                          [active](FensterDoc* doc) { return doc == active; });
    const QString ownArea = ProgramSettings::Current().location.areaCode;
    for (FensterDoc* doc : docs) {
        if (!doc->IsOpen() || doc->EditState() == FensterDoc::State::Edit)
            continue;
        if (const auto number = FindCallerIn(*doc, caller, ownArea)) {
            // A record that cannot be shown does not end the search: the next window is tried.
            if (doc->ShowAddress(*number)) {
                if (QWidget* window = doc->Window())
                    window->activateWindow();
                return true;
            }
        }
    }
    ShowMessageById(text::CallerNotFound, Buttons::Ok, Icon::Information);
    return false;
}
