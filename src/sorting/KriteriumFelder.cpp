/*
 * Shows the form's fields in two lists, available and chosen, with the count and the description
 * of the selected field. List entries carry an index into m_fields, and m_counts is keyed by the
 * same index, so names, counts and descriptions are found through it whichever list an entry is
 * in. A move runs in three steps: BeginEditing keeps the present choice and asks beforeChange, the
 * lists move the entries, and OnEntriesMoved either reports the change or puts the kept choice
 * back. Owners fill the lists with ShowFields and read the result with Chosen.
 */
#include "sorting/KriteriumFelder.h"

#include "foundation/FieldDescription.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

const Text kAllFields{0, u"&Alle Felder:"};
const Text kFieldInformation{0, u"Feldinformationen"};
const Text kFormat{0, u"Format:"};
const Text kLength{0, u"Länge:"};
const Text kDecimals{0, u"Nachkommastellen:"};

} // namespace

QLabel* MakeHint(const QString& text, QWidget* parent)
{
    auto* hint = new QLabel(text, parent);
    hint->setWordWrap(true);
    hint->setFrameShape(QFrame::Box);
    hint->setMargin(6);
    // Without this the label would not paint the Window colour set in the palette below.
    hint->setAutoFillBackground(true);
    hint->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    hint->setPalette(palette);
    return hint;
}

