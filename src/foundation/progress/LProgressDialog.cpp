#include "foundation/progress/LProgressDialog.h"

#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Common.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

QString IconName(ProgressKind kind)
{
    switch (kind) {
    case ProgressKind::Copy:
        return QStringLiteral("edit-copy");
    case ProgressKind::Search:
    case ProgressKind::Sort:
        return QStringLiteral("edit-find");
    case ProgressKind::Save:
        return QStringLiteral("document-save");
    case ProgressKind::Delete:
        return QStringLiteral("edit-delete");
    case ProgressKind::Mail:
        return QStringLiteral("mail-send");
    case ProgressKind::Print:
        return QStringLiteral("document-print");
    case ProgressKind::Import:
        return QStringLiteral("document-import");
    }
    return QStringLiteral("view-refresh");
}

} // namespace

LProgressDialog::LProgressDialog(QWidget* parent, ProgressKind kind, const QString& title,
                                 const QString& label, bool cancellable)
    : QDialog(parent)
    , m_counter(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_cancellable(cancellable)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);

    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon::fromTheme(IconName(kind)).pixmap(48, 48));
    auto* heading = new QLabel(label, this);
    heading->setWordWrap(true);
    auto* wait = new QLabel(text::ProgressWait, this);
    m_bar->setRange(0, 100);
    // Wide enough that a label of one sentence stays on one or two lines.
    m_counter->setMinimumWidth(fontMetrics().averageCharWidth() * 56);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text::ProgressCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &LProgressDialog::reject);
    buttons->setVisible(cancellable);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(m_counter, 1, 1);
    layout->addWidget(m_bar, 2, 1);
    layout->addWidget(wait, 3, 0, 1, 2);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // Nothing in it grows with the window: one size, and so no resize strip under its button.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LProgressDialog::SetPercent(int percent)
{
    if (percent == m_lastPercent || percent > 100)
        return;
    m_bar->setValue(percent);
    m_lastPercent = percent;
}

void LProgressDialog::SetText(const QString& text)
{
    // A bare count is grouped as every other count of the program: "439.965", not "439965".
    bool count = false;
    const qlonglong value = text.toLongLong(&count);
    m_counter->setText(count && !text.startsWith(u'0') ? GroupedNumber(value) : text);
}

void LProgressDialog::reject()
{
    if (!m_cancellable)
        return;
    if (BusyState::Instance().IsBusy() &&
        ShowMessageById(text::CancelAction, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    m_cancelled = true;
    BusyState::Instance().SetBusy(false);
    hide();
    // The keys go back to the window the run belongs to, not to whichever window the window
    // manager picks next (a lookup window behind it), which the closing message would then
    // stand over.
    if (QWidget* owner = parentWidget(); owner && owner->window()->isVisible())
        owner->window()->activateWindow();
}

void LProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}
