#include "wordprocessing/editor/TextEditor.h"

#include "wordprocessing/document/AbsatzHinterDemCursor.h"
#include "wordprocessing/document/KopierterAbsatz.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/editor/SeitenMass.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kGap = 24.0; // grey space around and between the pages, in layout pixels

// The header or footer with page numbers filled in for page `page` (from 1).
std::unique_ptr<QTextDocument> WithPageNumbers(const QTextDocument& source, int page)
{
    std::unique_ptr<QTextDocument> copy(source.clone());
    std::vector<QTextFragment> fields;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (feld::ArtVon(it.fragment().charFormat()) == FeldArt::Seitenzahl)
                fields.push_back(it.fragment());
    // From the end, so that the positions before stay valid.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        QTextCursor cursor(copy.get());
        cursor.setPosition(it->position());
        cursor.setPosition(it->position() + it->length(), QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(page), it->charFormat());
    }
    return copy;
}

bool HasPageNumbers(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (feld::ArtVon(it.fragment().charFormat()) == FeldArt::Seitenzahl)
                return true;
    return false;
}

} // namespace

namespace {

void CollectTables(QTextFrame* frame, std::vector<QTextTable*>& tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child); table)
            tables.push_back(table);
        CollectTables(child, tables);
    }
}

// The left and top edge of a cell: its first block less the padding around the text.
QPointF CellCorner(const QTextDocument& document, const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    const QRectF block = document.documentLayout()->blockBoundingRect(
        document.findBlock(cell.firstCursorPosition().position()));
    const double padding = table.format().cellPadding() + table.format().border();
    return block.topLeft() - QPointF(padding, padding);
}

// Tables that draw no borders get their cell edges shown while they are edited.
void DrawGridLines(QPainter& painter, const QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    CollectTables(document.rootFrame(), tables);
    painter.save();
    painter.setPen(QPen(QColor(150, 160, 180), 0, Qt::DotLine));
    for (const QTextTable* table : tables) {
        if (table->format().border() > 0 &&
            table->format().borderStyle() != QTextFrameFormat::BorderStyle_None)
            continue;
        const QRectF outline =
            document.documentLayout()->frameBoundingRect(const_cast<QTextTable*>(table));
        painter.drawRect(outline);
        for (int column = 1; column < table->columns(); ++column) {
            const double x = CellCorner(document, *table, 0, column).x();
            painter.drawLine(QPointF(x, outline.top()), QPointF(x, outline.bottom()));
        }
        for (int row = 1; row < table->rows(); ++row) {
            const double y = CellCorner(document, *table, row, 0).y();
            painter.drawLine(QPointF(outline.left(), y), QPointF(outline.right(), y));
        }
    }
    painter.restore();
}

} // namespace

TextEditor::TextEditor(TextDokument& dokument, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_dokument(dokument)
    , m_cursor(&dokument.Text())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFrameShape(QFrame::NoFrame);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    ApplyPage();
    connect(&m_dokument, &TextDokument::PageChanged, this, &TextEditor::ApplyPage);
    // A change within one block that leaves its lines where they were leaves the pages as they
    // were: typing into a cell of a large table does not walk all of its rows again.
    QTextDocument& body = m_dokument.Text();
    m_bodyBlocks = body.blockCount();
    connect(&body, &QTextDocument::contentsChange, this,
            [this](int from, int removed, int added) { BodyChanging(from, removed, added); });
    connect(&body, &QTextDocument::contentsChanged, this, [this] {
        BodyChanged();
        UpdateScrollBars();
        viewport()->update();
    });
    // Headers and footers have no say in where the body's pages break.
    for (QTextDocument* document :
         {&m_dokument.KopfFuss(KopfFussArt::Kopf), &m_dokument.KopfFuss(KopfFussArt::ErsteKopf),
          &m_dokument.KopfFuss(KopfFussArt::Fuss), &m_dokument.KopfFuss(KopfFussArt::ErsteFuss)}) {
        connect(document, &QTextDocument::contentsChanged, this, [this, document] {
            std::erase_if(m_numbered,
                          [&](const NumberedCopy& kept) { return kept.source == document; });
            UpdateScrollBars();
            viewport()->update();
        });
    }
    // The pages follow every new layout of the body, also one that no edit caused (a font or
    // a picture that arrived later).
    QAbstractTextDocumentLayout* layout = body.documentLayout();
    connect(layout, &QAbstractTextDocumentLayout::update, this, [this] {
        if (m_changing.block < 0)
            ForgetPages();
    });
    connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { ForgetPages(); });
}

TextEditor::~TextEditor() = default;

QTextDocument& TextEditor::Aktiv() const
{
    return m_art == 0 ? m_dokument.Text() : m_dokument.KopfFuss(KopfFussArt(m_art));
}

void TextEditor::ApplyPage()
{
    const TextSeite& seite = m_dokument.SeitenMasse();
    // Laying the page out is no change of the text.
    m_dokument.KeepUnchanged([&] {
        const double width = seitenmass::Pixel(seite.breite);
        QTextDocument& text = m_dokument.Text();
        // The body is laid out as one long sheet; the page layout breaks it into pages itself
        // (Seitenumbruch), and the normal view shows the sheet as it is.
        text.setPageSize(QSizeF(width, -1));
        QTextFrameFormat root = text.rootFrame()->frameFormat();
        root.setLeftMargin(seitenmass::Pixel(seite.links));
        root.setRightMargin(seitenmass::Pixel(seite.rechts));
        root.setTopMargin(m_seitenlayout ? 0 : 2 * kGap);
        root.setBottomMargin(m_seitenlayout ? 0 : kGap);
        // Setting the same margins again would still leave a step to undo.
        if (root != text.rootFrame()->frameFormat())
            text.rootFrame()->setFrameFormat(root);
        for (KopfFussArt art : {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss,
                                KopfFussArt::ErsteFuss}) {
            QTextDocument& document = m_dokument.KopfFuss(art);
            if (document.documentMargin() != 0)
                document.setDocumentMargin(0);
            document.setTextWidth(seitenmass::Pixel(seite.TextBreite()));
        }
    });
    ForgetPages();
    m_numbered.clear();
    if (m_art != 0 && !seite.Hat(KopfFussArt(m_art)))
        EditKopfFuss(0);
    UpdateScrollBars();
    FitZoom();
    viewport()->update();
}

QSizeF TextEditor::PaperSize() const
{
    const TextSeite& seite = m_dokument.SeitenMasse();
    return {seitenmass::Pixel(seite.breite), seitenmass::Pixel(seite.hoehe)};
}

