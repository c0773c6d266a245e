/*
 * Turns what the user entered in criteria entry into a query and a description of it, runs the
 * search and keeps the criteria for the next time. RunCriteriaSearch first collects the input of
 * the form and the side windows, then translates it into terms, and stops at the first refused one
 * before any search runs. Query and description are built side by side from the same terms and
 * connectors. Only a search that finds something stores its criteria, and LoadLastCriteria reads
 * them back under the same value names, so both must agree on names and encodings.
 */
#include "search/Kriteriensuche.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Search.h"
#include "search/NebenKriterien.h"
#include "search/NebenSuche.h"
#include "search/SuchAusdruck.h"
#include "search/SuchLauf.h"
#include "shell/Session.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/secondary/NebenadresseDialog.h"

#include <QCheckBox>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The value name of a field's last criterion. The notes, documents and keywords, and the
// secondary-address fields, have names that no field of the form can have.
QString ValueName(const FensterDoc& doc, const QString& field)
{
    // The path keeps the criteria of different address files apart: field ORT of C:\A.DBF gives
    // "Filter:C:\A.DBF-ORT", and a secondary-address field ORT gives "Filter:C:\A.DBF-NA-ORT".
    // Changing this form makes criteria already stored unreachable.
    return QStringLiteral("Filter:") + doc.Path() + u'-' + field;
}
const QString kNotesValue = QStringLiteral("#BEMERKUNG");
const QString kDocumentsValue = QStringLiteral("#DOKUMENT");
const QString kKeywordsValue = QStringLiteral("#STICHWORT");
const QString kSecondaryPrefix = QStringLiteral("NA-");
// Between the chosen documents or keywords of the last criteria.
const QChar kListSeparator{char16_t(31)};

template <typename Bar>
Bar* SideBar(FensterDoc& doc)
{
    // Null without a window or without such a bar; callers then treat that source as absent.
    return doc.Window() ? doc.Window()->findChild<Bar*>() : nullptr;
}

// What the side windows and the secondary-address criteria dialog hold besides the form.
struct Nebenquellen
{
    QString notes;
    QStringList documents;
    QStringList keywords;
    std::vector<std::pair<QString, QString>> secondary; // field, criterion
    // Not owned. Null when the criteria entry has no secondary-address dialog, and then the list
    // of secondary criteria is empty too.
    NebenadresseDialog* dialog = nullptr;
};

Nebenquellen CollectSideInput(FensterDoc& doc)
{
    Nebenquellen input;
    if (auto* notes = SideBar<NotizFenster>(doc))
        input.notes = notes->Edit().toPlainText().trimmed();
    // Removes blanks at the end of each entry and drops entries that consist of nothing else.
    // Blanks at the front stay, as they may belong to the entry.
    const auto chosen = [](const QStringList& entries) {
        QStringList kept;
        for (QString entry : entries) {
            while (entry.endsWith(u' '))
                entry.chop(1);
            if (!entry.isEmpty())
                kept << entry;
        }
        return kept;
    };
    if (auto* documents = SideBar<DokumentFenster>(doc))
        input.documents = chosen(documents->SelectedEntries());
    if (auto* keywords = SideBar<StichwortFenster>(doc))
        input.keywords = chosen(keywords->SelectedKeywords());
    if ((input.dialog = NebenKriterien::Of(doc)))
        input.secondary = input.dialog->CriteriaTexts();
    return input;
}

// Gives each text the same mark 1, since the side windows deliver nothing but chosen entries. The
// order stays as it is.
std::vector<Eintrag> Present(const QStringList& texts)
{
    std::vector<Eintrag> entries;
    for (const QString& text : texts)
        entries.push_back({.text = text, .mark = 1});
    return entries;
}

// The criterion a field of the form holds, and whether the field takes part at all.
struct Eingabe
{
    // Position in the view's list of fields, not the column in the table; RunCriteriaSearch looks
    // the column up by name.
    int index = 0;
    QString text;
    QVariant stored; // what the last criteria keep of it
};

