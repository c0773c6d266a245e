/*
 * Edits the list of sort criteria in memory and stores it only on closing. m_original keeps the
 * criteria found on opening, m_criteria the edited list, and the controls the one criterion being
 * shown or changed. StartEditing leads into State::Edit, with m_mode telling whether the result
 * replaces a criterion or adds one; ApplyCriterion moves it into m_criteria, RestoreCriterion
 * drops it, and both return through EnterBrowse. CloseAndRebuild settles an open edit, compares
 * the two lists and has ReplaceDefinitions write a changed one. m_closing then lets reject and
 * closeEvent end the window.
 */
#include "sorting/SortierkriterienDialog.h"

#include "addresswindow/FensterDoc.h"
#include "dbase/ProductionIndex.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/Sorting.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Sorting.h"
#include "sorting/DefinitionStore.h"
#include "sorting/KriteriumFelder.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const Text kMenuCriteria{0, u"&Sortierkriterien"};
const Text kMenuEdit{0, u"&Bearbeiten"};
const Text kMenuFields{0, u"&Felder"};
const Text kCriterion{0, u"Sortier&kriterium:"};
const Text kSortExpression{0, u"Sor&tierausdruck:"};
const Text kSortCount{0, u"Anzahl der &Zeichen zum Sortieren:"};
const Text kDirection{0, u"Sortieren"};
const Text kAscending{0, u"A&ufsteigend"};
const Text kDescending{0, u"Abst&eigend"};

} // namespace

SortierkriterienDialog::SortierkriterienDialog(FensterDoc& doc, QWidget* parent)
    : LMenuDialog(674, parent)
    , m_doc(doc)
{
    setWindowTitle(text::SortCriteriaTitle.Str());
    SetEnterAccepts();
    // The criteria are read from the tags of the index, not from the mask records; without a table
    // or an index the list starts empty.
    if (doc.Table() && doc.Table()->Index())
        m_original = CriteriaFromTags(doc.Table()->Index()->Definitions(), doc.Table()->Fields());
    m_criteria = m_original;

    QMenu* criteria = MenuBar()->addMenu(kMenuCriteria.Str());
    AddCommand(criteria, command::CriteriaClose, [this] { CloseAndRebuild(); });
    ToolBar()->addSeparator();
    QMenu* edit = MenuBar()->addMenu(kMenuEdit.Str());
    m_apply = AddCommand(edit, command::CriterionApply, [this] { ApplyCriterion(); });
    m_restore = AddCommand(edit, command::CriterionRestore, [this] { RestoreCriterion(); });
    ToolBar()->addSeparator();
    m_new = AddCommand(criteria, command::CriterionNew, [this] { OnNew(); });
    m_duplicate = AddCommand(criteria, command::CriterionDuplicate, [this] { OnDuplicate(); });
    m_change = AddCommand(criteria, command::CriterionChange, [this] { OnChange(); });
    m_delete = AddCommand(criteria, command::CriterionDelete, [this] { OnDelete(); });
    // The close command ends the menu, as in every menu of the program.
    criteria->addSeparator();
    criteria->addAction(criteria->actions().front());
    ToolBar()->addSeparator();
    QMenu* fields = MenuBar()->addMenu(kMenuFields.Str());
    m_insert = AddCommand(fields, command::CriterionInsertField, [this] {
        // Editing starts before the fields move, so that beforeChange finds State::Edit and lets
        // the move through. If the change is refused here, nothing moves at all.
        if (m_state != State::Edit && !BeginChange())
            return;
        m_fields->InsertField();
        ScheduleUpdate();
    });
    m_remove = AddCommand(fields, command::CriterionRemoveField, [this] {
        if (m_state != State::Edit && !BeginChange())
            return;
        m_fields->RemoveField();
        ScheduleUpdate();
    });

    auto* top = new QFormLayout;
    // One place for two controls: the chooser while browsing, the name edit while a criterion is
    // being edited.
    m_nameStack = new QStackedWidget(this);
    m_chooser = new QComboBox(this);
    m_name = new QLineEdit(this);
    m_name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z][A-Za-z0-9]*")), m_name));
    // No longer than the index's tag names may be: typing stops there.
    m_name->setMaxLength(Sortierkriterium::kMaximumNameLength);
    m_nameStack->addWidget(m_chooser);
    m_nameStack->addWidget(m_name);
    m_nameStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* caption = new QLabel(kCriterion.Str(), this);
    caption->setBuddy(m_chooser);
    top->addRow(caption, m_nameStack);
    Body()->addLayout(top);
    // activated is sent only when the user picks an entry, so refilling the chooser or setting its
    // index from code does not land here.
    connect(m_chooser, &QComboBox::activated, this, [this] {
        const QString chosen = m_chooser->currentText();
        if (m_state == State::Edit || chosen == m_current)
            return;
        ShowCriterion(chosen);
        EnterBrowse();
    });

    m_fields = new KriteriumFelder(FieldListKind::SortCriteria, kSortExpression.Str(),
                                   kSortCount.Str(), FormFields(doc), this);
    // The first change to a field or a count begins the edit by itself; during an edit further
    // changes pass without another question.
    m_fields->beforeChange = [this] { return m_state == State::Edit || BeginChange(); };
    m_fields->changed = [this] { ScheduleUpdate(); };
    Body()->addSpacing(4);
    Body()->addWidget(m_fields, 1);

    auto* bottom = new QHBoxLayout;
    auto* direction = new QGroupBox(kDirection.Str(), this);
    auto* directions = new QVBoxLayout(direction);
    m_ascending = new QRadioButton(kAscending.Str(), direction);
    m_descending = new QRadioButton(kDescending.Str(), direction);
    directions->addWidget(m_ascending);
    directions->addWidget(m_descending);
    m_ascending->setChecked(true);
    for (QRadioButton* button : {m_ascending, m_descending}) {
        connect(button, &QRadioButton::clicked, this, [this, button] {
            // clicked comes after the button has switched, so for a shown criterion the direction
            // to return to is read from m_criteria and not from the buttons.
            const bool wasAscending = m_state == State::Edit || m_current.isEmpty()
                                          ? m_ascending->isChecked()
                                          : m_criteria[size_t(IndexOf(m_current))].ascending;
            if (m_state != State::Edit && !BeginChange()) {
                (wasAscending ? m_ascending : m_descending)->setChecked(true);
                return;
            }
            (void)button;
        });
    }
    bottom->addWidget(direction);
    // The hint lines up with the frame of the direction box beside it, below its title.
    QLabel* hint = MakeHint(text::SortCriterionHint.Str(), this);
    hint->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* hintColumn = new QVBoxLayout;
    hintColumn->setContentsMargins(0, direction->fontMetrics().height() + 4, 0, 0);
    hintColumn->addWidget(hint);
    bottom->addLayout(hintColumn, 1);
    Body()->addSpacing(8);
    Body()->addLayout(bottom);

    FillChooser(QString());
    if (m_criteria.empty()) {
        OnNew();
    } else {
        ShowCriterion(m_criteria.front().name);
        EnterBrowse();
    }
    resize(660, 500);
}