QRectF TextEditor::TextArea() const
{
    const TextSeite& seite = m_dokument.SeitenMasse();
    return QRectF(seitenmass::Pixel(seite.links), seitenmass::Pixel(seite.oben),
                  seitenmass::Pixel(seite.TextBreite()), seitenmass::Pixel(seite.TextHoehe()));
}

QSizeF TextEditor::SheetSize() const
{
    if (m_seitenlayout)
        return PaperSize();
    // The normal view shows the text on one sheet as long as the text.
    const double height = m_dokument.Text().documentLayout()->documentSize().height() - kGap;
    return {PaperSize().width(), std::max(height, 200.0)};
}

double TextEditor::PageStep() const
{
    return SheetSize().height() + kGap;
}

void TextEditor::SetSeitenlayout(bool on)
{
    if (on == m_seitenlayout)
        return;
    if (!on)
        EditKopfFuss(0);
    m_seitenlayout = on;
    ApplyPage();
    Moved(true);
}

const std::vector<seitenumbruch::Seitenanfang>& TextEditor::Seiten() const
{
    if (m_seiten.empty())
        m_seiten = m_seitenlayout
                       ? seitenumbruch::SeitenAnfaenge(m_dokument.Text(), TextArea().height())
                       : std::vector<seitenumbruch::Seitenanfang>{{}};
    return m_seiten;
}

const QTextDocument& TextEditor::Numbered(const QTextDocument& source, int page) const
{
    const auto kept = [&](int at) {
        return std::find_if(m_numbered.begin(), m_numbered.end(), [&](const NumberedCopy& entry) {
            return entry.source == &source && entry.page == at;
        });
    };
    auto known = kept(0);
    if (known == m_numbered.end()) {
        m_numbered.push_back({&source, 0, HasPageNumbers(source), nullptr});
        known = m_numbered.end() - 1;
    }
    if (!known->numbers)
        return source;
    auto numbered = kept(page);
    if (numbered == m_numbered.end()) {
        // A few pages are in view at a time; the copies for others go.
        constexpr size_t kKept = 8;
        if (m_numbered.size() >= kKept)
            std::erase_if(m_numbered, [](const NumberedCopy& entry) { return entry.page != 0; });
        m_numbered.push_back({&source, page, true, WithPageNumbers(source, page)});
        numbered = m_numbered.end() - 1;
    }
    return *numbered->text;
}

void TextEditor::ForgetPages()
{
    m_seiten.clear();
    m_blockTops.clear();
}

TextEditor::BlockPlace TextEditor::PlaceOf(int number) const
{
    const QTextDocument& body = m_dokument.Text();
    const QTextBlock block = body.findBlockByNumber(number);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!layout || layout->lineCount() == 0)
        return {};
    // The width of the lines, not of the text on them: that tells whether the column moved.
    const QRectF bounds = body.documentLayout()->blockBoundingRect(block);
    return {number,
            bounds.top(),
            bounds.left(),
            bounds.height(),
            layout->lineAt(0).width(),
            layout->lineCount(),
            body.documentLayout()->documentSize(),
            body.blockCount()};
}

void TextEditor::BodyChanging(int from, int removed, int added)
{
    // The text has changed already; its layout not yet. Only text typed or taken away counts:
    // a change of formats alone may ask for a new page without moving a line.
    const QTextBlock block = m_dokument.Text().findBlock(from);
    m_changing = {};
    if (removed != added && block.isValid() && m_dokument.Text().blockCount() == m_bodyBlocks &&
        from + added < block.position() + block.length() &&
        block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto)
        m_changing = PlaceOf(block.blockNumber());
}

void TextEditor::BodyChanged()
{
    if (m_changing.block < 0 || PlaceOf(m_changing.block) != m_changing)
        ForgetPages();
    m_changing = {};
    m_bodyBlocks = m_dokument.Text().blockCount();
}

int TextEditor::PageCount() const
{
    return int(Seiten().size());
}

int TextEditor::PageOfBody(double y) const
{
    const auto& seiten = Seiten();
    const auto after = std::upper_bound(seiten.begin(), seiten.end(), y + 0.01,
                                        [](double at, const auto& seite) { return at < seite.y; });
    return std::max(0, int(after - seiten.begin()) - 1);
}

double TextEditor::BodyHeightOn(int page) const
{
    const auto& seiten = Seiten();
    if (!m_seitenlayout)
        return SheetSize().height();
    if (page + 1 < int(seiten.size()))
        return seiten[size_t(page) + 1].y - seiten[size_t(page)].y;
    return PaperSize().height() - TextArea().top();
}

double TextEditor::OffsetX() const
{
    const double visible = viewport()->width() / Scale();
    return std::max(kGap, (visible - PaperSize().width()) / 2);
}

double TextEditor::PaperLeftInWidget() const
{
    return OffsetX() * Scale() - horizontalScrollBar()->value() + viewport()->x();
}

QPointF TextEditor::ToLayout(const QPoint& widget) const
{
    return {(widget.x() + horizontalScrollBar()->value()) / Scale() - OffsetX(),
            (widget.y() + verticalScrollBar()->value()) / Scale()};
}

int TextEditor::PageAt(double y) const
{
    return std::clamp(int(std::floor(y / PageStep())), 0, PageCount() - 1);
}

QPointF TextEditor::Origin(int art, int page) const
{
    const TextSeite& seite = m_dokument.SeitenMasse();
    const double top = page * PageStep() + kGap;
    if (art == 0) {
        if (!m_seitenlayout)
            return {0, 0};
        const auto& seiten = Seiten();
        const double start = seiten[size_t(std::clamp(page, 0, int(seiten.size()) - 1))].y;
        return {0, top + TextArea().top() - start};
    }
    const double left = seitenmass::Pixel(seite.links);
    if (art == int(KopfFussArt::Kopf) || art == int(KopfFussArt::ErsteKopf))
        return {left, top + seitenmass::Pixel(seite.kopfAbstand)};
    const double height = m_dokument.KopfFuss(KopfFussArt(art)).size().height();
    return {left, top + seitenmass::Pixel(seite.hoehe - seite.fussAbstand) - height};
}

int TextEditor::AreaAt(const QPointF& point, int page) const
{
    if (!m_seitenlayout)
        return 0;
    const double top = page * PageStep() + kGap;
    const double middle = top + PaperSize().height() / 2;
    const TextSeite& seite = m_dokument.SeitenMasse();
    const bool first = page == 0 && seite.ErsteSeiteAnders();
    if (point.y() < top + TextArea().top())
        return int(first ? KopfFussArt::ErsteKopf : KopfFussArt::Kopf);
    if (point.y() > top + TextArea().bottom() && point.y() > middle)
        return int(first ? KopfFussArt::ErsteFuss : KopfFussArt::Fuss);
    return 0;
}

