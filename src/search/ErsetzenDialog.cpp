/*
 * Asks what to replace by what, in which records and fields, checks the answers and starts the
 * run. The constructor fills the controls from the presets, the user's settings and the state of
 * the document; the destructor writes the settings back. Changes to the two texts schedule
 * UpdateControls, which gates OK only roughly. The exact checks are in accept, which turns the
 * chosen range into records, hands them with the options to ReplaceInRecords and decides by the
 * returned counts which messages appear and whether the dialog closes.
 */
#include "search/ErsetzenDialog.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/MarkedRecords.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/dialogs/LDialogExpander.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Search.h"
#include "search/Ersetzen.h"
#include "search/FelderBereich.h"
#include "search/FelderTabelle.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <set>

namespace {

// NoInsert keeps Qt from adding a typed text to the list on Enter; accept saves the history
// itself, once a run has been made. The key holds the document's path, so the texts are remembered
// per address file.
LHistoryCombo* HistoryCombo(const QString& valueName)
{
    auto* combo = new LHistoryCombo;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->SetMaxItems(20);
    combo->SetHistoryKey(valueName);
    combo->setMinimumWidth(300);
    return combo;
}

} // namespace

// The insertion into the set stands last in the condition, so a name counts as listed only when
// its control passed the other tests: a hidden control does not keep out a later visible one for
// the same field. Hidden and read-only fields are left out whether or not the protection is
// locked; the lock matters for address numbers alone.
QStringList ErsetzenDialog::ReplaceableFields(const FensterDoc& doc)
{
    QStringList names;
    std::set<QString> listed;
    const bool locked = !doc.ProtectionUnlocked();
    for (const FensterView::Field& field : doc.View().Fields()) {
        const EingabeFeld& edit = *field.edit;
        if (!doc.Table()->FieldIndex(edit.FieldName()) || !edit.IsVisibleInMask() ||
            edit.IsReadOnly() || (locked && edit.IsAddressNumber()) ||
            !listed.insert(edit.FieldName()).second)
            continue;
        names << edit.FieldName();
    }
    return names;
}

