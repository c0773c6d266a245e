// Adding the records of a chosen range to the favourites, each labelled with its display name.

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/favourites/FavoritenTabelle.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"

namespace {

// The display name of the record in the buffer: Name/Firma1 and Name/Firma2, else first name
// and surname, by the roles of the form's fields.
QString DisplayName(AdressTabelle& table, const FensterView& view)
{
    const auto value = [&](int role) -> std::optional<QString> {
        for (const FensterView::Field& field : view.Fields()) {
            if (field.edit->Role() != role)
                continue;
            const auto index = table.FieldIndex(field.edit->FieldName());
            if (!index)
                continue;
            return cp1252::Decode(table.Record().Text(*index)).trimmed();
        }
        return std::nullopt;
    };
    const auto join = [](QString text, const std::optional<QString>& next) {
        if (!next)
            return text;
        if (!text.isEmpty())
            text += u' ';
        return text + *next;
    };
    QString name = join(value(1).value_or(QString()), value(2)).trimmed();
    if (name.isEmpty())
        name = join(value(4).value_or(QString()), value(3)).trimmed();
    return name;
}

} // namespace

bool FensterDoc::HasNameField() const
{
    return std::any_of(m_view->Fields().begin(), m_view->Fields().end(),
                       [](const FensterView::Field& field) {
                           return field.edit->Role() >= 1 && field.edit->Role() <= 3;
                       });
}

void FensterDoc::OnFavoritenHinzufuegen()
{
    if (m_typedSearch)
        EndTypedSearch(true);
    DatenbereichLage lage;
    lage.enteringRecord = m_mode == Mode::New || m_mode == Mode::Duplicate;
    lage.tableMode = m_tableMode && m_grid;
    lage.markedRows = lage.tableMode ? m_grid->GetSelectedRowCount() : 0;
    lage.filterOn = !m_relation.Found().empty();
    DatenbereichDialog range(lage, m_frame.data());
    if (range.exec() != QDialog::Accepted)
        return;
    // The records as numbers fixed before the run.
    std::vector<std::uint32_t> recNos;
    switch (range.Choice()) {
    case Datenbereich::Alle: {
        RecordRange all;
        if (!RecordRange::AllOrSayWhy(m_table->Table(), m_table->SortTag(), all))
            return;
        recNos = all.RecNos();
        break;
    }
    case Datenbereich::Gefundene:
        recNos = m_relation.Found();
        break;
    case Datenbereich::Markierte:
        if (m_grid)
            recNos = m_grid->MarkedRecNos();
        break;
    case Datenbereich::Aktueller:
        if (m_currentNumber && GoToRecord(m_currentNumber, true))
            recNos.push_back(m_table->RecNo());
        break;
    }
    const qint64 count = qint64(recNos.size());
    if (count == 0) {
        ShowMessageById(text::FileIsEmpty);
        return;
    }
    std::unique_ptr<FavoritenTabelle> favourites =
        FavoritenTabelle::Open(text::FavouritesNoneAdded.Str());
    if (!favourites)
        return;
    qint64 processed = 0, added = 0;
    bool cancelled = false;
    {
        LongRun run({.kind = ProgressKind::Save,
                     .title = text::AssignTitle,
                     .label = text::WrittenSoFar,
                     .total = count,
                     .windowFrom = 500,
                     .parent = m_frame.data()});
        const auto numberField = m_table->FieldIndex(QString::fromLatin1(SystemFields::kNumber));
        for (const std::uint32_t recNo : recNos) {
            if (!run.Step(processed)) {
                cancelled = true;
                break;
            }
            if (m_table->GoToRecNo(recNo))
                break;
            ++processed;
            // A record deleted since the range was taken is passed over.
            if (m_table->Record().Deleted())
                continue;
            const QString label = DisplayName(*m_table, *m_view);
            if (label.isEmpty())
                continue;
            const QString number =
                numberField ? QString::fromStdString(m_table->Record().Text(*numberField))
                            : QString();
            // One that could not be stored (after its message) was not passed over as empty.
            if (!favourites->Add({label, number, m_path}, added == 0
                                                              ? text::FavouritesNoneAdded.Str()
                                                              : text::FavouritesAddedKept.Str())) {
                --processed;
                break;
            }
            ++added;
            run.SetCounter(GroupedNumber(added));
        }
    }
    // A table that could not be closed (20119) may not hold what was added: that is no success.
    if (!favourites->Close())
        cancelled = true;
    if (m_grid && m_tableMode)
        GoToRecord(int(m_grid->RowNumber(m_grid->CurrentRowIndex())), false);
    else if (m_currentNumber)
        GoToRecord(m_currentNumber, false);
    if (count <= 1 && added == processed && !cancelled)
        return;
    // A run that stopped early says so with the true counts, never "erfolgreich".
    QString message;
    const bool whole = added > 0 && !cancelled && processed == count;
    if (added > 0) {
        message = whole ? text::ActionSucceeded.Str() : text::ActionCancelled.Str();
        message +=
            added == 1 ? text::OneRecordInserted.Str() : WithCount(text::RecordsInserted, added);
    } else {
        if (cancelled)
            message = text::ActionCancelled.Str();
        message +=
            count == 1 ? text::FavouriteNotAdded.Str() : WithCount(text::FavouritesNotAdded, count);
    }
    message += u'\n';
    const qint64 skipped = processed - added;
    if (skipped == 1)
        message += text::EmptyRecordSkipped.Str();
    else if (skipped > 1)
        message += WithCount(text::EmptyRecordsSkipped, skipped);
    // A run that stopped early or added nothing is a warning, not a piece of information.
    ShowMessageText(JoinedSentences(message), Buttons::Ok,
                    whole ? Icon::Information : Icon::Warning);
}
