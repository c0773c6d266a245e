/*
 * Draws a ruler over the page and turns mouse drags on it into paragraph formats. Read takes the
 * caret paragraph's indents and tab stops from the editor, and Apply merges changed ones back. ToX
 * and FromX translate between layout pixels and widget pixels, so painting and hit testing agree
 * at any zoom and scroll position. A press copies the paragraph's values into m_werte, moves
 * change that copy and apply it at once, and the release ends the drag. While a marker is held,
 * painting uses the copy instead of the paragraph.
 */
#include "wordprocessing/editor/Lineal.h"

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/editor/TextEditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace {

// Widget pixels, the same at any zoom: the scale fills 4 to 17, and the strip below it holds the
// tab stops and the box that moves both indents.
constexpr int kHeight = 26;
constexpr int kScaleTop = 4;
constexpr int kScaleBottom = 17;

// In layout pixels, before zoom: about 37.8 at 96 dots per inch. Multiply by the editor's scale
// for a width on screen.
double PixelsPerCentimetre()
{
    return seitenmass::Dpi() / 2.54;
}

// y is the flat side; the tip lies 5 pixels below it, or above it when down is false.
QPainterPath Triangle(double x, double y, bool down)
{
    QPainterPath path;
    const double h = down ? 5 : -5;
    path.moveTo(x - 4.5, y);
    path.lineTo(x + 4.5, y);
    path.lineTo(x, y + h);
    path.closeSubpath();
    return path;
}

} // namespace

Lineal::Lineal(TextEditor& editor, QWidget* parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setMouseTracking(true);
    setFixedHeight(kHeight);
    // Qt does not clear the background for this widget, so paintEvent must fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The editor also emits this when it scrolls or merges a format, which keeps the ruler in step
    // with both.
    connect(&m_editor, &TextEditor::CursorMoved, this, qOverload<>(&QWidget::update));
    connect(&m_editor, &TextEditor::ZoomChanged, this, qOverload<>(&QWidget::update));
    // A new page setup gives the ruler the new paper's width and margins.
    connect(&m_editor.Dokument(), &TextDokument::PageChanged, this, qOverload<>(&QWidget::update));
}

QSize Lineal::sizeHint() const
{
    return {400, kHeight};
}

// Qt stores the first-line indent relative to the left margin; here it becomes absolute. A margin
// of 40 with an indent of -20 gives ersteZeile 20, and Apply subtracts the margin again.
Lineal::Werte Lineal::Read() const
{
    const QTextBlockFormat format = m_editor.TextCursor().blockFormat();
    Werte werte;
    werte.links = format.leftMargin();
    werte.ersteZeile = format.leftMargin() + format.textIndent();
    werte.rechts = format.rightMargin();
    werte.tabs = format.tabPositions();
    return werte;
}

// Sets all four values, whichever marker was dragged, so every selected paragraph receives the
// whole set. Properties not set here stay as they are in the merge.
void Lineal::Apply(const Werte& werte)
{
    QTextBlockFormat format;
    format.setLeftMargin(werte.links);
    format.setTextIndent(werte.ersteZeile - werte.links);
    format.setRightMargin(werte.rechts);
    format.setTabPositions(werte.tabs);
    m_editor.MergeBlockFormat(format);
}

// Both widgets must be in the same window, as their offset is measured through it. With a page
// margin of 100, value 50 at scale 1.5 lies 225 pixels right of the paper's edge.
double Lineal::ToX(double value) const
{
    const QPoint editorLeft = m_editor.mapTo(window(), QPoint(0, 0));
    const QPoint mine = mapTo(window(), QPoint(0, 0));
    return m_editor.PaperLeftInWidget() + editorLeft.x() - mine.x() +
           (m_editor.TextArea().left() + value) * m_editor.Scale();
}

// ToX is linear, so its zero point and the scale are enough to reverse it. At 96 dots per inch a
// quarter is 9.45: a value of 30 rounds to 3 quarters, 28.35.
double Lineal::FromX(double x) const
{
    const double value = (x - ToX(0)) / m_editor.Scale();
    const double quarter = PixelsPerCentimetre() / 4;
    return std::round(value / quarter) * quarter;
}