int TextEditor::HitTest(const QPointF& point, int art, int page) const
{
    const QTextDocument& document =
        art == 0 ? m_dokument.Text() : m_dokument.KopfFuss(KopfFussArt(art));
    QPointF local = point - Origin(art, page);
    if (art == 0 && m_seitenlayout) {
        // Below the last line of a page is still that page, not the row that begins the next.
        const double start = Seiten()[size_t(page)].y;
        local.setY(std::clamp(local.y(), start, start + BodyHeightOn(page) - 1));
    }
    const int hit = document.documentLayout()->hitTest(local, Qt::FuzzyHit);
    return hit < 0 ? document.characterCount() - 1 : hit;
}

void TextEditor::SetTextCursor(const QTextCursor& cursor)
{
    if (cursor.document() != &Aktiv())
        return;
    m_cursor = cursor;
    Moved(true);
}

void TextEditor::EditKopfFuss(int art)
{
    if (art == m_art)
        return;
    if (art != 0 && !m_dokument.SeitenMasse().Hat(KopfFussArt(art)))
        m_dokument.SetVorhanden(m_dokument.Vorhanden() | art);
    if (art != 0) {
        // Editing the first-page kinds happens on the first page; the others where the caret is.
        const int page = CurrentPage() - 1;
        const bool firstKind =
            art == int(KopfFussArt::ErsteKopf) || art == int(KopfFussArt::ErsteFuss);
        m_page = firstKind
                     ? 0
                     : (page == 0 && PageCount() > 1 && m_dokument.SeitenMasse().ErsteSeiteAnders()
                            ? 1
                            : page);
        if (m_art == 0)
            m_textCursor = m_cursor;
        m_art = art;
        m_cursor = QTextCursor(&Aktiv());
        m_cursor.movePosition(QTextCursor::End);
    } else {
        m_art = 0;
        m_cursor = m_textCursor.document() == &m_dokument.Text() ? std::exchange(m_textCursor, {})
                                                                 : QTextCursor(&m_dokument.Text());
    }
    emit KopfFussChanged(m_art);
    Moved(true);
}

void TextEditor::SetZoom(int percent)
{
    // A zoom chosen keeps the point in the middle of the window where it is.
    ZoomAround(percent, viewport()->rect().center());
}

void TextEditor::ZoomAround(int percent, const QPoint& fixed)
{
    percent = std::clamp(percent, MinZoom, MaxZoom);
    if (percent == m_zoom)
        return;
    const QPointF point = ToLayout(fixed);
    m_zoom = percent;
    UpdateScrollBars();
    verticalScrollBar()->setValue(int(point.y() * Scale()) - fixed.y());
    viewport()->update();
    emit ZoomChanged(m_zoom);
}

void TextEditor::SetModus(ZoomModus modus)
{
    m_modus = modus;
    FitZoom();
}

void TextEditor::FitZoom()
{
    if (m_modus == ZoomModus::Frei || viewport()->width() <= 0)
        return;
    const QSizeF paper = PaperSize() + QSizeF(2 * kGap, 2 * kGap);
    const double width = viewport()->width() / paper.width();
    const double height = viewport()->height() / paper.height();
    const double factor = m_modus == ZoomModus::Breite ? width : std::min(width, height);
    // The zoom follows the window's size, so the line at the top stays at the top: the middle
    // has moved with the resize, and a window getting its first size would otherwise open far
    // down the page.
    ZoomAround(int(factor * 100), QPoint(0, 0));
}

