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

// The characters a pane keeps of its text, before "…", where the window is too narrow for more.
constexpr int kLeastCharacters = 3;

// A pane that asks for the room of its longest usual text but gives it up in a narrow window:
// a text it cannot show whole ends in "…", and no pane becomes narrower than a start of its
// text and the "…" (a minimum width of its own would make the bar lay the panes out narrower
// than they are drawn, each over the next, so the bar's width is shared by StatusPanes).
class Pane : public QLabel
{
public:
    Pane(const QString& text, int room, QWidget* parent)
        : QLabel(text, parent)
        , m_room(room)
    {}

    QSize sizeHint() const override { return {Room(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {Least(), QLabel::minimumSizeHint().height()}; }

    // The least width: a start of its text and "…", or its whole room where that is narrower;
    // an empty pane keeps only its frame.
    int Least() const
    {
        if (text().isEmpty())
            return Frame();
        const QFontMetrics metrics = fontMetrics();
        const int least = Frame() + kLeastCharacters * metrics.averageCharWidth() +
                          metrics.horizontalAdvance(QStringLiteral("…"));
        return m_room > 0 ? std::min(least, m_room) : least;
    }
    // The width that shows the whole text, with the room of its indent after it too, at least
    // the least width. (The label's own size hint grows with the width the pane was given.)
    int Whole() const
    {
        const int after = frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0;
        return std::max(Frame() + fontMetrics().horizontalAdvance(text()) + after, Least());
    }
    // The width it asks for: its usual room, or its whole text where that is longer.
    int Room() const { return std::max(Whole(), m_room); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QRect room = TextRoom();
        if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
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
    // The width around the text: the frame, the margins and the indent a framed label keeps.
    int Frame() const { return width() - TextRoom().width(); }
    // Where the label draws its text (a framed label indents it by half an "x").
    QRect TextRoom() const
    {
        QRect room = contentsRect().adjusted(margin(), 0, -margin(), 0);
        int indent = this->indent();
        if (indent < 0 && frameWidth() > 0)
            indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
        if (indent > 0)
            room.setLeft(room.left() + indent);
        return room;
    }

    int m_room;
};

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
    // The grip shows once the window does, and hides while it is maximised.
    for (QSizeGrip* grip : m_bar.findChildren<QSizeGrip*>(Qt::FindDirectChildrenOnly))
        grip->installEventFilter(this);
    StatusProgress::SetCurrent(this);
    // As in any program with a status bar, a prompt that has gone leaves the idle text, not
    // the result that stood there before it.
    connect(&m_bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!message.isEmpty() || m_progress->isVisible())
            return;
        m_panes[0]->setText(text::IdleStatus);
        ShareWidth();
        emit PromptEnded();
    });
}

bool StatusPanes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_bar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        ShareWidth();
    else if (watched != &m_bar &&
             (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        ShareWidth();
    return QObject::eventFilter(watched, event);
}

void StatusPanes::ShareWidth()
{
    // Where the bar is too narrow for every pane's room, the other panes first give up what
    // they keep beyond their text, then the prompts' pane is cut in "…" down to a start of its
    // text, and only then are the other panes cut alike, in "…" too, each down to a start of
    // its text; the bar is never narrower than that.
    int gaps = 0;
    int shown = 0;
    const QLayout* row = nullptr;
    for (QWidget* child : m_bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QSizeGrip*>(child)) {
            // The grip stands beside the panes' row, one pixel and a spacing apart.
            if (child->isVisibleTo(&m_bar))
                gaps += child->sizeHint().width() + 1 + std::max(m_bar.layout()->spacing(), 0);
        } else if (child->isVisibleTo(&m_bar) && !child->isWindow()) {
            ++shown;
        }
    }
    for (QLayout* layout : m_bar.findChildren<QLayout*>()) {
        if (layout->indexOf(m_panes[1]) >= 0)
            row = layout;
    }
    // The row begins with two pixels of its own.
    gaps += 2 + std::max(row ? row->spacing() : 6, 0) * std::max(shown - 1, 0);
    const auto* first = static_cast<const Pane*>(m_panes[0]);
    const int width = m_bar.contentsRect().width() - gaps;
    const int firstWhole = first->Whole();
    struct Widths
    {
        int room = 0, whole = 0, least = 0;
    };
    std::array<Widths, 5> panes;
    Widths all;
    for (size_t pane = 1; pane < 5; ++pane) {
        const auto* each = static_cast<const Pane*>(m_panes[pane]);
        panes[pane] = {each->Room(), each->Whole(), each->Least()};
        all.room += panes[pane].room;
        all.whole += panes[pane].whole;
        all.least += panes[pane].least;
    }
    // Each pane's share of what the others have left between two of its widths.
    const auto between = [](int from, int to, int sumFrom, int sumTo, int left) {
        return from + (to - from) * std::clamp(left - sumFrom, 0, sumTo - sumFrom) /
                          std::max(sumTo - sumFrom, 1);
    };
    for (size_t pane = 1; pane < 5; ++pane) {
        const Widths& each = panes[pane];
        int shared = each.room;
        if (width - firstWhole < all.room && width - firstWhole >= all.whole)
            shared = between(each.whole, each.room, all.whole, all.room, width - firstWhole);
        else if (width - firstWhole < all.whole)
            shared = between(each.least, each.whole, all.least, all.whole, width - first->Least());
        m_panes[pane]->setFixedWidth(shared);
    }
    m_bar.setMinimumWidth(gaps + first->Least() + all.least);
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
    // A run of unknown length (0) shows a bar that moves to and fro.
    m_progress->setRange(0, qMax(0, maximum));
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
    ShareWidth();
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
