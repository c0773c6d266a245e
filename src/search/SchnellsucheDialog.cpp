/*
 * Lets the user pick one quick-search field and type a text, and accepts only once that text has
 * found something. The constructor fills the field list from the form and selects the field
 * remembered for this user and address file. On OK, accept() turns the chosen row back into an
 * index into the form's fields, normalises an address number and runs the search itself. Text,
 * index and result stay in members, to be read after exec() has returned Accepted. A failed
 * attempt returns early and leaves the dialog open, with the history and the remembered field
 * untouched.
 */
#include "search/SchnellsucheDialog.h"

#include "addressfile/FeldSuche.h"
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Search.h"
#include "shell/Session.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString HistoryName(const FensterDoc& doc)
{
    return doc.Path() + QStringLiteral(":SpeedSearch");
}

QString LastFieldName(const FensterDoc& doc)
{
    return doc.Path() + QStringLiteral(":SpeedFieldSearch");
}

} // namespace

SchnellsucheDialog::SchnellsucheDialog(FensterDoc& doc, QWidget* parent)
    : LDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(text::QuickSearchTitle);
    auto* layout = new QVBoxLayout(this);
    auto* searchLabel = new QLabel(text::SearchFor);
    m_search = new LHistoryCombo;
    m_search->setEditable(true);
    m_search->setInsertPolicy(QComboBox::NoInsert);
    m_search->SetMaxItems(20);
    m_search->SetHistoryKey(HistoryName(doc));
    m_search->setCurrentText(QString());
    m_search->setMinimumWidth(300);
    searchLabel->setBuddy(m_search);
    layout->addWidget(searchLabel);
    layout->addWidget(m_search);

    auto* fieldLabel = new QLabel(text::QuickSearchField);
    m_fields = new QListWidget;
    fieldLabel->setBuddy(m_fields);
    layout->addSpacing(6);
    layout->addWidget(fieldLabel);
    layout->addWidget(m_fields, 1);
    // Each field shown as German spells it; the setting keeps the name it always kept.
    QStringList names;
    for (const FensterView::Field& field : doc.View().Fields()) {
        const QString name = FieldNameToDisplayName(field.edit->FieldName());
        // names gets one entry per list row, in the same order, so that an index into names is
        // also a row number below.
        if (!field.edit->IsQuickSearch() || !field.edit->IsVisibleInMask() || names.contains(name))
            continue;
        names << name;
        auto* item = new QListWidgetItem(FieldNameToGermanName(field.edit->FieldName()), m_fields);
        item->setData(Qt::UserRole, name);
    }
    const Settings settings;
    const QString last = settings.String(Session::Current().UserName(), LastFieldName(doc));
    const int row = int(names.indexOf(last));
    // A remembered field that is not in the list falls back to the first row. With an empty list
    // no item becomes current, and UpdateControls() keeps OK disabled.
    m_fields->setCurrentRow(row >= 0 ? row : 0);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel);
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_search, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    connect(m_fields, &QListWidget::currentRowChanged, this, [this] { ScheduleUpdate(); });
    m_search->setFocus();
    UpdateControls();
}

void SchnellsucheDialog::UpdateControls()
{
    m_ok->setEnabled(!m_search->currentText().trimmed().isEmpty() && m_fields->currentItem());
}

void SchnellsucheDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    const QString typed = m_search->currentText().trimmed();
    if (typed.isEmpty()) {
        ShowMessageById(text::NoSearchTerm);
        m_search->setFocus();
        return;
    }
    const QListWidgetItem* item = m_fields->currentItem();
    // Reset because an earlier attempt in the same dialog may have set it. Without a current item
    // the loop does not run and -1 leads to the refusal below, so item is not null from there on.
    m_index = -1;
    const auto& fields = m_doc.View().Fields();
    for (std::size_t i = 0; item && i < fields.size(); ++i) {
        // The row cannot serve as the index, as the list leaves fields out: if field 0 is no
        // quick-search field and field 1 is, row 0 stands for index 1.
        if (fields[i].edit->IsQuickSearch() &&
            FieldNameToDisplayName(fields[i].edit->FieldName()) ==
                item->data(Qt::UserRole).toString()) {
            m_index = int(i);
            break;
        }
    }
    if (m_index < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_text = typed;
    if (fields[size_t(m_index)].edit->IsAddressNumber()) {
        QString digits;
        for (const QChar c : typed) {
            if (c >= u'0' && c <= u'9')
                digits += c;
        }
        // Separators are gone by now: 12.345 gives 12345, and a text without digits gives 0 and is
        // refused. Twelve digits fit a qint64 without overflow.
        const qint64 number = digits.left(12).toLongLong();
        if (number < 1 || number > 999999998) {
            ShowMessageById(text::InvalidAddressNumberTerm);
            m_search->setFocus();
            return;
        }
        // Padded to nine places, 12345 is sought as 000012345.
        m_text = QStringLiteral("%1").arg(number, 9, 10, QChar(u'0'));
    }
    const QString& field = fields[size_t(m_index)].edit->FieldName();
    // The dialog stays open until the text finds something; the window then shows what it
    // found, without searching again.
    {
        const LWaitCursor wait;
        m_found = SucheNachFeldwert(*m_doc.Table(), field, m_text);
    }
    const FeldSuchErgebnis& found = m_found;
    if (found.art == FeldSuchErgebnis::Art::KeinTag) {
        if (found.fehler.kind == dbase::ErrorKind::DiskFull)
            ReportIndexOrderWaits(found.fehler);
        else
            ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (found.art == FeldSuchErgebnis::Art::Keiner) {
        ShowMessageById(text::SearchTermNotFoundMessage, Buttons::Ok, Icon::Information);
        m_search->setFocus();
        return;
    }
    // The history keeps the text as typed, not the padded number in m_text.
    m_search->AddToHistory(typed);
    Settings settings;
    settings.SetValue(Session::Current().UserName(), LastFieldName(m_doc),
                      item->data(Qt::UserRole).toString());
    LDialog::accept();
}