KriteriumFelder::KriteriumFelder(FieldListKind kind, const QString& chosenLabel,
                                 const QString& countLabel, std::vector<dbase::Field> formFields,
                                 QWidget* parent)
    : QWidget(parent)
    , m_fields(std::move(formFields))
    , m_available(new LFieldListCtrl(kind, LFieldListCtrl::Available, this))
    , m_chosen(new LFieldListCtrl(kind, LFieldListCtrl::Chosen, this))
    , m_count(new QLineEdit(this))
    , m_type(new QLabel(this))
    , m_length(new QLabel(this))
    , m_decimals(new QLabel(this))
{
    // Each list must know the other to exchange entries with it, and the owner to report
    // selections and moves; both links are set before the lists are filled.
    m_available->SetPartner(m_chosen);
    m_chosen->SetPartner(m_available);
    m_available->SetOwner(this);
    m_chosen->SetOwner(this);
    m_chosen->SetMaximumCount(Sortierkriterium::kMaximumFields);
    m_chosen->setAlternatingRowColors(true);
    // The validator only keeps the input to a number of at most three digits; the limits of the
    // selected field are applied in OnCountEdited.
    m_count->setValidator(new QIntValidator(0, 999, m_count));
    m_count->setMaximumWidth(m_count->fontMetrics().horizontalAdvance(u'0') * 6 + 16);
    // textEdited is sent for typing only, not for setText, so filling the edit from code does not
    // count as a change by the user.
    connect(m_count, &QLineEdit::textEdited, this, [this] { OnCountEdited(); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* availableLabel = new QLabel(kAllFields.Str(), this);
    availableLabel->setBuddy(m_available);
    auto* chosen = new QLabel(chosenLabel, this);
    chosen->setBuddy(m_chosen);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(chosen, 0, 1);
    // The available list spans both lower rows, beside the chosen list in the first and the count
    // with the field information in the second.
    grid->addWidget(m_available, 1, 0, 2, 1);
    grid->addWidget(m_chosen, 1, 1);

    auto* right = new QVBoxLayout;
    auto* countRow = new QFormLayout;
    auto* countCaption = new QLabel(countLabel, this);
    countCaption->setBuddy(m_count);
    countRow->addRow(countCaption, m_count);
    right->addLayout(countRow);
    auto* information = new QGroupBox(kFieldInformation.Str(), this);
    auto* form = new QFormLayout(information);
    form->addRow(kFormat.Str(), m_type);
    form->addRow(kLength.Str(), m_length);
    form->addRow(kDecimals.Str(), m_decimals);
    right->addWidget(information);
    grid->addLayout(right, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    setTabOrder(m_available, m_chosen);
    setTabOrder(m_chosen, m_count);
}

void KriteriumFelder::ShowFields(const std::vector<SortierFeld>& chosen)
{
    m_counts.clear();
    // Every form field gets its default count, chosen or not, so that a field inserted later
    // already has one; the given counts then replace those of the chosen fields.
    for (int i = 0; i < int(m_fields.size()); ++i)
        m_counts[i] = DefaultCount(m_fields[size_t(i)]);
    std::vector<LFieldListCtrl::Entry> available, used;
    std::vector<bool> placed(m_fields.size(), false);
    // With the form fields NAME, CITY, ZIP and the choice ZIP 45, NAME 5, the chosen list gets the
    // indexes 2 and 0 with the counts 30 and 5, and CITY stays available. The chosen list keeps
    // the order of the choice, the available one that of the form. A name the form does not have,
    // or one given a second time, finds no free field and is dropped.
    for (const SortierFeld& entry : chosen) {
        for (int i = 0; i < int(m_fields.size()); ++i) {
            if (placed[size_t(i)] ||
                QString::fromStdString(m_fields[size_t(i)].name) != entry.field)
                continue;
            placed[size_t(i)] = true;
            m_counts[i] = std::min(entry.count, Sortierkriterium::kMaximumCount);
            used.push_back({i, FieldNameToGermanName(entry.field)});
            break;
        }
    }
    for (int i = 0; i < int(m_fields.size()); ++i)
        if (!placed[size_t(i)])
            available.push_back(
                {i, FieldNameToGermanName(QString::fromStdString(m_fields[size_t(i)].name))});
    m_available->SetEntries(std::move(available));
    m_chosen->SetEntries(std::move(used));
    m_available->SetCurrentEntry(0);
    m_chosen->SetCurrentEntry(0);
    m_available->Refill(false);
    m_chosen->Refill(false);
    m_count->clear();
    m_count->setEnabled(false);
    OnFieldSelChanged(0, 0);
}

std::vector<SortierFeld> KriteriumFelder::Chosen() const
{
    std::vector<SortierFeld> chosen;
    for (const LFieldListCtrl::Entry& entry : m_chosen->Entries()) {
        if (entry.value < 0 || entry.value >= int(m_fields.size()))
            continue;
        // Counts belong to the field and not to the row, so a field that is moved within the list
        // or taken out and put back keeps its count.
        const auto count = m_counts.find(entry.value);
        chosen.push_back({QString::fromStdString(m_fields[size_t(entry.value)].name),
                          count == m_counts.end() ? 1 : count->second});
    }
    return chosen;
}

bool KriteriumFelder::CanInsert() const
{
    return int(m_chosen->Entries().size()) < Sortierkriterium::kMaximumFields &&
           !m_available->SelectedRows().empty();
}

bool KriteriumFelder::CanRemove() const
{
    return !m_chosen->Entries().empty() && !m_chosen->SelectedRows().empty();
}

void KriteriumFelder::InsertField()
{
    if (m_available->Entries().empty() || m_available->SelectedRows().empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The move goes on even when the change is refused, because OnEntriesMoved is the place that
    // undoes it. BeginEditing must come first, or there would be no earlier choice to return to.
    BeginEditing();
    m_chosen->MoveSelectedFrom(LFieldListCtrl::kAtEnd);
}

void KriteriumFelder::RemoveField()
{
    if (m_chosen->Entries().empty() || m_chosen->SelectedRows().empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    BeginEditing();
    m_available->MoveSelectedFrom(LFieldListCtrl::kAtEnd);
}

void KriteriumFelder::SetListsEnabled(bool on)
{
    m_available->setEnabled(on);
    m_chosen->setEnabled(on);
}

const dbase::Field* KriteriumFelder::SelectedField(int role) const
{
    const LFieldListCtrl* list = role == LFieldListCtrl::Chosen      ? m_chosen
                                 : role == LFieldListCtrl::Available ? m_available
                                                                     : nullptr;
    if (!list)
        return nullptr;
    const std::vector<int> rows = list->SelectedRows();
    // Only a single selected row describes a field; with none or several selected the result is
    // null and the information is cleared.
    if (rows.size() != 1 || rows.front() < 0 || rows.front() >= int(list->Entries().size()))
        return nullptr;
    const int value = list->Entries()[size_t(rows.front())].value;
    // The pointer leads into m_fields, which is filled in the constructor and not changed
    // afterwards.
    return value < 0 || value >= int(m_fields.size()) ? nullptr : &m_fields[size_t(value)];
}

void KriteriumFelder::OnFieldSelChanged(int role, int selectedCount)
{
    (void)selectedCount;
    const dbase::Field* field = SelectedField(role);
    const bool chosen = role == LFieldListCtrl::Chosen;
    if (field) {
        m_type->setText(GetFieldTypeName(char(field->type)));
        m_length->setText(QString::number(field->length));
        m_decimals->setText(QString::number(field->decimals));
    } else {
        m_type->clear();
        m_length->clear();
        m_decimals->clear();
    }
    // Date and logical fields show their count, but it cannot be edited.
    const bool counted = field && chosen && field->type != dbase::FieldType::Date &&
                         field->type != dbase::FieldType::Logical;
    if (field && chosen) {
        // front() needs no check here: a field was found for the chosen list, so exactly one row
        // is selected in it.
        const int row = m_chosen->SelectedRows().front();
        m_count->setText(QString::number(m_counts[m_chosen->Entries()[size_t(row)].value]));
    } else {
        m_count->clear();
    }
    m_count->setEnabled(counted);
}

void KriteriumFelder::OnEntriesMoved()
{
    // The entries have already moved by now, so a refused change is undone by showing the earlier
    // choice again, and the owner is not told of any change.
    if (m_refused) {
        m_refused = false;
        ShowFields(m_before);
        return;
    }
    m_count->clear();
    m_count->setEnabled(false);
    if (changed)
        changed();
}

void KriteriumFelder::BeginEditing()
{
    // Kept before the question is put, because beforeChange may refill the lists itself, as the
    // sort-criteria editor does when it refuses.
    m_before = Chosen();
    // Without a beforeChange function every change is allowed.
    m_refused = beforeChange && !beforeChange();
}

QString KriteriumFelder::FieldToolTip(int role, int row)
{
    const LFieldListCtrl* list = role == LFieldListCtrl::Chosen ? m_chosen : m_available;
    if (row < 0 || row >= int(list->Entries().size()))
        return {};
    const int value = list->Entries()[size_t(row)].value;
    if (value < 0 || value >= int(m_fields.size()))
        return {};
    const dbase::Field& field = m_fields[size_t(value)];
    return FieldNameToGermanName(QString::fromStdString(field.name)) + QStringLiteral(": ") +
           DescribeFieldType(char(field.type), field.length, field.decimals);
}

void KriteriumFelder::OnCountEdited()
{
    const std::vector<int> rows = m_chosen->SelectedRows();
    if (rows.size() != 1)
        return;
    const int value = m_chosen->Entries()[size_t(rows.front())].value;
    if (value < 0 || value >= int(m_fields.size()))
        return;
    if (beforeChange && !beforeChange()) {
        // The typed text is already in the edit when the refusal comes, so the count still held
        // for the field is written back over it.
        m_count->setText(QString::number(m_counts[value]));
        return;
    }
    const int count = CorrectedCount(m_count->text(), m_fields[size_t(value)]);
    // An emptied edit is left empty so that the user can type a new number, although the corrected
    // count is already stored for the field. Any other text that differs from the corrected count
    // is replaced at once.
    if (m_count->text() != QString::number(count) && !m_count->text().isEmpty())
        m_count->setText(QString::number(count));
    m_counts[value] = count;
    if (changed)
        changed();
}