void TextEditor::UpdateScrollBars()
{
    const double width = (PaperSize().width() + 2 * kGap) * Scale();
    const double height = (PageCount() * PageStep() + kGap) * Scale();
    horizontalScrollBar()->setRange(0, std::max(0, int(width) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, int(height) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void TextEditor::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    FitZoom();
}

void TextEditor::scrollContentsBy(int, int)
{
    viewport()->update();
    emit CursorMoved(); // the ruler follows the paper
}

void TextEditor::PaintPage(QPainter& painter, int page, bool editing) const
{
    const QSizeF paper = SheetSize();
    const double top = page * PageStep() + kGap;
    const TextSeite& seite = m_dokument.SeitenMasse();
    painter.save();
    const QRectF sheet(QPointF(0, 0), paper);
    painter.setClipRect(sheet, Qt::IntersectClip);

    // `shown` is the part of the paper the text may draw into: only its lines there are drawn.
    const auto draw = [&](const QTextDocument& document, QPointF origin, bool active, bool dim,
                          const QRectF& shown) {
        painter.save();
        painter.translate(origin - QPointF(0, top));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        bool ownCaret = false;
        context.clip = shown.translated(-origin.x(), top - origin.y());
        // Only what the paint asks for is laid out for drawing: a blinking caret does not
        // draw all the rows of a large table on the page again.
        if (painter.hasClipping())
            context.clip = context.clip.intersected(painter.clipBoundingRect());
        if (active && editing) {
            const bool caret = m_caretShown && hasFocus() && !m_cursor.hasSelection();
            // The text's own layout draws the caret where it lays the line out; a line it lays
            // elsewhere than it is shown gets its caret drawn here, after the text.
            ownCaret = caret && CaretMovedFromLayout();
            context.cursorPosition = caret && !ownCaret ? m_cursor.position() : -1;
            if (m_cursor.hasSelection()) {
                QAbstractTextDocumentLayout::Selection selection;
                selection.cursor = m_cursor;
                selection.format.setBackground(palette().highlight());
                selection.format.setForeground(palette().highlightedText());
                context.selections.append(selection);
            }
        }
        if (dim)
            painter.setOpacity(0.45);
        document.documentLayout()->draw(&painter, context);
        if (ownCaret)
            painter.fillRect(CaretInText(), context.palette.color(QPalette::Text));
        if (editing && m_gridLines)
            DrawGridLines(painter, document);
        painter.restore();
    };

    // Headers and footers, with the page number filled in.
    const bool first = page == 0 && seite.ErsteSeiteAnders();
    for (KopfFussArt art : {first ? KopfFussArt::ErsteKopf : KopfFussArt::Kopf,
                            first ? KopfFussArt::ErsteFuss : KopfFussArt::Fuss}) {
        if (!seite.Hat(art) || !m_seitenlayout)
            continue;
        QTextDocument& document = m_dokument.KopfFuss(art);
        const bool active = m_art == int(art) && page == m_page;
        const QPointF origin = Origin(int(art), page);
        if (editing && m_art != 0) {
            // The frame of the header or footer area while headers and footers are edited.
            const double y = origin.y() - top;
            QRectF area(seitenmass::Pixel(seite.links) - 4, y - 4,
                        seitenmass::Pixel(seite.TextBreite()) + 8, document.size().height() + 8);
            painter.save();
            painter.setPen(QPen(QColor(120, 140, 190), 0, Qt::DashLine));
            painter.drawRect(area);
            painter.restore();
        }
        draw(active ? document : Numbered(document, page + 1), origin, active,
             editing && m_art == 0, sheet);
    }

    // The body: only its lines on this page; lines that touch the page's edges belong to the
    // page before or after. A table's border is drawn where it meets the edge: the row that
    // begins a page opens with its border (half of it above the page's start, and nothing of
    // the row above), and where rows part, the border they share also closes the page before.
    // A row taller than a page is closed at the foot and opened at the top of the next.
    painter.save();
    const double bodyTop = m_seitenlayout ? TextArea().top() : 0;
    const QRectF band(0, bodyTop, paper.width(), BodyHeightOn(page));
    const auto& seiten = Seiten();
    const seitenumbruch::Seitenanfang& anfang =
        seiten[size_t(std::clamp(page, 0, PageCount() - 1))];
    const seitenumbruch::Seitenanfang* naechste =
        page + 1 < int(seiten.size()) ? &seiten[size_t(page) + 1] : nullptr;
    const double above = anfang.inZeile ? 0 : anfang.rand / 2;
    // Where the next page begins between rows or inside one, the rule closing this page is
    // drawn here, inside the page: nothing of the next row shows below it.
    const bool closes =
        naechste && naechste->rand > 0 && (naechste->inZeile || naechste->zwischenZeilen);
    painter.save();
    painter.setClipRect(band.adjusted(0, -above, 0, 0), Qt::IntersectClip);
    draw(m_dokument.Text(), Origin(0, page), m_art == 0, editing && m_art != 0,
         band.adjusted(0, 0.5, 0, -0.5));
    painter.restore();
    // At least one pixel of the device, so that a reduced view shows the rule too.
    const double scale = std::max(std::abs(painter.transform().m22()), 0.01);
    const auto thickness = [&](const seitenumbruch::Seitenanfang& at) {
        return std::max(at.rand, 1.0 / scale);
    };
    const auto rule = [&](const seitenumbruch::Seitenanfang& at, double y) {
        painter.fillRect(
            QRectF(at.links - at.rand / 2, y, at.rechts - at.links + at.rand, thickness(at)),
            at.farbe);
    };
    if (m_seitenlayout && page > 0 && anfang.inZeile)
        rule(anfang, band.top());
    if (m_seitenlayout && closes)
        rule(*naechste, band.bottom() - thickness(*naechste));
    painter.restore();

    if (editing && m_seitenlayout) {
        // Corner marks of the text area, as on a sheet laid out for typing.
        const QRectF area = TextArea();
        painter.setPen(QPen(QColor(180, 180, 180), 0));
        constexpr double mark = 12;
        for (const QPointF corner :
             {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
            const double dx = corner.x() == area.left() ? -mark : mark;
            const double dy = corner.y() == area.top() ? -mark : mark;
            painter.drawLine(corner, corner + QPointF(dx, 0));
            painter.drawLine(corner, corner + QPointF(0, dy));
        }
    }
    painter.restore();
}

void TextEditor::SetGridLines(bool shown)
{
    m_gridLines = shown;
    viewport()->update();
}

void TextEditor::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.fillRect(event->rect(), QColor(0xc8, 0xcb, 0xd0));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.scale(Scale(), Scale());
    painter.translate(OffsetX(), 0);
    const QRectF exposed = painter.transform().inverted().mapRect(QRectF(event->rect()));
    const QSizeF paper = SheetSize();
    for (int page = PageAt(exposed.top()); page <= PageAt(exposed.bottom()); ++page) {
        const QRectF sheet(QPointF(0, page * PageStep() + kGap), paper);
        painter.fillRect(sheet.translated(3 / Scale(), 3 / Scale()), QColor(0, 0, 0, 60));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.translate(sheet.topLeft());
        PaintPage(painter, page, true);
        painter.restore();
    }
}

namespace {

// The outermost table that holds the neighbouring block and not the block itself.
QTextTable* TableBeside(const QTextBlock& block, const QTextBlock& neighbour)
{
    if (!neighbour.isValid())
        return nullptr;
    QTextTable* table = QTextCursor(neighbour).currentTable();
    QTextTable* own = QTextCursor(block).currentTable();
    if (!table || table == own)
        return nullptr;
    while (auto* outer = qobject_cast<QTextTable*>(table->parentFrame())) {
        if (outer == own)
            break;
        table = outer;
    }
    return table;
}

// The table that ends right before the block.
QTextTable* TableEndingBefore(const QTextBlock& block)
{
    return TableBeside(block, block.previous());
}

// The table that begins right after the block.
QTextTable* TableStartingAfter(const QTextBlock& block)
{
    QTextTable* table = TableBeside(block, block.next());
    return table && table->cellAt(0, 0).firstPosition() == block.next().position() ? table
                                                                                   : nullptr;
}

// The cell of the row that stands over or under x.
QTextTableCell CellAt(const QTextDocument& document, const QTextTable& table, int row, double x)
{
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    QTextTableCell target = table.cellAt(row, 0);
    for (int column = 1; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QRectF first = layout->blockBoundingRect(document.findBlock(cell.firstPosition()));
        if (first.left() - table.format().cellPadding() <= x)
            target = cell;
    }
    return target;
}

} // namespace

QPointF TextEditor::BlockOrigin(const QTextBlock& block) const
{
    // Asking for the block's place lays it out: a header or footer not yet shown has no lines.
    QAbstractTextDocumentLayout* layout = Aktiv().documentLayout();
    const QRectF bounds = layout->blockBoundingRect(block);
    // An empty line right after a table is laid out beside the table's last row: it is the line
    // below the table, at the left of the text, where typing puts its first character.
    if (block.length() > 1)
        return bounds.topLeft();
    QTextTable* table = TableEndingBefore(block);
    if (!table)
        return bounds.topLeft();
    const QRectF frame = layout->frameBoundingRect(table);
    if (bounds.top() >= frame.bottom() - 0.5)
        return bounds.topLeft();
    double left = frame.left();
    if (QTextFrame* parent = table->parentFrame(); parent && !qobject_cast<QTextTable*>(parent)) {
        const QTextFrameFormat format = parent->frameFormat();
        left = layout->frameBoundingRect(parent).left() + format.leftMargin() + format.border() +
               format.padding() + block.blockFormat().leftMargin();
    }
    return {left, frame.bottom()};
}

double TextEditor::CaretX() const
{
    const QTextBlock block = m_cursor.block();
    const QPointF origin = BlockOrigin(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return origin.x();
    const int relative = m_cursor.position() - block.position();
    QTextLine line = layout->lineForTextPosition(relative);
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    return origin.x() + line.cursorToX(relative);
}

QRectF TextEditor::CaretInText(int position) const
{
    if (position < 0)
        position = m_cursor.position();
    const QTextBlock block =
        position == m_cursor.position() ? m_cursor.block() : Aktiv().findBlock(position);
    const QPointF bounds = BlockOrigin(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return {};
    const int relative = position - block.position();
    QTextLine line = layout->lineForTextPosition(relative);
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    return QRectF(bounds.x() + line.cursorToX(relative), bounds.y() + line.y(), 1, line.height());
}

bool TextEditor::CaretMovedFromLayout() const
{
    const QTextBlock block = m_cursor.block();
    return BlockOrigin(block) != Aktiv().documentLayout()->blockBoundingRect(block).topLeft();
}

QRectF TextEditor::CaretRect(int position) const
{
    const QRectF caret = CaretInText(position);
    if (caret.isNull())
        return {};
    const int page = m_art == 0 ? PageOfBody(caret.top()) : m_page;
    return caret.translated(Origin(m_art, page));
}

bool TextEditor::focusNextPrevChild(bool)
{
    return false;
}

QRectF TextEditor::CaretInViewport(int position) const
{
    const QRectF caret = CaretRect(position);
    if (caret.isNull())
        return {};
    return QRectF((caret.x() + OffsetX()) * Scale() - horizontalScrollBar()->value(),
                  caret.y() * Scale() - verticalScrollBar()->value(), 1, caret.height() * Scale());
}

QRect TextEditor::SelectionOnScreen() const
{
    const QRectF caret = CaretInViewport();
    if (caret.isNull())
        return {};
    QRectF shown = caret;
    if (m_cursor.hasSelection()) {
        const QRectF anchor = CaretInViewport(m_cursor.anchor());
        if (!anchor.isNull())
            shown = shown.united(anchor);
        // A selection over several lines takes their whole width.
        if (anchor.isNull() || anchor.top() != caret.top()) {
            shown.setLeft(0);
            shown.setRight(viewport()->width());
        }
    }
    const QRect inView = shown.toAlignedRect().intersected(viewport()->rect());
    return inView.isEmpty() ? QRect() : inView.translated(viewport()->mapToGlobal(QPoint(0, 0)));
}

QVariant TextEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QRectF caret = query == Qt::ImCursorRectangle ? CaretInViewport() : QRectF();
    if (caret.isNull())
        return QAbstractScrollArea::inputMethodQuery(query);
    return caret.translated(viewport()->pos()).toRect();
}

void TextEditor::EnsureCaretVisible()
{
    const QRectF caret = CaretRect();
    if (caret.isNull())
        return;
    const QRectF screen((caret.x() + OffsetX()) * Scale(), caret.y() * Scale(), 2,
                        caret.height() * Scale());
    QScrollBar* v = verticalScrollBar();
    // The text's start shows with the top of its page.
    if (m_art == 0 && m_cursor.atStart())
        v->setValue(0);
    else if (screen.top() < v->value())
        v->setValue(int(screen.top()) - 10);
    else if (screen.bottom() > v->value() + viewport()->height())
        v->setValue(int(screen.bottom()) - viewport()->height() + 10);
    QScrollBar* h = horizontalScrollBar();
    if (screen.left() < h->value())
        h->setValue(int(screen.left()) - 20);
    else if (screen.right() > h->value() + viewport()->width())
        h->setValue(int(screen.right()) - viewport()->width() + 20);
}

int TextEditor::CurrentPage() const
{
    if (m_art != 0)
        return m_page + 1;
    return PageAt(CaretRect().center().y()) + 1;
}

int TextEditor::CurrentLine() const
{
    const QTextBlock caretBlock = m_cursor.block();
    if (!caretBlock.layout())
        return 1;
    // Only the body counts its lines from the top of the page, and so needs their places.
    const bool body = m_art == 0;
    const double pageTop = body ? Seiten()[size_t(CurrentPage() - 1)].y : 0;
    if (body && int(m_blockTops.size()) != m_dokument.Text().blockCount()) {
        const QTextDocument& text = m_dokument.Text();
        m_blockTops.clear();
        m_blockTops.reserve(size_t(text.blockCount()));
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
            m_blockTops.push_back(text.documentLayout()->blockBoundingRect(block).top());
    }
    int line = 0;
    for (QTextBlock block = Aktiv().begin(); block.isValid(); block = block.next()) {
        const double top = body ? m_blockTops[size_t(block.blockNumber())] : 0;
        const QTextLayout* layout = block.layout();
        for (int n = 0; layout && n < layout->lineCount(); ++n) {
            const QTextLine l = layout->lineAt(n);
            if (body && top + l.y() < pageTop)
                continue;
            if (block == caretBlock &&
                m_cursor.position() - block.position() < l.textStart() + l.textLength() + 1)
                return line + 1;
            ++line;
        }
        if (block == caretBlock)
            break;
    }
    return std::max(1, line);
}

int TextEditor::CurrentColumn() const
{
    return m_cursor.positionInBlock();
}

void TextEditor::RestartCaret()
{
    m_caretShown = true;
    if (hasFocus())
        m_caretTimer.start(std::max(200, QApplication::cursorFlashTime() / 2), this);
}

void TextEditor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_caretTimer.timerId())
        return QAbstractScrollArea::timerEvent(event);
    m_caretShown = !m_caretShown;
    // Only the caret's place is drawn again.
    const QRectF caret = CaretInViewport();
    if (caret.isNull())
        return viewport()->update();
    // The caret is one layout pixel wide, wider when zoomed in.
    const int wide = int(std::ceil(Scale()));
    viewport()->update(caret.toAlignedRect().adjusted(-3, -3, 3 + wide, 3));
}

void TextEditor::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartCaret();
    viewport()->update();
}

