#include "foundation/dialogs/CPropertyDialog.h"

#include "foundation/dialogs/PageScroller.h"
#include "resources/texts/Common.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The letter that a text marks with "&" ("&&" is a plain ampersand), upper-case; none when it
// marks none.
QChar AccessKey(const QString& text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toUpper();
    }
    return {};
}

} // namespace

CPropertyDialog::CPropertyDialog(const QString& caption, QWidget* parent, ButtonRow row)
    : LDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_buttons(new QDialogButtonBox(this))
{
    setWindowTitle(caption);
    if (row == ButtonRow::CloseOnly) {
        QPushButton* close = m_buttons->addButton(text::ButtonClose, QDialogButtonBox::AcceptRole);
        close->setDefault(true);
        connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
            emit Apply();
            accept();
        });
    } else {
        m_buttons->addButton(text::ButtonOk, QDialogButtonBox::AcceptRole)->setDefault(true);
        m_buttons->addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
        if (row == ButtonRow::OkCancelApply) {
            QPushButton* apply =
                m_buttons->addButton(text::ButtonApply, QDialogButtonBox::ApplyRole);
            connect(apply, &QPushButton::clicked, this, &CPropertyDialog::Apply);
        }
        connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
            emit Apply();
            accept();
        });
        connect(m_buttons, &QDialogButtonBox::rejected, this, &CPropertyDialog::reject);
    }
    // Where the screen is narrower than the tab captions, the tabs scroll.
    m_tabs->setUsesScrollButtons(true);
    // Alt and a tab's letter reach the tab before any control of the page shown claims it.
    qApp->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_buttons);
}

void CPropertyDialog::AddPage(QWidget* page, const QString& caption)
{
    m_tabs->addTab(new PageScroller(page), caption);
}

int CPropertyDialog::TabOfKey(const QKeyEvent& key) const
{
    // Alt with a digit or a letter, not AltGr (which is Ctrl and Alt) nor Ctrl+Alt.
    if ((key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier ||
        !((key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) ||
          (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)))
        return -1;
    const QChar letter(key.key());
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (AccessKey(m_tabs->tabText(i)) == letter)
            return i;
    }
    return -1;
}

bool CPropertyDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return LDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isActiveWindow())
        return LDialog::eventFilter(watched, event);
    const int tab = TabOfKey(static_cast<const QKeyEvent&>(*event));
    if (tab < 0)
        return LDialog::eventFilter(watched, event);
    // Taking the override keeps the letter from the page's controls; the press itself, where it
    // still follows, is spent.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        m_tabs->setCurrentIndex(tab);
    }
    return true;
}

void CPropertyDialog::SetCurrentPage(int index)
{
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

int CPropertyDialog::CurrentPage() const
{
    return m_tabs->currentIndex();
}

void CPropertyDialog::showEvent(QShowEvent* event)
{
    LDialog::showEvent(event);
    const QMargins margins = layout()->contentsMargins();
    int wanted = m_tabs->tabBar()->sizeHint().width() + margins.left() + margins.right() +
                 2 * style()->pixelMetric(QStyle::PM_TabBarBaseOverlap);
    if (const QScreen* shown = screen())
        wanted = qMin(wanted, shown->availableGeometry().width() * 9 / 10);
    if (width() < wanted)
        resize(wanted, height());
}