int SortierkriterienDialog::IndexOf(const QString& name) const
{
    // Names are compared without regard to case: "Name" and "NAME" are the same criterion. The
    // result is -1 if there is none.
    for (int i = 0; i < int(m_criteria.size()); ++i)
        if (m_criteria[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void SortierkriterienDialog::FillChooser(const QString& select)
{
    m_chooser->clear();
    for (const Sortierkriterium& criterion : m_criteria)
        m_chooser->addItem(criterion.name);
    const int index = m_chooser->findText(select);
    // A name that is not found, such as the null string the callers pass, selects the first entry.
    m_chooser->setCurrentIndex(index < 0 ? 0 : index);
}

void SortierkriterienDialog::ShowCriterion(const QString& name)
{
    const int index = IndexOf(name);
    if (index < 0) {
        ClearCriterion();
        return;
    }
    // Takes the stored spelling instead of the one passed in, because findText below distinguishes
    // upper and lower case.
    m_current = m_criteria[size_t(index)].name;
    m_chooser->setCurrentIndex(m_chooser->findText(m_current));
    m_fields->ShowFields(m_criteria[size_t(index)].fields);
    (m_criteria[size_t(index)].ascending ? m_ascending : m_descending)->setChecked(true);
    ScheduleUpdate();
}

void SortierkriterienDialog::ClearCriterion()
{
    // An empty m_current means that no stored criterion is shown; BeginChange then starts a new
    // one instead of changing one.
    m_current.clear();
    m_fields->ShowFields({});
    m_ascending->setChecked(true);
    ScheduleUpdate();
}

void SortierkriterienDialog::EnterBrowse()
{
    m_mode = Mode::None;
    // Nothing is the state without any criterion: the lists are disabled and the insert and remove
    // commands are off.
    m_state = m_criteria.empty() ? State::Nothing : State::Browse;
    // Leaving an edit or showing another criterion lifts an earlier refusal, so the next attempt
    // asks for the right again.
    m_refused = false;
    m_nameStack->setCurrentWidget(m_chooser);
    m_fields->SetListsEnabled(m_state == State::Browse);
    ScheduleUpdate();
}

void SortierkriterienDialog::StartEditing()
{
    if (m_state == State::Edit)
        return;
    m_state = State::Edit;
    // m_mode must be set before this call. Only a change starts with the present name; a duplicate
    // keeps the fields and direction on screen but needs a name of its own.
    m_name->setText(m_mode == Mode::Change ? m_current : QString());
    m_nameStack->setCurrentWidget(m_name);
    m_fields->SetListsEnabled(true);
    if (m_mode != Mode::Change)
        m_name->setFocus();
    ScheduleUpdate();
}

bool SortierkriterienDialog::RefusedWithoutRight()
{
    return !MayChangeDefinitions();
}

// Turns the first change made in the controls into an edit, and returns false if it must not
// happen. The callers test for State::Edit beforehand: called during an edit, this would set the
// mode to Change even for a criterion that is still new.
bool SortierkriterienDialog::BeginChange()
{
    // After one refusal further attempts fail without a second message, until EnterBrowse clears
    // the flag.
    if (m_refused)
        return false;
    if (m_current.isEmpty() && m_state != State::Edit) {
        // Nothing is shown: a change begins a new criterion.
        if (RefusedWithoutRight()) {
            m_refused = true;
            return false;
        }
        m_mode = Mode::New;
        StartEditing();
        return true;
    }
    if (RefusedWithoutRight()) {
        m_refused = true;
        // Puts the stored fields, counts and direction back over whatever the refused change left
        // in the controls.
        ShowCriterion(m_current);
        return false;
    }
    m_mode = Mode::Change;
    StartEditing();
    return true;
}

// Returns whether the caller may go on and replace what is shown. Cancel, or a criterion that
// ApplyCriterion turns down, keeps the edit open.
bool SortierkriterienDialog::QuerySave()
{
    if (m_state != State::Edit)
        return true;
    const Text& question = m_mode == Mode::Change ? text::SaveChanges : text::CreateNewRecord;
    switch (ShowMessageById(question, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
        return ApplyCriterion();
    case Answer::No:
        RestoreCriterion();
        return true;
    default:
        return false;
    }
}

void SortierkriterienDialog::OnNew()
{
    if (BusyState::Instance().IsBusy() || RefusedWithoutRight())
        return;
    if (int(m_criteria.size()) >= Sortierkriterium::kMaximumCriteria) {
        ShowMessageById(text::TooManyCriteria, Buttons::Ok, Icon::Information);
        return;
    }
    if (!QuerySave())
        return;
    ClearCriterion();
    m_mode = Mode::New;
    StartEditing();
}

void SortierkriterienDialog::OnDuplicate()
{
    if (m_state != State::Browse || RefusedWithoutRight())
        return;
    if (int(m_criteria.size()) >= Sortierkriterium::kMaximumCriteria) {
        ShowMessageById(text::TooManyCriteria, Buttons::Ok, Icon::Information);
        return;
    }
    // m_current keeps the name of the source, so that RestoreCriterion can return to it if the
    // copy is given up.
    m_mode = Mode::Duplicate;
    StartEditing();
}

void SortierkriterienDialog::OnChange()
{
    if (m_state != State::Browse || RefusedWithoutRight())
        return;
    m_mode = Mode::Change;
    StartEditing();
}

void SortierkriterienDialog::OnDelete()
{
    if (m_state != State::Browse || m_current.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (RefusedWithoutRight())
        return;
    if (ShowMessageById(text::ReallyDelete, Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    // Only the list in memory loses the criterion; the file follows when the editor closes.
    // IndexOf finds it for certain, since m_current was taken from this list.
    m_criteria.erase(m_criteria.begin() + IndexOf(m_current));
    FillChooser(QString());
    if (m_criteria.empty()) {
        ClearCriterion();
        // Set before OnNew, which may return without starting an edit; the editor must not then be
        // left in Browse with no criterion to show.
        m_state = State::Nothing;
        OnNew();
        return;
    }
    ShowCriterion(m_criteria.front().name);
    EnterBrowse();
}

bool SortierkriterienDialog::ApplyCriterion()
{
    if (m_state != State::Edit)
        return false;
    const QString name = CleanCriterionName(m_name->text());
    // The cleaned name is written back, so that the user sees the name that is checked and stored.
    m_name->setText(name);
    if (name.isEmpty()) {
        ShowMessageById(text::CriterionWithoutName, Buttons::Ok, Icon::Warning);
        m_name->setFocus();
        return false;
    }
    const std::vector<SortierFeld> fields = m_fields->Chosen();
    if (fields.empty()) {
        ShowMessageById(text::CriterionWithoutFields, Buttons::Ok, Icon::Warning);
        return false;
    }
    const int existing = IndexOf(name);
    // With the criteria Name and City, renaming City to NAME gives existing 0 and changed 1 and is
    // refused, while renaming it to CITY gives 1 and 1 and is allowed. For a new or duplicated
    // criterion changed is -1, so every name in use is refused.
    const int changed = m_mode == Mode::Change ? IndexOf(m_current) : -1;
    if (existing >= 0 && existing != changed) {
        ShowMessageById(text::CriterionExists, Buttons::Ok, Icon::Warning);
        m_name->setFocus();
        return false;
    }
    Sortierkriterium criterion;
    criterion.name = name;
    criterion.fields = fields;
    criterion.ascending = m_ascending->isChecked();
    // A changed criterion keeps its place in the list, and a new one goes to the end.
    if (changed >= 0)
        m_criteria[size_t(changed)] = criterion;
    else
        m_criteria.push_back(criterion);
    // The chooser is refilled first, because ShowCriterion looks the name up in it; EnterBrowse
    // comes last and ends the edit.
    FillChooser(name);
    ShowCriterion(name);
    EnterBrowse();
    return true;
}

void SortierkriterienDialog::RestoreCriterion()
{
    if (m_criteria.empty()) {
        ClearCriterion();
        EnterBrowse();
        return;
    }
    // Edits do not touch m_criteria before they are applied, so showing the stored criterion again
    // is enough to drop them. After OnNew has cleared m_current, the first criterion is shown.
    ShowCriterion(IndexOf(m_current) >= 0 ? m_current : m_criteria.front().name);
    EnterBrowse();
}

void SortierkriterienDialog::UpdateControls()
{
    const bool editing = m_state == State::Edit;
    m_new->setEnabled(!editing);
    m_duplicate->setEnabled(m_state == State::Browse);
    m_change->setEnabled(m_state == State::Browse);
    m_delete->setEnabled(m_state == State::Browse);
    m_apply->setEnabled(editing);
    m_restore->setEnabled(editing);
    // Open while browsing as well, since both commands begin the edit themselves.
    m_insert->setEnabled(m_state != State::Nothing && m_fields->CanInsert());
    m_remove->setEnabled(m_state != State::Nothing && m_fields->CanRemove());
}

void SortierkriterienDialog::accept()
{
    // Enter takes the criterion being edited over; the editor stays open.
    ApplyCriterion();
}

void SortierkriterienDialog::CloseAndRebuild()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // A new or duplicated criterion without any field is dropped without a question; a change is
    // asked about even if all its fields were removed.
    if (m_state == State::Edit && !(m_mode != Mode::Change && m_fields->Chosen().empty())) {
        const Text& question =
            m_mode == Mode::Change ? text::ChangeCriterionOnClose : text::CreateCriterionOnClose;
        switch (ShowMessageById(question, Buttons::YesNoCancel, Icon::Question)) {
        case Answer::Yes:
            if (!ApplyCriterion())
                return;
            break;
        // Only the open edit is given up; criteria applied or deleted earlier still count in the
        // comparison below.
        case Answer::No:
            break;
        default:
            return;
        }
    }
    // Changes that cancel each other out leave the lists equal, and the editor ends without
    // building the index.
    if (m_criteria == m_original) {
        m_closing = true;
        reject();
        return;
    }
    if (ShowMessageById(text::CriteriaNeedRebuild, Buttons::OkCancel, Icon::Question) !=
        Answer::Ok) {
        // Cancel ends the editor too and drops all changes made since it was opened; the file is
        // not touched.
        m_closing = true;
        reject();
        return;
    }
    const DefinitionsStored stored = ReplaceDefinitions(
        m_doc, MaskKind::SortDefinition, SortRecords(m_criteria), text::CriteriaWaitForTheFile);
    if (stored != DefinitionsStored::Stored) {
        if (EndsTheEditor(stored, m_doc)) {
            m_closing = true;
            reject();
        }
        // The editor stays open with m_criteria unchanged, so closing it again repeats the
        // attempt.
        return;
    }
    // An empty list is a valid result: all sort records are then gone from the mask, and the
    // message speaks of deletion.
    ShowMessageById(m_criteria.empty() ? text::CriteriaDeleted : text::CriteriaCreated, Buttons::Ok,
                    Icon::Information);
    m_closing = true;
    // This class's own accept() only applies the criterion being edited, so the base method is
    // called to end the dialog.
    QDialog::accept();
}

void SortierkriterienDialog::reject()
{
    // Without the flag, the reject() calls in CloseAndRebuild would lead straight back into it.
    if (m_closing)
        QDialog::reject();
    else
        CloseAndRebuild();
}

void SortierkriterienDialog::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The window stays until the questions are answered; CloseAndRebuild ends it itself if the
    // user agrees.
    event->ignore();
    CloseAndRebuild();
}