void TextEditor::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_caretTimer.stop();
    viewport()->update();
}

void TextEditor::KeepFieldWhole(QTextCursor& cursor, bool forward) const
{
    QTextDocument* document = cursor.document();
    const auto inside = [&](int position) -> QTextCursor {
        const QTextCursor field = feld::FieldAt(document, position);
        if (!field.isNull() && field.selectionStart() < position && position < field.selectionEnd())
            return field;
        return {};
    };
    if (!cursor.hasSelection()) {
        const QTextCursor field = inside(cursor.position());
        if (!field.isNull())
            cursor.setPosition(forward ? field.selectionEnd() : field.selectionStart());
        return;
    }
    // A selection covers whole fields: both of its ends move outwards.
    int anchor = cursor.anchor();
    int position = cursor.position();
    const bool ahead = position > anchor;
    if (const QTextCursor field = inside(anchor); !field.isNull())
        anchor = ahead ? field.selectionStart() : field.selectionEnd();
    if (const QTextCursor field = inside(position); !field.isNull())
        position = ahead ? field.selectionEnd() : field.selectionStart();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
}

void TextEditor::Moved(bool forward)
{
    KeepFieldWhole(m_cursor, forward);
    RestartCaret();
    EnsureCaretVisible();
    viewport()->update();
    emit CursorMoved();
}

