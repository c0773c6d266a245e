// The typed search: typing into a quick-search field while browsing, and finding the record by
// that field's value when the field is left.

#include "addressfile/FeldSuche.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/lists/AdressAuswahlListe.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ProgramSettings.h"

#include <QRegularExpression>

namespace {

// What was typed or pasted into the text shown, when that is all that changed: the text before
// it and after it are the text shown. Empty when some of the text shown was replaced or deleted.
QString InsertedInto(const QString& shown, const QString& now)
{
    if (now.size() <= shown.size())
        return {};
    qsizetype before = 0;
    while (before < shown.size() && shown[before] == now[before])
        ++before;
    if (!now.endsWith(QStringView(shown).mid(before)))
        return {};
    return now.mid(before, now.size() - shown.size());
}

} // namespace

void FensterDoc::BeginTypedSearch(int index)
{
    EingabeFeld& edit = *m_view->Fields()[size_t(index)].edit;
    edit.SetChanged(false);
    if (m_typedSearch)
        return;
    // A search begins with what the user types, wherever the caret stood in the record's value
    // (at its end after a click or the search before): the value around it is no part of it.
    // What was typed over a selection, or after deleting some of the value, stays as it is.
    if (const QString typed = InsertedInto(edit.StoredText(), edit.Text()); !typed.isEmpty()) {
        m_fillingForm = true;
        edit.SetText(typed);
        m_fillingForm = false;
    }
    m_typedSearch = true;
    m_view->ShowSearchHint(index);
    m_typedSearchPrompt =
        text::SearchingFor.Str() + FieldNameToGermanName(edit.FieldName()) + QStringLiteral(" ...");
    ShowPane(0, m_typedSearchPrompt);
    ShowPane(3, text::PaneTypedSearch);
    emit StateChanged();
}

void FensterDoc::OnFieldExit(int index)
{
    if (m_fillingForm || m_searching || index < 0 || index >= int(m_view->Fields().size()))
        return;
    if (m_state == State::Browse && m_currentNumber == 0)
        return;
    if (m_typedSearch) {
        const int now = m_view->FocusFieldIndex();
        if (now == index)
            return;
        // Leaving the fields altogether only ends the search.
        if (now < 0) {
            EndTypedSearch(true);
            return;
        }
        if (m_view->Fields()[size_t(index)].edit->IsQuickSearch())
            SearchFromField(index);
        return;
    }
    if (m_state == State::Edit && m_mode != Mode::Criteria && m_mode != Mode::LongRun) {
        FormatField(index);
        // Message boxes, pick lists and focus changes of a completion leave fields too.
        if (m_completer && !m_completing) {
            m_completing = true;
            m_completer(index);
            m_completing = false;
        }
    }
}

void FensterDoc::FormatField(int index)
{
    EingabeFeld& edit = *m_view->Fields()[size_t(index)].edit;
    if (edit.CompanionKind() != EingabeFeld::Companion::None || edit.IsAddressNumber() ||
        edit.Text() == edit.StoredText())
        return;
    const auto field = m_table->FieldIndex(edit.FieldName());
    if (!field)
        return;
    const dbase::Field& definition = m_table->Fields()[size_t(*field)];
    m_fillingForm = true;
    if (definition.type == dbase::FieldType::Date)
        edit.FormatInput(-1);
    else if (definition.type == dbase::FieldType::Numeric ||
             definition.type == dbase::FieldType::Float)
        edit.FormatInput(definition.decimals);
    m_fillingForm = false;
}

void FensterDoc::SearchFromField(int index)
{
    const EingabeFeld& edit = *m_view->Fields()[size_t(index)].edit;
    QString text = edit.Text().trimmed();
    if (edit.IsAddressNumber()) {
        // The digits of an address number are sought as the field stores them.
        bool ok = false;
        const qint64 number =
            QString(text).remove(QRegularExpression(QStringLiteral("\\D"))).toLongLong(&ok);
        if (ok && number >= 1 && number <= 999999998)
            text = QStringLiteral("%1").arg(number, 9, 10, QChar(u'0'));
    }
    SearchByFieldValue(text, index, true);
}

