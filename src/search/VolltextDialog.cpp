/*
 * Builds the full-text search dialog and collects what the caller needs to form the query. The
 * constructor fills the check boxes from the user's settings, gathers the field names the mask
 * offers and lets FelderBereich add the field table, the OK button and the expander. Typing
 * schedules an update of the OK button; accept checks the input, fixes the search text and records
 * it in the history. The operands are read from the controls on request, and the destructor writes
 * the options back.
 */
#include "search/VolltextDialog.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/dialogs/LDialogExpander.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/Search.h"
#include "search/FelderBereich.h"
#include "search/FelderTabelle.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

namespace {

// The history key contains the file's path, so each address file has a history of its own.
QString HistoryName(const FensterDoc& doc)
{
    return doc.Path() + QStringLiteral(":Search");
}

} // namespace

VolltextDialog::VolltextDialog(FensterDoc& doc, const QString& presetText,
                               const QString& presetField, bool presetNotes, QWidget* parent)
    : LDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(text::FullTextTitle);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_search = new LHistoryCombo;
    m_search->setEditable(true);
    m_search->setInsertPolicy(QComboBox::NoInsert);
    m_search->SetMaxItems(20);
    m_search->SetHistoryKey(HistoryName(doc));
    m_search->setCurrentText(presetText);
    m_search->setMinimumWidth(320);
    auto* searchLabel = new QLabel(text::SearchFor);
    searchLabel->setBuddy(m_search);
    form->addRow(searchLabel, m_search);
    left->addLayout(form);

    const Settings settings;
    const QString user = Session::Current().UserName();
    m_matchCase = new QCheckBox(text::MatchCase);
    m_matchCase->setChecked(settings.Int(user, u"SuchenGrossKlein", 0) != 0);
    m_notes = new QCheckBox(text::IncludeNotes);
    m_notes->setChecked(presetNotes || settings.Int(user, u"SuchenNotizen", 0) != 0);
    m_keywords = new QCheckBox(text::IncludeKeywords);
    m_keywords->setChecked(settings.Int(user, u"SuchenStichwort", 0) != 0);
    left->addWidget(m_matchCase);
    left->addWidget(m_notes);
    left->addWidget(m_keywords);
    // The box exists only for a file with secondary addresses. Otherwise m_secondary stays null,
    // which IncludeSecondary and the destructor test before using it.
    if (doc.HasSecondaryAddresses()) {
        m_secondary = new QCheckBox(text::IncludeSecondary);
        m_secondary->setChecked(settings.Int(user, u"SuchenNebenadresse", 0) != 0);
        left->addWidget(m_secondary);
    }
    left->addStretch();
    top->addLayout(left, 1);

    layout->addLayout(top);

    // The field table of the replacement: the character fields the user may see, each once,
    // in the order of the form.
    QStringList names;
    std::set<QString> listed;
    for (const FensterView::Field& field : doc.View().Fields()) {
        const EingabeFeld& edit = *field.edit;
        const auto at = doc.Table()->FieldIndex(edit.FieldName());
        // The order of the tests matters: the index must exist before it is dereferenced, and the
        // name is inserted last. A field whose first edit is hidden is therefore not noted yet,
        // and a later visible edit of it still gets into the list.
        if (!at || !edit.IsVisibleInMask() || field.checkBox ||
            doc.Table()->Fields()[size_t(*at)].type != dbase::FieldType::Character ||
            !listed.insert(edit.FieldName()).second)
            continue;
        names << edit.FieldName();
    }
    const FelderBereich area =
        FelderBereich::Add(*this, *top, *layout, names, presetField, presetNotes,
                           settings.Int(user, u"SuchenFelder", 0) != 0);
    m_ok = area.ok;
    m_fields = area.table;
    m_expander = area.expander;

    connect(m_search, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    // m_ok must be assigned by now; this first call sets its state for the preset text, so an
    // empty preset leaves it disabled.
    UpdateControls();
}

// Runs after Cancel as well as after OK, so the options are kept either way. The setting for
// secondary addresses stays untouched when its box was not offered.
VolltextDialog::~VolltextDialog()
{
    Settings settings;
    const QString user = Session::Current().UserName();
    settings.SetValue(user, u"SuchenGrossKlein", m_matchCase->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenNotizen", m_notes->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenStichwort", m_keywords->isChecked() ? 1 : 0);
    if (m_secondary)
        settings.SetValue(user, u"SuchenNebenadresse", m_secondary->isChecked() ? 1 : 0);
    settings.SetValue(user, u"SuchenFelder", m_expander->IsExpanded() ? 1 : 0);
}

bool VolltextDialog::IncludeSecondary() const
{
    return m_secondary && m_secondary->isChecked();
}

bool VolltextDialog::MatchCase() const
{
    return m_matchCase->isChecked();
}

QStringList VolltextDialog::Operands() const
{
    QStringList operands = m_fields->SelectedFields();
    if (m_notes->isChecked())
        operands << QStringLiteral("MEMO1");
    if (m_keywords->isChecked())
        operands << QStringLiteral("MEMO2");
    return operands;
}

void VolltextDialog::UpdateControls()
{
    m_ok->setEnabled(!m_search->currentText().trimmed().isEmpty());
}

void VolltextDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    const QString typed = m_search->currentText().trimmed();
    if (typed.isEmpty()) {
        ShowMessageById(text::NoSearchTerm);
        m_search->setFocus();
        return;
    }
    // Secondary addresses alone are enough to search, even with no field, notes or keywords
    // chosen.
    if (Operands().isEmpty() && !IncludeSecondary()) {
        ShowMessageById(text::NoSearchFields);
        return;
    }
    // The history receives the text as typed, while SearchText returns the upper-case form unless
    // case matters.
    m_text = MatchCase() ? typed : MakeUpperGerman(typed);
    m_search->AddToHistory(typed);
    LDialog::accept();
}