bool TextEditor::DeleteField(bool backward)
{
    if (m_cursor.hasSelection())
        return false;
    const int position = backward ? m_cursor.position() - 1 : m_cursor.position();
    if (position < 0)
        return false;
    QTextCursor field = feld::FieldAt(&Aktiv(), position);
    if (field.isNull())
        return false;
    field.removeSelectedText();
    m_cursor = field;
    return true;
}

void TextEditor::MovePage(bool down, QTextCursor::MoveMode mode)
{
    const QRectF caret = CaretRect();
    const double step = viewport()->height() / Scale() * (down ? 1 : -1);
    const QPointF target = caret.center() + QPointF(0, step);
    const int page = m_art == 0 ? PageAt(target.y()) : m_page;
    m_cursor.setPosition(HitTest(target, m_art, page), mode);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(step * Scale()));
}

void TextEditor::MoveVertically(bool down, QTextCursor::MoveMode mode)
{
    const bool kept = m_column.position == m_cursor.position() &&
                      m_column.revision == Aktiv().revision() && m_column.art == m_art;
    const double x = kept ? m_column.x : CaretX();
    if (!IntoTable(down, x, mode) &&
        m_cursor.movePosition(down ? QTextCursor::Down : QTextCursor::Up, mode)) {
        // The text's own move takes the line; the column is the one kept, also where the line
        // stands in another cell or outside the table.
        const QTextBlock block = m_cursor.block();
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(m_cursor.position() - block.position())
                   : QTextLine();
        if (line.isValid())
            m_cursor.setPosition(block.position() + line.xToCursor(x - BlockOrigin(block).x()),
                                 mode);
    }
    m_column = {x, m_cursor.position(), Aktiv().revision(), m_art};
}