// Writes to tab only when it returns Griff::Tab. The order matters: the zone of Beide lies inside
// that of Links and must be tested first, and indents win over tab stops at the same place.
Lineal::Griff Lineal::HitMarker(const QPoint& point, int* tab) const
{
    const Werte werte = Read();
    const double width = m_editor.TextArea().width();
    const auto near = [&](double value) { return std::abs(point.x() - ToX(value)) <= 5; };
    if (point.y() <= kScaleTop + 6 && near(werte.ersteZeile))
        return Griff::ErsteZeile;
    if (point.y() >= kScaleBottom + 2 && near(werte.links))
        return Griff::Beide;
    if (point.y() >= kScaleBottom - 6 && near(werte.links))
        return Griff::Links;
    if (point.y() >= kScaleBottom - 6 && near(width - werte.rechts))
        return Griff::Rechts;
    for (int n = 0; n < werte.tabs.size(); ++n) {
        if (near(werte.tabs[n].position)) {
            *tab = n;
            return Griff::Tab;
        }
    }
    return Griff::Keiner;
}

// With 9.45 pixels to a centimetre and a number 10 wide, 14 are needed: step 1 is too narrow, step
// 2 gives 18.9 and is taken.
int Lineal::NumberStep(double centimetre, int numberWidth)
{
    const double room = numberWidth + 4;
    for (int step : {1, 2, 5, 10, 20, 50})
        if (step * centimetre >= room)
            return step;
    return 100;
}

void Lineal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const double scale = m_editor.Scale();
    const QRectF area = m_editor.TextArea();
    const double paperLeft = ToX(-area.left());
    const double paperRight = ToX(m_editor.PaperSize().width() - area.left());
    const QRectF band(paperLeft, kScaleTop, paperRight - paperLeft, kScaleBottom - kScaleTop);
    painter.fillRect(band, QColor(0xd8, 0xdb, 0xe0));
    painter.fillRect(QRectF(ToX(0), kScaleTop, area.width() * scale, band.height()), Qt::white);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawRect(band);

    // Centimetres counted from the left margin, as on paper rulers.
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    const double cm = PixelsPerCentimetre();
    const int from = int(std::floor(-area.left() / cm));
    const int to = int(std::ceil((m_editor.PaperSize().width() - area.left()) / cm));
    const bool crowded = cm * scale < 18;
    // At a small zoom fewer centimetres are numbered, so that no two numbers touch.
    const int widest = painter.fontMetrics().horizontalAdvance(
        QString::number(std::max(std::abs(from), std::abs(to))));
    const int numbered = 4 * NumberStep(cm * scale, widest); // in quarter centimetres
    const double quarter = cm * scale / 4;
    for (int n = from * 4; n <= to * 4; ++n) {
        const double x = ToX(n * cm / 4);
        if (x < band.left() || x > band.right())
            continue;
        const double middle = (kScaleTop + kScaleBottom) / 2.0;
        // The remainder of a negative n is negative in C++; adding numbered brings it into 0 to
        // numbered - 1. For n = -3 and numbered = 4 it is 1.
        const int past = ((n % numbered) + numbered) % numbered;
        if (n != 0 && past == 0) {
            // A number that the paper's edge would cut stays away, as the band's frame is its
            // end.
            const QString number = QString::number(std::abs(n / 4));
            const double half = painter.fontMetrics().horizontalAdvance(number) / 2.0 + 1;
            if (x - half > band.left() && x + half < band.right())
                painter.drawText(QRectF(x - 10, kScaleTop, 20, band.height()), Qt::AlignCenter,
                                 number);
            continue;
        }
        // A tick keeps clear of the numbers beside it.
        if (n != 0 && std::min(past, numbered - past) * quarter < widest / 2.0 + 2)
            continue;
        if (n % 4 == 0 || (n % 2 == 0 && cm * scale >= 8))
            painter.drawLine(QPointF(x, middle - 3), QPointF(x, middle + 3));
        else if (n % 2 != 0 && !crowded)
            painter.drawLine(QPointF(x, middle - 1), QPointF(x, middle + 1));
    }

    // A tab stop dragged off the ruler is still in m_werte, so it stays drawn until the release.
    const Werte werte = m_griff == Griff::Keiner ? Read() : m_werte;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x30, 0x50, 0x90));
    painter.setBrush(QColor(0xe8, 0xee, 0xfa));
    painter.drawPath(Triangle(ToX(werte.ersteZeile), kScaleTop, true));
    painter.drawPath(Triangle(ToX(werte.links), kScaleBottom, false));
    painter.drawRect(QRectF(ToX(werte.links) - 4.5, kScaleBottom + 1, 9, 5));
    painter.drawPath(Triangle(ToX(area.width() - werte.rechts), kScaleBottom, false));

    // Tab stops below the scale.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1.5));
    for (const QTextOption::Tab& tab : werte.tabs) {
        const double x = ToX(tab.position);
        const double y = kScaleBottom + 6;
        painter.drawLine(QPointF(x, kScaleBottom + 1), QPointF(x, y));
        if (tab.type == QTextOption::RightTab)
            painter.drawLine(QPointF(x - 4, y), QPointF(x, y));
        else if (tab.type == QTextOption::CenterTab)
            painter.drawLine(QPointF(x - 3, y), QPointF(x + 3, y));
        else
            painter.drawLine(QPointF(x, y), QPointF(x + 4, y));
    }
}

