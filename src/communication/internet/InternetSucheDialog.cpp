#include "communication/internet/InternetSucheDialog.h"

#include "communication/internet/InternetRegeln.h"
#include "communication/internet/SuchdienstTabelle.h"
#include "communication/internet/SuchdiensteDialog.h"
#include "foundation/Messages.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Common.h"
#include "resources/texts/Internet.h"
#include "resources/texts/Search.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

InternetSucheDialog::InternetSucheDialog(QWidget* parent, const QString& words)
    : LDialog(parent)
    , m_wordsBox(new LHistoryCombo(this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(text::SearchDialogTitle);
    m_wordsBox->SetMaxItems(20);
    m_wordsBox->SetHistoryKey(QStringLiteral("InternetSearch"));
    m_wordsBox->setMinimumWidth(360);
    if (!words.isEmpty())
        m_wordsBox->setEditText(words);
    m_list->setObjectName(QStringLiteral("Suchdienste"));
    m_list->setAlternatingRowColors(true);

    auto* wordsLabel = new QLabel(text::SearchWordsLabel, this);
    wordsLabel->setBuddy(m_wordsBox);
    auto* listLabel = new QLabel(text::SearchServicesLabel, this);
    listLabel->setBuddy(m_list);

    // OK and Cancel on top, the services below them, where the list begins.
    // In a button box, so that they look as OK and Cancel do in every other dialog.
    auto* box = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    m_ok = box->Ok();
    QPushButton* cancel = box->Cancel();
    auto* services = new QPushButton(text::SearchServicesButton, this);
    services->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &InternetSucheDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(services, &QPushButton::clicked, this, &InternetSucheDialog::OnServices);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(box);
    buttons->addSpacing(18);
    buttons->addWidget(services);
    buttons->addStretch(1);
    connect(m_wordsBox, &QComboBox::editTextChanged, this, &InternetSucheDialog::ScheduleUpdate);

    auto* layout = new QGridLayout(this);
    layout->addWidget(wordsLabel, 0, 0);
    layout->addWidget(m_wordsBox, 1, 0);
    layout->addWidget(listLabel, 2, 0);
    layout->addWidget(m_list, 3, 0);
    layout->addLayout(buttons, 1, 1, 3, 1);
    layout->setRowStretch(3, 1);
    // Nothing in it grows usefully with the window: the list is as tall as its services need, up
    // to a limit, and the dialog keeps that one size, without a resize strip under it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_wordsBox->setFocus();
    if (m_wordsBox->lineEdit())
        m_wordsBox->lineEdit()->selectAll();
    LoadServices();
}

bool InternetSucheDialog::LoadServices()
{
    const auto services = SuchdienstTabelle::Read(SuchdienstTabelle::Path());
    m_list->clear();
    m_services.clear();
    if (!services)
        return false;
    m_services = *services;
    // A row holds its box and name with air above and below, so that neither touches the next
    // row's, at any size the program is drawn.
    const int line = m_list->fontMetrics().height();
    const int rowHeight =
        std::max(line, m_list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, m_list)) +
        line / 2;
    for (const Suchdienst& service : m_services) {
        auto* item = new QListWidgetItem(service.name, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(service.active ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(service.address);
        item->setSizeHint(QSize(0, rowHeight));
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    // Every service in view, up to a dozen, and no empty row below the last; more scroll.
    constexpr int kMostRowsShown = 12;
    const int rows = std::clamp(m_list->count(), 1, kMostRowsShown);
    m_list->setFixedHeight(rows * rowHeight + 2 * m_list->frameWidth());
    return true;
}

bool InternetSucheDialog::StoreServiceChecks()
{
    m_ticked.clear();
    if (m_list->count() == 0)
        return true;
    for (int row = 0; row < m_list->count() && row < int(m_services.size()); ++row)
        m_services[row].active = m_list->item(row)->checkState() == Qt::Checked;
    if (!SuchdienstTabelle::StoreChecks(SuchdienstTabelle::Path(), m_services))
        return false;
    for (const Suchdienst& service : m_services) {
        if (service.active)
            m_ticked.push_back(service);
    }
    return true;
}

void InternetSucheDialog::UpdateControls()
{
    m_ok->setEnabled(!m_wordsBox->currentText().isEmpty());
}

void InternetSucheDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    const QString typed = m_wordsBox->currentText().trimmed();
    if (typed.isEmpty()) {
        ShowMessageById(text::NoSearchTerm);
        m_wordsBox->setFocus();
        return;
    }
    if (!StoreServiceChecks())
        return;
    if (m_ticked.empty()) {
        if (m_list->count() > 0) {
            ShowMessageById(text::ServicesNotChosen);
            m_list->setFocus();
        } else {
            ShowMessageById(text::NoServices);
        }
        return;
    }
    m_words = internet::SearchWords(typed);
    m_wordsBox->setEditText(typed);
    m_wordsBox->SaveHistory(true);
    LDialog::accept();
}

void InternetSucheDialog::OnServices()
{
    if (!StoreServiceChecks())
        return;
    SuchdiensteDialog manager(m_ticked, this);
    if (manager.exec() == QDialog::Accepted)
        LoadServices();
}
