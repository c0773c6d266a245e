/*
 * Lists the devices in a table and stores the one picked through scanner::SetChosenDevice. The
 * constructor adds one row per device in the order of m_devices, and Chosen turns the current row
 * back into an index into that vector, so the list must stay unsorted. OK and activating a row
 * both end in accept, which stores the choice before the dialog closes; a caller can read
 * scanner::ChosenDevice as soon as exec returns Accepted.
 */
#include "foundation/picture/ScannerQuelleDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"
#include "resources/texts/Pictures.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ScannerQuelleDialog::ScannerQuelleDialog(std::vector<scanner::Device> devices, const QString& note,
                                         QWidget* parent)
    : QDialog(parent)
    , m_devices(std::move(devices))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ScannerQuelleDialog"));
    setWindowTitle(text::ScannerSourceTitle);
    auto* layout = new QVBoxLayout(this);
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels(
        {text::ScannerSourceVendor, text::ScannerSourceModel, text::ScannerSourceDevice});
    const QString chosen = scanner::ChosenDevice();
    for (const scanner::Device& device : m_devices) {
        auto* row = new QTreeWidgetItem(m_list, {device.vendor, device.model, device.name});
        if (device.name == chosen)
            m_list->setCurrentItem(row);
    }
    // When the stored device is not among those listed, the first row is preselected, so OK starts
    // enabled.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // Room between the columns, so that a long model name does not run into the device.
    for (int column = 0; column < 3; ++column) {
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, m_list->columnWidth(column) + 24);
    }
    // Columns of 500 pixels in all give a minimum width of 524, columns of 300 give 420.
    m_list->setMinimumWidth(qMax(420, m_list->header()->length() + 24));
    layout->addWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this, &ScannerQuelleDialog::accept);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    QPushButton* ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &ScannerQuelleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, ok,
            [ok](QTreeWidgetItem* current) { ok->setEnabled(current != nullptr); });
    // The rows were filled before the signal was connected, so the first state is set by hand.
    ok->setEnabled(m_list->currentItem() != nullptr);
    layout->addWidget(buttons);
    m_list->setFocus();
}

QString ScannerQuelleDialog::Chosen() const
{
    const int row = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    return row >= 0 && std::size_t(row) < m_devices.size() ? m_devices[std::size_t(row)].name
                                                           : QString();
}

void ScannerQuelleDialog::accept()
{
    const QString chosen = Chosen();
    // Without a device name the dialog stays open and the stored choice is left as it was.
    if (chosen.isEmpty())
        return;
    scanner::SetChosenDevice(chosen);
    QDialog::accept();
}