void Lineal::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    int tab = -1;
    m_griff = HitMarker(event->position().toPoint(), &tab);
    m_werte = Read();
    m_tab = tab;
    m_tabRemoved = false;
    if (m_griff == Griff::Keiner && event->position().y() >= kScaleTop) {
        // A new left tab stop where the ruler was clicked.
        const double position = FromX(event->position().x());
        if (position > 0 && position < m_editor.TextArea().width()) {
            m_werte.tabs.append(QTextOption::Tab(position, QTextOption::LeftTab));
            // Sorting may move the appended stop, so its index is looked up again afterwards.
            std::sort(m_werte.tabs.begin(), m_werte.tabs.end(),
                      [](const auto& a, const auto& b) { return a.position < b.position; });
            for (int n = 0; n < m_werte.tabs.size(); ++n)
                if (m_werte.tabs[n].position == position)
                    m_tab = n;
            // The new stop counts as held, so the same press can drag it further.
            m_griff = Griff::Tab;
            Apply(m_werte);
        }
    }
    update();
}

void Lineal::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a button; these only choose the cursor shape.
    if (m_griff == Griff::Keiner) {
        int tab = -1;
        const Griff over = HitMarker(event->position().toPoint(), &tab);
        setCursor(over == Griff::Keiner ? Qt::ArrowCursor : Qt::SizeHorCursor);
        return;
    }
    const double width = m_editor.TextArea().width();
    // The lower limit is the paper's left edge, so indents may be negative and reach into the
    // margin.
    const double value =
        std::clamp(FromX(event->position().x()), -m_editor.TextArea().left(), width + 0.0);
    switch (m_griff) {
    case Griff::ErsteZeile:
        m_werte.ersteZeile = std::min(value, width - m_werte.rechts - 20);
        break;
    case Griff::Links:
        // ersteZeile stays, so Apply derives a new relative indent: moving links from 40 to 60
        // with ersteZeile at 40 gives -20.
        m_werte.links = std::min(value, width - m_werte.rechts - 20);
        break;
    case Griff::Beide: {
        // The shift is taken after limiting, so both indents move equally and keep their distance.
        const double shift = std::min(value, width - m_werte.rechts - 20) - m_werte.links;
        m_werte.links += shift;
        m_werte.ersteZeile += shift;
        break;
    }
    case Griff::Rechts:
        m_werte.rechts = std::clamp(width - value, 0.0,
                                    width - std::max(m_werte.links, m_werte.ersteZeile) - 20);
        break;
    case Griff::Tab:
        if (m_tab >= 0 && m_tab < m_werte.tabs.size()) {
            m_tabRemoved = event->position().y() > height() + 12 || event->position().y() < -12;
            // The list is not sorted again during the drag, so m_tab still points to the held
            // stop.
            m_werte.tabs[m_tab].position = std::clamp(value, 0.0, width);
        }
        break;
    case Griff::Keiner:
        break;
    }
    // The stop is removed from a copy only; dragging back onto the ruler brings it back.
    Werte shown = m_werte;
    if (m_griff == Griff::Tab && m_tabRemoved && m_tab >= 0 && m_tab < shown.tabs.size())
        shown.tabs.removeAt(m_tab);
    // Moves within one snapped quarter change nothing, and MergeBlockFormat then returns without
    // touching the text.
    Apply(shown);
    update();
}

void Lineal::mouseReleaseEvent(QMouseEvent*)
{
    if (m_griff == Griff::Tab && m_tabRemoved && m_tab >= 0 && m_tab < m_werte.tabs.size()) {
        m_werte.tabs.removeAt(m_tab);
        Apply(m_werte);
    }
    // From here on paintEvent reads the paragraph again.
    m_griff = Griff::Keiner;
    m_tab = -1;
    update();
}