// Fields left empty are collected as well: they add no term to the query, but StoreLastCriteria
// needs them to overwrite the value of an earlier search.
std::vector<Eingabe> CollectInput(FensterDoc& doc)
{
    std::vector<Eingabe> input;
    const auto& fields = doc.View().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FensterView::Field& field = fields[i];
        // A hidden field is no criterion, whatever it holds; a field shown twice counts where
        // the user typed.
        if (!field.edit->IsVisibleInMask() || (field.edit->IsShared() && !field.edit->IsChanged()))
            continue;
        Eingabe entry{.index = int(i), .text = {}, .stored = {}};
        if (field.selector) {
            entry.text = field.selector->currentText();
            entry.stored = entry.text;
        } else if (field.checkBox) {
            const Qt::CheckState state = field.checkBox->checkState();
            // A check box has three states here. Checked searches for Y and is stored as 1,
            // unchecked searches for N and is stored as 0, and partially checked means no
            // criterion: empty text, stored as 2.
            entry.text = state == Qt::Checked     ? QStringLiteral("Y")
                         : state == Qt::Unchecked ? QStringLiteral("N")
                                                  : QString();
            entry.stored = state == Qt::Checked ? 1 : state == Qt::Unchecked ? 0 : 2;
        } else {
            entry.text = field.edit->Text();
            entry.stored = entry.text;
        }
        // Trims the text for the query only; the stored value was taken before and keeps the
        // blanks as typed.
        entry.text = entry.text.trimmed();
        input.push_back(std::move(entry));
    }
    return input;
}

// Brings the user to the field whose criterion was refused. The card is switched first, because
// the control to focus is looked up among those shown. The index is one from CollectInput.
void FocusRefused(FensterDoc& doc, int index)
{
    FensterView& view = doc.View();
    const EingabeFeld& edit = *view.Fields()[size_t(index)].edit;
    if (edit.Card() != view.CurrentCard())
        view.ShowCard(edit.Card());
    if (QWidget* control = view.ShownControl(index))
        control->setFocus();
}

// Writes the criteria from the collected input, not from the controls, so what is stored is what
// was searched for. Empty values are written too and thus clear older ones.
void StoreLastCriteria(FensterDoc& doc, const std::vector<Eingabe>& input, const Nebenquellen& side)
{
    Settings settings;
    const QString user = Session::Current().UserName();
    for (const Eingabe& entry : input) {
        const QString field = doc.View().Fields()[size_t(entry.index)].edit->FieldName();
        settings.SetValue(user, ValueName(doc, field), entry.stored);
    }
    settings.SetValue(user, ValueName(doc, kNotesValue), side.notes);
    settings.SetValue(user, ValueName(doc, kDocumentsValue), side.documents.join(kListSeparator));
    settings.SetValue(user, ValueName(doc, kKeywordsValue), side.keywords.join(kListSeparator));
    // Without the dialog nothing is known about the secondary criteria, so those stored earlier
    // stay.
    if (!side.dialog)
        return;
    for (const auto& [field, typed] : side.secondary) {
        const QString name = ValueName(doc, kSecondaryPrefix + field);
        // Check boxes are stored as the numbers 1, 0 and 2, as in the form, because
        // LoadLastCriteria reads them back as numbers.
        if (qobject_cast<QCheckBox*>(side.dialog->Control(field)))
            settings.SetValue(user, name, typed == u'Y' ? 1 : typed == u'N' ? 0 : 2);
        else
            settings.SetValue(user, name, typed);
    }
}

// The terms of the secondary-address criteria; refused after message 20190, the focus on the
// dialog's field.
std::optional<QStringList> SecondaryTerms(const Nebenquellen& side, const NebenSuche& secondary)
{
    QStringList terms;
    for (const auto& [name, typed] : side.secondary) {
        const QString criterion = typed.trimmed();
        if (criterion.isEmpty())
            continue;
        // The name must match the schema's exactly, including case; a criterion whose field the
        // table lacks adds no term.
        const auto field = std::find_if(
            secondary.schema.fields.begin(), secondary.schema.fields.end(),
            [&](const dbase::Field& f) { return name == QString::fromStdString(f.name); });
        if (field == secondary.schema.fields.end())
            continue;
        // The alias ties the term to the secondary table: with alias X, field ORT becomes X->ORT.
        // Without it the name would not say which of the two tables is meant.
        const KriteriumTerm term =
            CriterionTerm(*field, secondary.schema.alias + QStringLiteral("->") + name, criterion);
        // side.dialog is set here, because the criteria in this loop come from it. The dialog is a
        // window of its own and must be activated before the focus in it takes effect.
        if (term.refused) {
            side.dialog->activateWindow();
            if (QWidget* control = side.dialog->Control(name))
                control->setFocus();
            return std::nullopt;
        }
        if (!term.term.isEmpty())
            terms << term.term;
    }
    return terms;
}

