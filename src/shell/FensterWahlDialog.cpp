#include "shell/FensterWahlDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

FensterWahlDialog::FensterWahlDialog(const QStringList& titles, QWidget* parent)
    : LResizableDialog(599, parent)
    , m_list(new QListWidget(this))
{
    setWindowTitle(text::ChooseWindowTitle);
    m_list->addItems(titles);
    m_list->setCurrentRow(0);
    // Wide enough for the longest title as far as the screen allows; a path that is still too
    // long loses its middle, so that the drive and the file name both stay in sight.
    int longest = 0;
    for (const QString& title : titles) {
        longest = std::max(longest, m_list->fontMetrics().horizontalAdvance(title));
    }
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 5 : 800;
    m_list->setMinimumSize(std::clamp(longest + 32, 320, std::max(320, room)), 200);
    m_list->setTextElideMode(Qt::ElideMiddle);
    // Rows as wide as the list: a scroll bar would keep them at their full width, uncut.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setToolTip(m_list->item(row)->text());
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    ShowSizeGrip(true);
    m_list->setFocus();
}

int FensterWahlDialog::Chosen() const
{
    return m_list->currentRow();
}