ErsetzenDialog::ErsetzenDialog(FensterDoc& doc, const QString& presetText,
                               const QString& presetField, bool presetNotes, QWidget* parent)
    : LDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(text::ReplaceDialogTitle);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_search = HistoryCombo(doc.Path() + QStringLiteral(":ReplaceS"));
    m_replacement = HistoryCombo(doc.Path() + QStringLiteral(":ReplaceR"));
    // A preset search text also empties the replacement, so that no earlier replacement is paired
    // with it.
    if (!presetText.isEmpty()) {
        m_search->setCurrentText(presetText);
        m_replacement->setCurrentText(QString());
    }
    auto* searchLabel = new QLabel(text::SearchFor);
    searchLabel->setBuddy(m_search);
    auto* replaceLabel = new QLabel(text::ReplaceByLabel);
    replaceLabel->setBuddy(m_replacement);
    form->addRow(searchLabel, m_search);
    form->addRow(replaceLabel, m_replacement);
    left->addLayout(form);

    auto* options = new QHBoxLayout;
    auto* range = new QGroupBox(text::RangeGroup);
    auto* rangeLayout = new QVBoxLayout(range);
    m_all = new QRadioButton(text::RangeAll);
    m_found = new QRadioButton(text::RangeFound);
    m_marked = new QRadioButton(text::RangeMarked);
    rangeLayout->addWidget(m_all);
    rangeLayout->addWidget(m_found);
    rangeLayout->addWidget(m_marked);
    rangeLayout->addStretch();
    options->addWidget(range);

    const Settings settings;
    const QString user = Session::Current().UserName();
    auto* checks = new QVBoxLayout;
    m_matchCase = new QCheckBox(text::MatchCase);
    m_wholeWord = new QCheckBox(text::WholeWord);
    m_wholeField = new QCheckBox(text::WholeField);
    m_notes = new QCheckBox(text::IncludeNotes);
    m_matchCase->setChecked(settings.Int(user, u"SuchenGrossKlein", 0) != 0);
    m_wholeField->setChecked(settings.Int(user, u"SuchenVergleichen", 0) != 0);
    // Whole word and whole field exclude each other. The handlers that see to this are connected
    // further down, so stored values need the rule here: with both stored as 1, whole field wins.
    m_wholeWord->setChecked(!m_wholeField->isChecked() &&
                            settings.Int(user, u"SuchenWort", 0) != 0);
    // A preset for the notes overrides a stored 0, and the destructor then stores the box as it
    // stands.
    m_notes->setChecked(presetNotes || settings.Int(user, u"SuchenNotizen", 0) != 0);
    for (QCheckBox* box : {m_matchCase, m_wholeWord, m_wholeField, m_notes})
        checks->addWidget(box);
    checks->addStretch();
    options->addLayout(checks, 1);
    left->addLayout(options);
    top->addLayout(left, 1);

    layout->addLayout(top);
    // The field table, shown when the dialog is expanded, under a separator line.
    const FelderBereich area =
        FelderBereich::Add(*this, *top, *layout, ReplaceableFields(doc), presetField, presetNotes,
                           settings.Int(user, u"SuchenFelder", 0) != 0);
    m_ok = area.ok;
    m_fields = area.table;
    m_expander = area.expander;

    // The default range: the marked rows in table mode, else the found set, else all.
    const int marked = doc.InTableMode() ? MarkedCount(doc) : 0;
    m_marked->setVisible(doc.InTableMode());
    m_marked->setEnabled(marked > 0);
    // The number appears from two marked rows on; with one row the plain label stays, and with
    // none the button is disabled.
    if (marked > 1)
        m_marked->setText(text::RangeMarkedMany.Str() + GroupedNumber(marked) + u')');
    m_found->setEnabled(doc.FilterOn());
    if (marked > 0)
        m_marked->setChecked(true);
    else if (doc.FilterOn())
        m_found->setChecked(true);
    else
        m_all->setChecked(true);

    // The two handlers act only on switching on, so clearing the other box does not bounce back,
    // and both boxes may be off together.
    connect(m_wholeWord, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_wholeField->setChecked(false);
    });
    connect(m_wholeField, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_wholeWord->setChecked(false);
    });
    connect(m_search, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    connect(m_replacement, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    UpdateControls();
}

ErsetzenDialog::~ErsetzenDialog()
{
    // Runs however the dialog ended, so the options are kept after Cancel too. The boxes are child
    // widgets and still exist here, because Qt deletes the children later, in the base class
    // destructor.
    Settings settings;
    const QString user = Session::Current().UserName();
    settings.SetValue(user, u"SuchenGrossKlein", m_matchCase->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenWort", m_wholeWord->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenVergleichen", m_wholeField->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenNotizen", m_notes->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenFelder", m_expander->IsExpanded() ? 1 : 0);
}

Datenbereich ErsetzenDialog::Choice() const
{
    if (m_marked->isChecked())
        return Datenbereich::Markierte;
    if (m_found->isChecked())
        return Datenbereich::Gefundene;
    return Datenbereich::Alle;
}

void ErsetzenDialog::UpdateControls()
{
    // A replacement alone is enough for OK, since an empty search is allowed with whole field;
    // accept refuses it without.
    m_ok->setEnabled(!m_search->currentText().isEmpty() || !m_replacement->currentText().isEmpty());
}

void ErsetzenDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    ErsetzenOptionen options;
    // The search text loses its outer blanks, while the replacement is taken as typed, so blanks
    // in it count.
    options.search = m_search->currentText().trimmed();
    options.replacement = m_replacement->currentText();
    options.matchCase = m_matchCase->isChecked();
    options.wholeWord = m_wholeWord->isChecked();
    options.wholeField = m_wholeField->isChecked();
    if (options.search.isEmpty() && !options.wholeField) {
        ShowMessageById(text::NoReplaceTerm);
        m_search->setFocus();
        return;
    }
    // The comparison respects case whatever the match-case box says, so replacing "meier" by
    // "Meier" goes through. It also stops a whole-field run in which both texts are empty.
    if (options.replacement == options.search) {
        ShowMessageById(text::ReplacementUnchanged);
        m_replacement->setFocus();
        return;
    }
    const QStringList fields = m_fields->SelectedFields();
    const bool notes = m_notes->isChecked();
    if (fields.isEmpty() && !notes) {
        ShowMessageById(text::NoSearchFields);
        return;
    }
    // Without a range the dialog stays open with its entries, as it does after the refusals above.
    const std::optional<RecordRange> range = RangeOf(m_doc, Choice());
    if (!range)
        return;
    if (range->Empty()) {
        ShowMessageById(text::FileIsEmpty);
        return;
    }

    // Dialog and document are blocked for the run, and both must be released again before any of
    // the returns below.
    setEnabled(false);
    m_doc.SetOperationMode(FensterDoc::Mode::LongRun);
    const ErsetzenErgebnis result = ReplaceInRecords(*m_doc.Table(), *range, fields, notes, options,
                                                     Session::Current().UserName(), this);
    m_doc.SetOperationMode(FensterDoc::Mode::Browse);
    setEnabled(true);
    // A run that failed before changing anything leaves the dialog open for another try, with no
    // history saved. One that failed after some replacements goes on, so that the user learns how
    // many were stored.
    if (result.failed && result.records == 0 && result.replaced == 0)
        return;

    m_search->SaveHistory(true);
    m_replacement->SaveHistory(true);
    // Records passed over because their memo cannot be read are named in the same message, which
    // is then a warning: not every match was replaced.
    const QString leftOut = result.leftOut.count > 0
                                ? u'\n' + m_doc.LeftOutText(result.leftOut, result.records)
                                : QString();
    const Icon icon = leftOut.isEmpty() ? Icon::Information : Icon::Warning;
    // The text on left-out records starts with a line break to follow the count; standing alone it
    // loses that first character.
    if (result.replaced > 0)
        ShowMessageText(text::ReplacedFound.Str() + GroupedNumber(result.replaced) +
                            text::ReplacedTimes.Str() + leftOut,
                        Buttons::Ok, icon);
    else if (!leftOut.isEmpty())
        ShowMessageText(leftOut.mid(1), Buttons::Ok, icon);
    else
        ShowMessageById(text::ReplaceNotFound, Buttons::Ok, Icon::Information);
    // Values refused for their field type are reported in a message of their own, after the
    // result.
    if (result.refused > 0)
        ShowMessageText(text::ReplaceRefused.Str().arg(GroupedNumber(result.refused)));
    LDialog::accept();
}