// Takes the third state, "no criterion", from the check boxes again. Called only after a search
// that found something, since criteria entry still needs that state after the other results.
void EndTriState(FensterDoc& doc)
{
    for (FensterView::Field& field : doc.View().Fields()) {
        if (field.checkBox)
            field.checkBox->setTristate(false);
    }
}

} // namespace

bool RunCriteriaSearch(FensterDoc& doc)
{
    if (!CheckRoomForRecord({.path = doc.Path()}))
        return false;
    // Read once, so query and description use the same connectors even though they are built in
    // several steps.
    const Verknuepfung joins = Verknuepfung::FromSettings();
    const std::vector<Eingabe> input = CollectInput(doc);
    QStringList terms;
    for (const Eingabe& entry : input) {
        if (entry.text.isEmpty())
            continue;
        const EingabeFeld& edit = *doc.View().Fields()[size_t(entry.index)].edit;
        // A form field without a column in the table adds no term, though its input is still
        // stored after a find.
        const auto at = doc.Table()->FieldIndex(edit.FieldName());
        if (!at)
            continue;
        const dbase::Field& field = doc.Table()->Fields()[size_t(*at)];
        const KriteriumTerm term = CriterionTerm(field, edit.FieldName(), entry.text);
        // The first refused criterion ends the attempt before anything is searched or stored. The
        // input stays, and the focus goes to the field concerned.
        if (term.refused) {
            doc.RefreshStatusAndSortMenu();
            FocusRefused(doc, entry.index);
            return false;
        }
        if (!term.term.isEmpty())
            terms << term.term;
    }
    const Nebenquellen side = CollectSideInput(doc);
    std::optional<NebenSuche> secondary;
    QStringList secondaryTerms;
    const bool secondaryTyped =
        std::any_of(side.secondary.begin(), side.secondary.end(),
                    [](const auto& entry) { return !entry.second.trimmed().isEmpty(); });
    // The secondary table is opened only when at least one of its criteria holds more than blanks.
    if (secondaryTyped && (secondary = NebenSuche::Open(doc))) {
        const std::optional<QStringList> typed = SecondaryTerms(side, *secondary);
        if (!typed) {
            doc.RefreshStatusAndSortMenu();
            return false;
        }
        secondaryTerms = *typed;
    }

    SuchAbfrage query(joins.gruppen);
    Suchbeschreibung description;
    if (!terms.isEmpty()) {
        // The parentheses keep the field terms together, since the connector between groups can
        // differ from the one between fields: (A or B) and C must not turn into A or (B and C).
        query.Add(u'(' + terms.join(Connector(joins.felder)) + u')');
        description.felder = JoinDescribed(terms, joins.felder);
    }
    // The notes criterion has no operator: the text is contained in the notes.
    if (!side.notes.isEmpty()) {
        // Both sides are in upper case, so the case typed does not matter: "Garten" becomes GARTEN
        // and is looked for in the upper-case notes. The $ operator tests whether the left text is
        // contained in the right one.
        const QString notes =
            Literal(MakeUpperGerman(side.notes)) + QStringLiteral("$UPPER(MEMO1)");
        query.Add(notes);
        // The description has no part of its own for the notes, so they join the fields. Existing
        // field terms are put in parentheses and linked with the group connector, as in the query;
        // the empty first entry holds the place of that part already written.
        description.felder = description.felder.isEmpty()
                                 ? notes
                                 : u'(' + description.felder + u')' +
                                       JoinDescribed({QString(), notes}, joins.gruppen);
    }
    // Added without a test for an empty choice, so the check of query.Empty() below relies on an
    // empty group not counting as a criterion.
    query.Add(EntryGroup(Present(side.documents), joins.dokumente, false));
    description.dokumente = JoinEntries(Present(side.documents));
    // Only a whole keyword of the record's list matches.
    query.Add(EntryGroup(Present(side.keywords), joins.stichwoerter, true));
    description.stichwoerter = JoinEntries(Present(side.keywords));
    if (!secondaryTerms.isEmpty()) {
        query.Add(u'(' + secondaryTerms.join(Connector(joins.nebenadressen)) + u')');
        description.nebenadressen = JoinDescribed(secondaryTerms, joins.nebenadressen);
    } else {
        // Criteria were typed but gave no term, or none were typed: the search then runs without
        // the secondary table.
        secondary.reset();
    }
    if (query.Empty()) {
        ShowMessageById(text::NoCriteria);
        doc.View().FocusFirstField();
        doc.RefreshStatusAndSortMenu();
        return false;
    }

    // The pointer refers to the local secondary, which lives until this function returns.
    switch (RunSearch(doc, query.Text(), description, secondary ? &*secondary : nullptr)) {
    case SuchErgebnis::Found:
        // The criteria are stored only here, so a search without a result does not replace the
        // last successful ones.
        StoreLastCriteria(doc, input, side);
        EndTriState(doc);
        return true;
    case SuchErgebnis::Nothing:
    case SuchErgebnis::Failed:
        doc.SetStatusText(0, text::EnterCriteria);
        doc.View().FocusFirstField();
        return false;
    // After cancelling, the focus is left alone, whereas a search without a result puts it on the
    // first field.
    case SuchErgebnis::Cancelled:
        break;
    }
    doc.SetStatusText(0, text::EnterCriteria);
    return false;
}

