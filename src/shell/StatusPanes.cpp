#include "shell/StatusPanes.h"

#include "resources/texts/Common.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace {

// A pane that asks for the room of its longest usual text but gives it up in a narrow window,
// its text cut at its edge: a minimum width of its own would make the bar lay the panes out
// narrower than they are drawn, each over the next. The prompts' pane ends a cut text in "…".
class Pane : public QLabel
{
public:
    Pane(const QString& text, int room, QWidget* parent)
        : QLabel(text, parent)
        , m_room(room)
    {}

    QSize sizeHint() const override
    {
        const QSize own = QLabel::sizeHint();
        return {std::max(own.width(), m_room), own.height()};
    }
    QSize minimumSizeHint() const override
    {
        return {2 * frameWidth() + fontMetrics().averageCharWidth(),
                QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QRect room = contentsRect().adjusted(margin(), 0, -margin(), 0);
        if (m_room > 0 || fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(room, int(alignment()) | Qt::TextSingleLine,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

private:
    int m_room;
};

// The prompts' pane keeps room for this many characters before the other panes give up theirs.
constexpr int kReadableCharacters = 20;

} // namespace

StatusPanes::StatusPanes(QStatusBar& bar)
    : QObject(&bar)
    , m_bar(bar)
    , m_progressMessage(new QLabel(&bar))
    , m_progress(new QProgressBar(&bar))
{
    m_panes[0] = new Pane(text::IdleStatus, 0, &bar);
    m_bar.addWidget(m_panes[0], 1);
    m_bar.addWidget(m_progressMessage);
    m_bar.addWidget(m_progress, 1);
    m_progressMessage->hide();
    m_progress->hide();
    m_progress->setMaximumHeight(bar.fontMetrics().height());
    const QFontMetrics metrics = bar.fontMetrics();
    const int widths[] = {0, metrics.horizontalAdvance(QStringLiteral(" Filter ")) + 8,
                          metrics.horizontalAdvance(QStringLiteral(" Editieren ")) + 12,
                          metrics.horizontalAdvance(QStringLiteral(" Datensatz 99.999 ")) + 12,
                          metrics.horizontalAdvance(QStringLiteral(" S: Nachname, Vorname ")) + 12};
    for (int pane = 1; pane < 5; ++pane) {
        m_panes[pane] = new Pane(QString(), widths[pane], &bar);
        m_panes[pane]->setFrameShape(QFrame::StyledPanel);
        m_bar.addPermanentWidget(m_panes[pane]);
    }
    m_bar.installEventFilter(this);
    StatusProgress::SetCurrent(this);
    // As in any program with a status bar, a prompt that has gone leaves the idle text, not
    // the result that stood there before it.
    connect(&m_bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!message.isEmpty() || m_progress->isVisible())
            return;
        m_panes[0]->setText(text::IdleStatus);
        emit PromptEnded();
    });
}

bool StatusPanes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_bar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        ShareWidth();
    return QObject::eventFilter(watched, event);
}

void StatusPanes::ShareWidth()
{
    // The prompts' pane keeps a readable start of its text; the other panes have their room (or
    // their longer text's) beside it, and give up theirs alike only where the window is narrower
    // still.
    const int spacing = m_bar.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    int grip = 0;
    for (const QWidget* child : m_bar.findChildren<QSizeGrip*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(&m_bar))
            grip = child->sizeHint().width();
    }
    const int readable = m_panes[0]->fontMetrics().averageCharWidth() * kReadableCharacters;
    const int others = m_bar.width() - grip - 8 * std::max(spacing, 6) - readable;
    int wanted = 0;
    for (int pane = 1; pane < 5; ++pane)
        wanted += m_panes[size_t(pane)]->sizeHint().width();
    for (int pane = 1; pane < 5; ++pane) {
        const int room = m_panes[size_t(pane)]->sizeHint().width();
        const int width =
            others >= wanted ? room : std::max(8, room * std::max(others, 0) / wanted);
        m_panes[size_t(pane)]->setFixedWidth(width);
    }
}

StatusPanes::~StatusPanes()
{
    if (StatusProgress::Current() == this)
        StatusProgress::SetCurrent(nullptr);
}

void StatusPanes::SetText(int pane, const QString& text)
{
    if (pane < 0 || pane >= 5 || m_panes[size_t(pane)]->text() == text)
        return;
    m_panes[size_t(pane)]->setText(text);
    if (pane > 0)
        ShareWidth();
}

QString StatusPanes::Text(int pane) const
{
    return pane >= 0 && pane < 5 ? m_panes[size_t(pane)]->text() : QString();
}

void StatusPanes::Clear()
{
    SetText(0, text::IdleStatus);
    for (int pane = 1; pane < 5; ++pane)
        SetText(pane, QString());
}

void StatusPanes::Begin(int, const QString& message, int sizePercent, int maximum)
{
    m_panes[0]->hide();
    m_progressMessage->setText(message);
    m_progressMessage->setVisible(!message.isEmpty());
    m_progress->setRange(0, qMax(1, maximum));
    m_progress->setValue(0);
    m_progress->setMaximumWidth(qMax(80, m_bar.width() * sizePercent / 200));
    m_progress->show();
}

void StatusPanes::SetPosition(int position)
{
    m_progress->setValue(position);
}

void StatusPanes::End()
{
    m_progress->hide();
    m_progressMessage->hide();
    m_panes[0]->setText(text::IdleStatus);
    if (m_bar.currentMessage().isEmpty()) {
        m_panes[0]->show();
    } else {
        // A tip of a menu entry or tool button shown meanwhile keeps the pane away until it
        // goes, else both would be drawn over each other: hidden as the bar hides it for a
        // tip, the bar shows it again afterwards.
        m_panes[0]->hide();
        m_panes[0]->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}