void FensterDoc::SearchByFieldValue(const QString& text, int index, bool fromField,
                                    const FeldSuchErgebnis* searched)
{
    EingabeFeld& edit = *m_view->Fields()[size_t(index)].edit;
    const auto restoreField = [&] {
        if (fromField && edit.Text() != edit.StoredText()) {
            m_fillingForm = true;
            edit.SetText(edit.StoredText());
            m_fillingForm = false;
        }
    };
    if (fromField) {
        if (!QuerySaveRecord()) {
            EndTypedSearch(false);
            restoreField();
            return;
        }
        if (text.isEmpty() || edit.Text() == edit.StoredText() || text == edit.StoredText()) {
            // Nothing to search for: the field shows the record's value again, never blanks
            // that the record does not hold.
            restoreField();
            ShowPane(0, m_status[0]);
            EndTypedSearch(false);
            return;
        }
    }

    // The message box and the list take the focus; leaving the field must not search again.
    m_searching = true;
    FeldSuchErgebnis found;
    if (searched) {
        found = *searched;
    } else {
        const LWaitCursor wait;
        found = SucheNachFeldwert(*m_table, edit.FieldName(), text);
    }
    const auto stayOnCurrent = [&] {
        if (m_currentNumber)
            GoToRecord(m_currentNumber, false);
    };
    const auto show = [&](std::uint32_t recNo, const Text& status) {
        // Another user may have deleted the record since it was found.
        if (m_table->GoToRecNo(recNo) || m_table->Record().Deleted()) {
            ShowMessageById(text::RecordDeletedMeanwhile);
            stayOnCurrent();
            restoreField();
            EndTypedSearch(false);
            return;
        }
        EndTypedSearch(false);
        if (m_tableMode && m_grid) {
            // The grid's current row is the current record: it goes to the found record's row.
            const int row = m_grid->RowOfRecord(recNo);
            if (row < 0) {
                stayOnCurrent();
                ShowMessageById(text::CannotPositionAddressFile, Buttons::Ok, Icon::Information);
                return;
            }
            SetStatusText(0, status);
            m_grid->GoToRow(row);
            m_grid->setFocus();
            return;
        }
        SetStatusText(0, status);
        m_state = State::None;
        EnterBrowseState();
        ShowRecord(true);
        UpdateRecordInfoPane();
        if (!fromField && edit.Card() != m_view->CurrentCard())
            m_view->ShowCard(edit.Card());
        if (QWidget* control = m_view->ShownControl(index))
            control->setFocus();
    };
    switch (found.art) {
    case FeldSuchErgebnis::Art::KeinTag:
        restoreField();
        ShowPane(0, m_status[0]);
        EndTypedSearch(false);
        if (found.fehler.kind == dbase::ErrorKind::DiskFull)
            ReportIndexOrderWaits(found.fehler);
        else
            ErrorFeedback(Refusal::NotPossible);
        break;
    case FeldSuchErgebnis::Art::Eindeutig:
    case FeldSuchErgebnis::Art::Einer:
        show(found.recNos.front(), text::FoundRecord);
        break;
    case FeldSuchErgebnis::Art::Keiner:
        ShowMessageById(text::SearchTermNotFoundMessage, Buttons::Ok, Icon::Information);
        restoreField();
        stayOnCurrent();
        EndTypedSearch(false);
        SetStatusText(0, text::SearchTermNotFound);
        if (QWidget* control = m_view->ShownControl(index))
            control->setFocus();
        break;
    case FeldSuchErgebnis::Art::Mehrere: {
        ShowPane(3, GroupedNumber(found.recNos.size()));
        ShowPane(0, text::PickARecord);
        QString typed = (fromField ? edit.Text() : text).left(found.matched);
        // An address number is named by the digits its hits begin with, as the form shows
        // them, not by the padded key it was sought with.
        if (const auto number = edit.IsAddressNumber() ? CleanAddressNumber(text) : std::nullopt)
            typed =
                AdressNummerAnfang(*number, found.matched, ProgramSettings::Current().leadingZeros);
        const QString title = FieldNameToGermanName(edit.FieldName()) + QStringLiteral(" (") +
                              typed + QStringLiteral(" ...)");
        AdressAuswahlListe list(*m_view, *m_table, index, title, found.recNos);
        if (list.exec() == QDialog::Accepted) {
            show(list.ChosenRecNo(), text::ChosenRecord);
        } else {
            stayOnCurrent();
            restoreField();
            EndTypedSearch(false);
            SetStatusText(0, text::RecordNotPicked);
            if (fromField) {
                if (QWidget* control = m_view->ShownControl(index))
                    control->setFocus();
            }
        }
        break;
    }
    }
    m_searching = false;
}