void LoadLastCriteria(FensterDoc& doc)
{
    const Settings settings;
    const QString user = Session::Current().UserName();
    std::set<QString> loaded;
    for (FensterView::Field& field : doc.View().Fields()) {
        EingabeFeld& edit = *field.edit;
        if (!edit.IsVisibleInMask())
            continue;
        const QString name = edit.FieldName();
        // A field shown several times is filled only at its first visible place that has a stored
        // value. The others stay unchanged, so that CollectInput finds one entry for it, not
        // several.
        if (edit.IsShared() && loaded.count(name))
            continue;
        const QString value = ValueName(doc, name);
        if (field.checkBox) {
            // The default 2 makes a check box never stored before partially checked, that is, no
            // criterion.
            const int state = settings.Int(user, value, 2);
            field.checkBox->SetState(state == 1   ? Qt::Checked
                                     : state == 0 ? Qt::Unchecked
                                                  : Qt::PartiallyChecked);
            if (state == 0 || state == 1)
                loaded.insert(name);
            continue;
        }
        const QString text = settings.String(user, value);
        // An empty stored value leaves the field as it is, while the notes below are set even when
        // empty.
        if (text.isEmpty())
            continue;
        if (field.selector)
            field.selector->setCurrentText(text);
        else
            edit.SetText(text);
        // Setting the text may not count as typing. Without the mark CollectInput would pass over
        // a shared field, and the loaded criterion would be missing from the search.
        edit.SetChanged(true);
        loaded.insert(name);
    }
    if (auto* notes = SideBar<NotizFenster>(doc))
        notes->Edit().setPlainText(settings.String(user, ValueName(doc, kNotesValue)));
    // Splits a stored list at character 31. Skipping empty parts matters when nothing was stored:
    // the result is then an empty list, not one with an empty entry.
    const auto entries = [&](const QString& value) {
        return settings.String(user, ValueName(doc, value))
            .split(kListSeparator, Qt::SkipEmptyParts);
    };
    if (auto* documents = SideBar<DokumentFenster>(doc))
        documents->SelectEntries(entries(kDocumentsValue));
    if (auto* keywords = SideBar<StichwortFenster>(doc))
        keywords->SelectKeywords(entries(kKeywordsValue));
    if (NebenadresseDialog* dialog = NebenKriterien::Of(doc)) {
        for (const auto& [field, typed] : dialog->CriteriaTexts()) {
            const QString name = ValueName(doc, kSecondaryPrefix + field);
            if (qobject_cast<QCheckBox*>(dialog->Control(field))) {
                const int state = settings.Int(user, name, 2);
                // Turns the stored number back into the text form that CriteriaTexts delivers: 1
                // is Y, 0 is N, and 2 or a missing value is empty.
                dialog->SetCriterionText(field, state == 1   ? QStringLiteral("Y")
                                                : state == 0 ? QStringLiteral("N")
                                                             : QString());
            } else {
                dialog->SetCriterionText(field, settings.String(user, name));
            }
        }
    }
}

bool EnterCriteria(FensterDoc& doc)
{
    // The mode must change first: the secondary-address dialog deletes itself at a state change
    // that finds the window in neither criteria entry nor a long run.
    if (!doc.BeginCriteriaEntry())
        return false;
    NebenKriterien::Open(doc);
    return true;
}