// Up from the line below a table goes to the line above it: the last line of the cell of the
// table's last row that stands over the caret (the text's own move takes the first line of the
// last cell, which may lie pages higher in a tall row). Down from the line above a table goes to
// the first line of the cell of its first row under the caret (the text's own move always takes
// the first cell).
bool TextEditor::IntoTable(bool down, double x, QTextCursor::MoveMode mode)
{
    const QTextBlock block = m_cursor.block();
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return false;
    const QTextLine line = layout->lineForTextPosition(m_cursor.position() - block.position());
    const QTextTable* table = down ? TableStartingAfter(block) : TableEndingBefore(block);
    const int edge = down ? layout->lineCount() - 1 : 0;
    if (!line.isValid() || line.lineNumber() != edge || !table)
        return false;
    const QTextTableCell target = CellAt(Aktiv(), *table, down ? 0 : table->rows() - 1, x);
    const QTextBlock into =
        down ? target.firstCursorPosition().block() : target.lastCursorPosition().block();
    const QTextLayout* lines = into.layout();
    if (!lines || lines->lineCount() == 0)
        return false;
    const QTextLine to = lines->lineAt(down ? 0 : lines->lineCount() - 1);
    m_cursor.setPosition(into.position() + to.xToCursor(x - BlockOrigin(into).x()), mode);
    return true;
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    struct Move
    {
        QKeySequence::StandardKey key;
        QTextCursor::MoveOperation operation;
        QTextCursor::MoveMode mode;
    };
    static const Move moves[] = {
        {QKeySequence::MoveToNextChar, QTextCursor::NextCharacter, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToPreviousChar, QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToNextWord, QTextCursor::NextWord, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToPreviousWord, QTextCursor::PreviousWord, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToNextLine, QTextCursor::Down, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToPreviousLine, QTextCursor::Up, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToStartOfDocument, QTextCursor::Start, QTextCursor::MoveAnchor},
        {QKeySequence::MoveToEndOfDocument, QTextCursor::End, QTextCursor::MoveAnchor},
        {QKeySequence::SelectNextChar, QTextCursor::NextCharacter, QTextCursor::KeepAnchor},
        {QKeySequence::SelectPreviousChar, QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor},
        {QKeySequence::SelectNextWord, QTextCursor::NextWord, QTextCursor::KeepAnchor},
        {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord, QTextCursor::KeepAnchor},
        {QKeySequence::SelectNextLine, QTextCursor::Down, QTextCursor::KeepAnchor},
        {QKeySequence::SelectPreviousLine, QTextCursor::Up, QTextCursor::KeepAnchor},
        {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, QTextCursor::KeepAnchor},
        {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, QTextCursor::KeepAnchor},
        {QKeySequence::SelectStartOfDocument, QTextCursor::Start, QTextCursor::KeepAnchor},
        {QKeySequence::SelectEndOfDocument, QTextCursor::End, QTextCursor::KeepAnchor},
    };
    for (const Move& move : moves) {
        if (!event->matches(move.key))
            continue;
        const bool forward =
            move.operation == QTextCursor::NextCharacter ||
            move.operation == QTextCursor::NextWord || move.operation == QTextCursor::Down ||
            move.operation == QTextCursor::EndOfLine || move.operation == QTextCursor::End;
        if (move.mode == QTextCursor::MoveAnchor && m_cursor.hasSelection() &&
            (move.operation == QTextCursor::NextCharacter ||
             move.operation == QTextCursor::PreviousCharacter)) {
            // An arrow ends a selection at its side, as editors do.
            const int to = forward ? m_cursor.selectionEnd() : m_cursor.selectionStart();
            m_cursor.setPosition(to);
        } else if (move.operation == QTextCursor::Up || move.operation == QTextCursor::Down) {
            MoveVertically(move.operation == QTextCursor::Down, move.mode);
        } else {
            m_cursor.movePosition(move.operation, move.mode);
        }
        Moved(forward);
        return;
    }
    if (event->matches(QKeySequence::MoveToNextPage) ||
        event->matches(QKeySequence::SelectNextPage) ||
        event->matches(QKeySequence::MoveToPreviousPage) ||
        event->matches(QKeySequence::SelectPreviousPage)) {
        const bool down = event->matches(QKeySequence::MoveToNextPage) ||
                          event->matches(QKeySequence::SelectNextPage);
        const bool select = event->matches(QKeySequence::SelectNextPage) ||
                            event->matches(QKeySequence::SelectPreviousPage);
        MovePage(down, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        Moved(down);
        return;
    }
    if (event->matches(QKeySequence::SelectAll))
        return SelectAll();
    if (event->matches(QKeySequence::Copy))
        return Copy();
    if (event->matches(QKeySequence::Cut))
        return Cut();
    if (event->matches(QKeySequence::Paste))
        return Paste();
    if (event->matches(QKeySequence::Undo))
        return Undo();
    if (event->matches(QKeySequence::Redo) ||
        (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier))
        return Redo();
    if (event->matches(QKeySequence::DeleteStartOfWord) ||
        event->matches(QKeySequence::DeleteEndOfWord)) {
        const bool back = event->matches(QKeySequence::DeleteStartOfWord);
        if (!m_cursor.hasSelection())
            m_cursor.movePosition(back ? QTextCursor::PreviousWord : QTextCursor::NextWord,
                                  QTextCursor::KeepAnchor);
        KeepFieldWhole(m_cursor, !back);
        m_cursor.removeSelectedText();
        return Moved(!back);
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const bool back = event->key() == Qt::Key_Backspace;
        if (m_cursor.hasSelection()) {
            KeepFieldWhole(m_cursor, true);
            m_cursor.removeSelectedText();
        } else if (!DeleteField(back)) {
            back ? m_cursor.deletePreviousChar() : m_cursor.deleteChar();
        }
        return Moved(!back);
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & Qt::ControlModifier) {
            InsertPageBreak();
        } else if (event->modifiers() & Qt::ShiftModifier) {
            m_cursor.insertText(QString(QChar::LineSeparator));
        } else {
            m_cursor.insertBlock();
        }
        return Moved(true);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        if (event->modifiers() & Qt::ControlModifier) {
            // Tab is the text's: Ctrl+Tab and Ctrl+Shift+Tab lead on to the window's other
            // controls where no window list takes them.
            QAbstractScrollArea::focusNextPrevChild(!back);
            return;
        }
        if (QTextTable* table = m_cursor.currentTable()) {
            // Tab walks through the cells of a table.
            const QTextTableCell cell = table->cellAt(m_cursor);
            int index = cell.row() * table->columns() + cell.column();
            index += back ? -1 : 1;
            if (index >= table->rows() * table->columns())
                table->appendRows(1);
            if (index >= 0)
                m_cursor = table->cellAt(index / table->columns(), index % table->columns())
                               .firstCursorPosition();
            return Moved(true);
        }
        // Outside a table Shift+Tab has nothing to do, and it never leaves the text.
        if (!back)
            InsertText(QStringLiteral("\t"));
        return;
    }
    case Qt::Key_F6:
        // F6 and Shift+F6 lead on to the window's other controls (the format bar), also in the
        // program's window area, where Ctrl+Tab goes to the next window.
        QAbstractScrollArea::focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        return;
    case Qt::Key_Insert:
        if (event->modifiers() == Qt::NoModifier) {
            m_overwrite = !m_overwrite;
            return;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    // A letter with Alt, Ctrl or Meta that no menu took is no text (Alt+N is no "n").
    if (!typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Overwriting takes the character behind the caret, never a part of a field; one undo
        // takes back both.
        const bool replace = m_overwrite && !m_cursor.hasSelection() && !m_cursor.atBlockEnd() &&
                             feld::FieldAt(&Aktiv(), m_cursor.position()).isNull();
        if (replace) {
            m_cursor.beginEditBlock();
            m_cursor.deleteChar();
        }
        InsertText(typed);
        if (replace)
            m_cursor.endEditBlock();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        InsertText(event->commitString());
    event->accept();
}

void TextEditor::InsertText(const QString& text)
{
    KeepFieldWhole(m_cursor, true);
    // Typing next to a field does not extend it.
    QTextCharFormat format = m_cursor.charFormat();
    if (feld::ArtVon(format) != FeldArt::Keins) {
        format.clearProperty(feld::Art);
        format.clearProperty(feld::Ziel);
        format.clearProperty(feld::Nummer);
        if (format.isAnchor()) {
            format.setAnchor(false);
            format.clearProperty(QTextFormat::AnchorHref);
            format.clearForeground();
            format.setFontUnderline(false);
        }
        m_cursor.insertText(text, format);
    } else {
        m_cursor.insertText(text);
    }
    Moved(true);
}

void TextEditor::InsertPageBreak()
{
    if (m_art != 0)
        return;
    m_cursor.beginEditBlock();
    m_cursor.insertBlock();
    QTextBlockFormat format = m_cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    m_cursor.setBlockFormat(format);
    m_cursor.endEditBlock();
    Moved(true);
}

void TextEditor::InsertPageNumber()
{
    if (m_art == 0)
        return;
    // Shown as "#" while the header or footer is edited, as the number on every page.
    feld::Insert(m_cursor, FeldArt::Seitenzahl, QStringLiteral("#"), QString());
    Moved(true);
}

namespace {

template <typename Format>
bool Changes(const Format& current, const Format& format)
{
    Format merged = current;
    merged.merge(format);
    return merged != current;
}

// Whether merging the format changes any character of the selection, or the format that the
// caret types with; merging what is there already would still leave a step to undo.
bool ChangesCharacters(const QTextCursor& cursor, const QTextCharFormat& format)
{
    if (format.properties().isEmpty())
        return false;
    if (!cursor.hasSelection())
        return Changes(cursor.charFormat(), format) ||
               (cursor.block().length() == 1 && Changes(cursor.block().charFormat(), format));
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    for (QTextBlock block = cursor.document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
        if (block.length() == 1 && Changes(block.charFormat(), format))
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() > start && fragment.position() < end &&
                Changes(fragment.charFormat(), format))
                return true;
        }
    }
    return false;
}

bool ChangesParagraphs(const QTextCursor& cursor, const QTextBlockFormat& format)
{
    if (format.properties().isEmpty())
        return false;
    const QTextDocument& document = *cursor.document();
    const QTextBlock last = document.findBlock(cursor.selectionEnd());
    for (QTextBlock block = document.findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        if (Changes(block.blockFormat(), format))
            return true;
        if (block == last)
            break;
    }
    return false;
}

} // namespace

void TextEditor::MergeCharFormat(const QTextCharFormat& format)
{
    if (!ChangesCharacters(m_cursor, format))
        return;
    m_cursor.mergeCharFormat(format);
    viewport()->update();
    emit CursorMoved();
}

