// The checks of the address window's form before a record is saved.

#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/lists/AdressAuswahlListe.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ProgramSettings.h"

namespace {

QString ShownText(const FensterView::Field& field)
{
    return field.selector ? field.selector->Text() : field.edit->Text();
}

QString StoredText(const FensterView::Field& field)
{
    return field.selector ? field.selector->StoredText() : field.edit->StoredText();
}

} // namespace

bool FensterDoc::CheckFormFields(bool full)
{
    std::vector<FensterView::Field>& fields = m_view->Fields();

    // A table field shown by several controls takes the value of the one the user changed.
    for (FensterView::Field& field : fields) {
        EingabeFeld& edit = *field.edit;
        if (!edit.IsShared() || edit.IsChanged() || ShownText(field) == StoredText(field))
            continue;
        const bool other =
            std::any_of(fields.begin(), fields.end(), [&](const FensterView::Field& f) {
                return f.edit != &edit && f.edit->IsShared() && f.edit->IsChanged() &&
                       f.edit->FieldName() == edit.FieldName();
            });
        if (!other)
            edit.SetChanged(true);
    }
    if (!full || m_state != State::Edit)
        return true;

    // Typed dates and numbers in their form. A typed date that does not read is never stored
    // empty in its place: the save stops on it, whatever else happened to the field meanwhile.
    for (FensterView::Field& field : fields) {
        EingabeFeld& edit = *field.edit;
        const auto index = m_table->FieldIndex(edit.FieldName());
        if (!index)
            continue;
        const dbase::Field& definition = m_table->Fields()[size_t(*index)];
        if (definition.type == dbase::FieldType::Date && !edit.Text().trimmed().isEmpty() &&
            !LLocale::ParseDate(edit.Text()).isValid()) {
            ShowMessageText(LString::Format(text::BadDate, edit.Text().trimmed()), Buttons::Ok,
                            Icon::Warning);
            if (QWidget* control = m_view->ShownControl(edit.Index())) {
                m_view->ShowCard(edit.Card());
                control->setFocus();
            }
            return false;
        }
        if (edit.Text() == edit.StoredText())
            continue;
        if (definition.type == dbase::FieldType::Date)
            edit.FormatInput(-1);
        else if (definition.type == dbase::FieldType::Numeric)
            edit.FormatInput(definition.decimals);
    }

    // Address numbers: cleaned, and unique within their field.
    const bool leadingZeros = ProgramSettings::Current().leadingZeros;
    const std::uint32_t ownRecNo = m_mode == Mode::Change ? m_table->RecNo() : 0;
    for (FensterView::Field& field : fields) {
        EingabeFeld& edit = *field.edit;
        if (!edit.IsAddressNumber())
            continue;
        const auto number = CleanAddressNumber(edit.Text());
        const QString clean = number ? AddressNumberText(*number, leadingZeros) : QString();
        if (clean != edit.Text()) {
            edit.SetText(clean);
            edit.StoreText();
        }
    }
    for (FensterView::Field& field : fields) {
        EingabeFeld& edit = *field.edit;
        const auto number = edit.IsAddressNumber() ? CleanAddressNumber(edit.Text()) : std::nullopt;
        if (!number)
            continue;
        bool taken = false;
        // A number that could not be sought is not stored unchecked: the form stays in edit
        // with what was typed, to be saved again.
        if (const dbase::Error error =
                AddressNumberTaken(m_table->Table(), edit.FieldName(), *number, ownRecNo, taken)) {
            if (m_currentNumber)
                m_table->GoToNumber(m_currentNumber);
            ReportCheckNotMade(text::AddressNumberNotChecked, error);
            return false;
        }
        if (!taken)
            continue;
        const Answer answer =
            ShowMessageById(text::AddressNumberInUse, Buttons::OkCancel, Icon::Question);
        if (m_currentNumber)
            m_table->GoToNumber(m_currentNumber);
        if (answer != Answer::Ok)
            return false;
        if (!LockTable(m_table->Table()))
            return false;
        PresetAddressNumbers();
        m_table->Table().Unlock();
        break;
    }
    if (m_currentNumber)
        m_table->GoToNumber(m_currentNumber);

    // The duplicate check, by the key that DBL_TAG computes for the record about to be stored.
    const std::vector<DublettenEintrag> definition = DuplicateDefinition(m_mask);
    if (!ProgramSettings::Current().duplicateCheck || definition.empty())
        return true;
    if (m_mode == Mode::New)
        m_table->Record().Blank();
    if (!StoreFormInRecord())
        return false;
    const dbase::RecordBuffer record = m_table->Record();
    std::vector<std::uint32_t> duplicates;
    dbase::Error searched;
    {
        LWaitCursor wait;
        searched = FindDuplicates(m_table->Table(), record, definition, ownRecNo,
                                  ProgramSettings::Current().duplicateCheckEmpty, duplicates);
    }
    // The search (and the list, as it shows the duplicates) moves the table: the record about to
    // be stored is the current one again, never the duplicate read last.
    const auto backToRecord = [&] {
        if (m_currentNumber)
            m_table->GoToNumber(m_currentNumber);
        if (m_mode != Mode::New)
            m_table->Record() = record;
    };
    backToRecord();
    // A check that could not be made lets nothing through: the form stays in edit.
    if (searched) {
        ReportCheckNotMade(text::DuplicatesNotChecked, searched);
        return false;
    }
    if (duplicates.empty())
        return true;

    // The list leads with the form's control of the first field of the definition that the form
    // shows; it counts form fields, not table fields.
    std::vector<QString> texts;
    int keyField = -1;
    for (const DublettenEintrag& entry : definition) {
        QString text;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].edit->FieldName().compare(entry.field, Qt::CaseInsensitive) == 0) {
                text = ShownText(fields[i]);
                if (keyField < 0)
                    keyField = int(i);
                break;
            }
        }
        texts.push_back(text);
    }
    // The list shows the records as they are stored: a record being duplicated is one of them,
    // never with the copy's input in its row.
    if (m_currentNumber)
        m_table->GoToNumber(m_currentNumber);
    AdressAuswahlListe list(*m_view, *m_table, keyField, DuplicateListTitle(definition, texts),
                            duplicates);
    list.OfferSave();
    const int choice = list.exec();
    backToRecord();
    if (choice == AdressAuswahlListe::Save)
        return true;
    if (choice == QDialog::Accepted && list.ChosenRecNo() != 0) {
        // "Gehe zu": the chosen record is shown and the input is dropped.
        if (!m_table->Table().Go(list.ChosenRecNo())) {
            m_mode = Mode::Browse;
            m_state = State::None;
            m_currentNumber = m_table->CurrentNumber();
            GoToRecord(m_currentNumber, false);
            ShowRecord(true);
            EnterBrowseState();
            UpdateRecordInfoPane();
            SetStatusText(0, text::ChosenRecord);
        }
    }
    return false;
}
