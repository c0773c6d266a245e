#include "foundation/dialogs/CPropertyDialog.h"

#include "resources/texts/Common.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A page on its tab: as large as the page wants where the screen has room, and scrolling where
// it has not, so that the sheet and its buttons always fit.
class PageScroller : public QScrollArea
{
public:
    explicit PageScroller(QWidget* page)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(page);
        viewport()->setAutoFillBackground(false);
        page->setAutoFillBackground(false);
    }

    QSize sizeHint() const override
    {
        const QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        return page + QSize(2 * frameWidth(), 2 * frameWidth());
    }
};

// Where the "&" stands that marks a text's letter ("&&" is a plain ampersand); -1 for none.
qsizetype AccessKeyAt(const QString& text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text.at(at + 1) != u'&')
            return at;
    }
    return -1;
}

// The letter that a text marks, lower-case; none when it marks none.
QChar AccessKey(const QString& text)
{
    const qsizetype at = AccessKeyAt(text);
    return at < 0 ? QChar() : text.at(at + 1).toLower();
}

// Whether a control below the widget claims the letter (a label only with a buddy, as only then
// it takes its letter).
bool Claims(const QWidget& page, QChar key)
{
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->buddy() && !label->isHidden() && AccessKey(label->text()) == key)
            return true;
    }
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        if (!button->isHidden() && AccessKey(button->text()) == key)
            return true;
    }
    for (const QGroupBox* group : page.findChildren<QGroupBox*>()) {
        if (!group->isHidden() && AccessKey(group->title()) == key)
            return true;
    }
    return false;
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
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPropertyDialog::YieldTabKeys);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_buttons);
}

void CPropertyDialog::AddPage(QWidget* page, const QString& caption)
{
    m_captions << caption;
    m_tabs->addTab(new PageScroller(page), caption);
    YieldTabKeys();
}

void CPropertyDialog::YieldTabKeys()
{
    const QWidget* shown = m_tabs->currentWidget();
    for (int i = 0; i < m_tabs->count() && i < m_captions.size(); ++i) {
        QString caption = m_captions[i];
        const qsizetype at = AccessKeyAt(caption);
        if (at >= 0 && shown && Claims(*shown, caption.at(at + 1).toLower()))
            caption.remove(at, 1);
        m_tabs->setTabText(i, caption);
    }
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
