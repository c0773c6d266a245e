/*
 * Shows a fixed grid of picture tiles and keeps at most one of them selected. The constructor
 * reads the pictures once, and a null image from then on marks a tile as unavailable. Mouse and
 * keyboard both end in Choose, which changes the selection, scrolls to it, repaints and emits
 * TileChosen. TileRect is the shared geometry for painting, hit testing and scrolling.
 */
#include "designer/KachelVorlagenView.h"

#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "shell/Session.h"

#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

KachelVorlagenView::KachelVorlagenView(const QString& folder, int chosen, QWidget* parent)
    : QWidget(parent)
    , m_folder(folder)
{
    for (int i = 0; i < Count; ++i) {
        QImageReader reader(TilePath(i));
        // The format is detected from the file's bytes, as the suffix HGR names no usual image
        // format. A failed read leaves a null image.
        reader.setDecideFormatFromContent(true);
        m_tiles[i] = reader.read();
    }
    // The range is tested before Available, which indexes the array unchecked.
    m_selected = chosen >= 0 && chosen < Count && Available(chosen) ? chosen : -1;
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QString KachelVorlagenView::ProgramTileFolder()
{
    return paths::Resolve(Session::Current().ProgramFolder() + QStringLiteral("/GRAFIK"));
}

// The index counts from 0, the file names from 01: index 0 gives MUSTER01.HGR, index 39
// MUSTER40.HGR.
QString KachelVorlagenView::TilePath(const QString& folder, int index)
{
    return paths::Resolve(
        QDir(folder).filePath(QStringLiteral("MUSTER%1.HGR").arg(index + 1, 2, 10, QChar(u'0'))));
}

// Index 5 lies in column 1, row 1, so its tile starts at (67, 67); the offset of 2 leaves room for
// the selection frame.
QRect KachelVorlagenView::TileRect(int index) const
{
    return {(index % Columns) * Cell + 2, (index / Columns) * Cell + 2, Side, Side};
}

QSize KachelVorlagenView::sizeHint() const
{
    // 4 columns and 10 rows give 263 x 653. The division drops a remainder, so Count must stay a
    // multiple of Columns.
    return {Columns * Cell + 3, (Count / Columns) * Cell + 3};
}

void KachelVorlagenView::ShowTile(int index)
{
    // After the layout has given the gallery its size.
    QTimer::singleShot(0, this, [this, index] { ScrollTo(index); });
}

void KachelVorlagenView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_selected >= 0)
        ShowTile(m_selected);
}

void KachelVorlagenView::ScrollTo(int index)
{
    // The search climbs because a scroll area's content sits in its viewport, not directly in the
    // area. Without a scroll area nothing happens.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            const QRect r = TileRect(index);
            // Margins of 34 around the centre bring the whole 64-pixel tile into view, with its
            // frame.
            scroll->ensureVisible(r.center().x(), r.center().y(), Side / 2 + 2, Side / 2 + 2);
            return;
        }
    }
}

void KachelVorlagenView::Choose(int index)
{
    if (index < 0 || index >= Count || !Available(index)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Choosing the selected tile again clears the selection, and -1 is emitted.
    m_selected = index == m_selected ? -1 : index;
    if (m_selected >= 0)
        ShowTile(m_selected);
    update();
    emit TileChosen(m_selected);
}

void KachelVorlagenView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    for (int i = 0; i < Count; ++i) {
        const QRect r = TileRect(i);
        // Widened by 2 because the frames reach beyond the tile.
        if (!r.adjusted(-2, -2, 2, 2).intersects(event->rect()))
            continue;
        if (Available(i))
            painter.drawImage(r, m_tiles[i]);
        else
            painter.fillRect(r, colors.color(QPalette::Dark));
        // The right and bottom of this rectangle fall on the tile's last pixels, so the edge lines
        // must be drawn after the picture.
        const QRect edge = r.adjusted(-1, -1, 0, 0);
        if (i == m_selected) {
            painter.setPen(Qt::black);
            painter.drawRect(edge.adjusted(-1, -1, 1, 1));
            painter.setPen(Qt::white);
            painter.drawRect(edge);
            if (hasFocus()) {
                painter.setPen(QPen(colors.color(QPalette::Highlight), 2));
                painter.drawRect(edge.adjusted(-2, -2, 2, 2));
            }
        } else {
            painter.setPen(colors.color(QPalette::Dark));
            painter.drawLine(edge.topLeft(), edge.topRight());
            painter.drawLine(edge.topLeft(), edge.bottomLeft());
            painter.setPen(colors.color(QPalette::Light));
            painter.drawLine(edge.bottomLeft(), edge.bottomRight());
            painter.drawLine(edge.topRight(), edge.bottomRight());
        }
    }
}

void KachelVorlagenView::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    for (int i = 0; i < Count; ++i) {
        if (event->button() == Qt::LeftButton &&
            TileRect(i).contains(event->position().toPoint())) {
            Choose(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void KachelVorlagenView::keyPressEvent(QKeyEvent* event)
{
    // With nothing selected s is -1: Right then leads to 0, Down to 3 and Page Down to 7, while
    // Left, Up and Page Up stay put.
    const int s = m_selected;
    int target = s;
    switch (event->key()) {
    case Qt::Key_PageUp:
        target = s - 8 >= 0 ? s - 8 : s;
        break;
    case Qt::Key_PageDown:
        target = s + 8 < Count ? s + 8 : s;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = Count - 1;
        break;
    case Qt::Key_Left:
        target = s - 1 >= 0 ? s - 1 : s;
        break;
    case Qt::Key_Up:
        target = s - 4 >= 0 ? s - 4 : s;
        break;
    case Qt::Key_Right:
        target = s + 1 < Count ? s + 1 : s;
        break;
    case Qt::Key_Down:
        target = s + 4 < Count ? s + 4 : s;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted even when the selection cannot move, so the key does not go on to a parent widget.
    event->accept();
    // Passing the unchanged index to Choose would clear the selection, for instance on Home at
    // tile 0.
    if (target != s)
        Choose(target);
}