void TextEditor::MergeBlockFormat(const QTextBlockFormat& format)
{
    if (!ChangesParagraphs(m_cursor, format))
        return;
    m_cursor.mergeBlockFormat(format);
    viewport()->update();
    emit CursorMoved();
}

void TextEditor::SetFormattingMarks(bool shown)
{
    m_marks = shown;
    m_numbered.clear();
    for (QTextDocument* document :
         {&m_dokument.Text(), &m_dokument.KopfFuss(KopfFussArt::Kopf),
          &m_dokument.KopfFuss(KopfFussArt::ErsteKopf), &m_dokument.KopfFuss(KopfFussArt::Fuss),
          &m_dokument.KopfFuss(KopfFussArt::ErsteFuss)}) {
        QTextOption option = document->defaultTextOption();
        option.setFlags(shown ? QTextOption::ShowTabsAndSpaces |
                                    QTextOption::ShowLineAndParagraphSeparators
                              : QTextOption::Flags());
        document->setDefaultTextOption(option);
    }
    viewport()->update();
}

bool TextEditor::CanUndo() const
{
    return Aktiv().isUndoAvailable();
}

bool TextEditor::CanRedo() const
{
    return Aktiv().isRedoAvailable();
}

void TextEditor::Undo()
{
    Aktiv().undo(&m_cursor);
    Moved(false);
}

void TextEditor::Redo()
{
    Aktiv().redo(&m_cursor);
    Moved(true);
}

void TextEditor::Copy()
{
    if (!m_cursor.hasSelection())
        return;
    const QTextDocumentFragment fragment = m_cursor.selection();
    auto* data = new QMimeData;
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    kopierterabsatz::Mitgeben(m_cursor, *data);
    QApplication::clipboard()->setMimeData(data);
}

void TextEditor::Cut()
{
    if (!m_cursor.hasSelection())
        return;
    KeepFieldWhole(m_cursor, true);
    Copy();
    m_cursor.removeSelectedText();
    Moved(true);
}

void TextEditor::Paste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    KeepFieldWhole(m_cursor, true);
    if (data->hasHtml()) {
        InsertKeepingParagraph(m_cursor, [data](QTextCursor& at) {
            kopierterabsatz::Einfuegen(at, *data, [data](QTextCursor& here) {
                here.insertFragment(QTextDocumentFragment::fromHtml(data->html()));
            });
        });
        // The text knows the tables put in once the insertion is done; one undo takes both.
        m_cursor.joinPreviousEditBlock();
        ShowParagraphsBeforeTables(*m_cursor.document());
        m_cursor.endEditBlock();
    } else if (data->hasText())
        m_cursor.insertText(data->text());
    Moved(true);
}

void TextEditor::DeleteSelection()
{
    KeepFieldWhole(m_cursor, true);
    m_cursor.removeSelectedText();
    Moved(true);
}

void TextEditor::SelectAll()
{
    m_cursor.select(QTextCursor::Document);
    Moved(true);
}

void TextEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const QPointF point = ToLayout(event->position().toPoint());
    const int page = PageAt(point.y());
    if (m_art != 0) {
        // While headers and footers are edited a click picks the one under the mouse; a click
        // into the body goes back to it.
        const int area = AreaAt(point, page);
        if (area != m_art) {
            EditKopfFuss(area);
        }
        m_page = page;
    }
    const QTextCursor::MoveMode mode =
        event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    m_cursor.setPosition(HitTest(point, m_art, page), mode);
    m_selecting = true;
    m_pressedAt = event->position().toPoint();
    Moved(true);
}

void TextEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        // A link shows the hand that says a click opens it.
        viewport()->setCursor(LinkAt(event->position().toPoint()).isEmpty()
                                  ? Qt::IBeamCursor
                                  : Qt::PointingHandCursor);
        return;
    }
    const QPointF point = ToLayout(event->position().toPoint());
    const int page = m_art == 0 ? PageAt(point.y()) : m_page;
    m_cursor.setPosition(HitTest(point, m_art, page), QTextCursor::KeepAnchor);
    Moved(true);
}

void TextEditor::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_selecting && event->button() == Qt::LeftButton &&
                       !m_cursor.hasSelection() && !(event->modifiers() & Qt::ShiftModifier) &&
                       (event->position().toPoint() - m_pressedAt).manhattanLength() <
                           QApplication::startDragDistance();
    m_selecting = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
    if (click) {
        const QString target = LinkAt(event->position().toPoint());
        if (!target.isEmpty())
            emit LinkClicked(target);
    }
}

QString TextEditor::LinkAt(const QPoint& point) const
{
    const QPointF layout = ToLayout(point);
    const int page = m_art == 0 ? PageAt(layout.y()) : m_page;
    if (m_art != 0 && AreaAt(layout, page) != m_art)
        return {};
    const QPointF local = layout - Origin(m_art, page);
    const QTextCharFormat format = Aktiv().documentLayout()->formatAt(local).toCharFormat();
    return feld::ArtVon(format) == FeldArt::Link ? feld::ZielVon(format) : QString();
}

void TextEditor::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TextEditor::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TextEditor::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    QStringList files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    QString text;
    if (files.isEmpty())
        text = data->hasUrls() && !data->urls().isEmpty() ? data->urls().constFirst().toString()
                                                          : data->text();
    if (files.isEmpty() && text.isEmpty())
        return;
    event->acceptProposedAction();
    // What is dropped goes where it was dropped.
    const QPointF point = ToLayout(event->position().toPoint());
    const int page = m_art == 0 ? PageAt(point.y()) : m_page;
    m_cursor.setPosition(HitTest(point, m_art, page));
    KeepFieldWhole(m_cursor, true);
    Moved(true);
    setFocus();
    if (!files.isEmpty())
        emit FilesDropped(files);
    else
        emit TextDropped(text);
}

void TextEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = ToLayout(event->position().toPoint());
    const int page = PageAt(point.y());
    if (m_art == 0 && AreaAt(point, page) != 0) {
        // A double click into the top or bottom margin edits the header or footer there.
        const int art = AreaAt(point, page);
        EditKopfFuss(art);
        m_page = page;
        m_cursor.setPosition(HitTest(point, m_art, page));
        return Moved(true);
    }
    m_cursor.setPosition(HitTest(point, m_art, page));
    const QTextCursor field = feld::FieldAt(&Aktiv(), m_cursor.position());
    if (!field.isNull())
        m_cursor = field;
    else
        m_cursor.select(QTextCursor::WordUnderCursor);
    Moved(true);
}

void TextEditor::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        m_modus = ZoomModus::Frei;
        SetZoom(m_zoom + (event->angleDelta().y() > 0 ? 10 : -10));
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}
