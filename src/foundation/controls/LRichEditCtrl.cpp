/*
 * Adds link marks, an input check and printing to a plain-text QTextEdit. A text change searches
 * the whole note again and stores the links in m_links; scrolling and resizing only choose anew
 * which of them to mark, and the mouse handlers look up the same list. Printable keys, composed
 * text and pasted text go through RefuseUnstorable before QTextEdit inserts them. Printing runs
 * BeginPrinting, then PrintPage for a page, then EndPrinting, which share the layout kept in
 * m_print.
 */
#include "foundation/controls/LRichEditCtrl.h"

#include "foundation/Drawing.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/Numbers.h"
#include "foundation/controls/StorableText.h"
#include "foundation/printing/PrintSettings.h"
#include "platform/Windows1252.h"
#include "resources/texts/Common.h"
#include "resources/texts/Notes.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>

LRichEditCtrl::LRichEditCtrl(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    connect(this, &QTextEdit::textChanged, this, &LRichEditCtrl::UpdateLinks);
    // Scrolling leaves the text as it is, so the links found last still hold and only the marks
    // are renewed.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &LRichEditCtrl::MarkShownLinks);
    // Without tracking, moves arrive only while a button is held, and the hand cursor would not
    // follow the mouse.
    viewport()->setMouseTracking(true);
}

LRichEditCtrl::~LRichEditCtrl() = default;

void LRichEditCtrl::SetDefaultFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10);
    document()->setDefaultFont(font);
    setFont(font);
}

void LRichEditCtrl::AddDefaultLinkPrefixes()
{
    // Until this runs, m_prefixes is empty and no link is found. Call it once: Find searches once
    // for each entry, so a second call would list every link twice.
    m_prefixes += NoteLinks::DefaultPrefixes();
    UpdateLinks();
}

void LRichEditCtrl::UpdateLinks()
{
    // The plain text has one character for each document position, so the offsets found here serve
    // directly as cursor positions.
    m_links = NoteLinks::Find(toPlainText(), m_prefixes);
    MarkShownLinks();
}

void LRichEditCtrl::MarkShownLinks()
{
    // Only the links on screen are marked: every mark is laid out and drawn again with its
    // paragraph at each key, and a long note holds hundreds of them.
    const int first = cursorForPosition(QPoint(0, 0)).position();
    const int last =
        cursorForPosition(QPoint(viewport()->width(), viewport()->height())).position();
    QList<QTextEdit::ExtraSelection> marks;
    for (const NoteLinks::Link& link : m_links) {
        // A link that is only partly on screen still gets its mark.
        if (link.end < first || link.start > last)
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(int(link.start));
        mark.cursor.setPosition(int(link.end), QTextCursor::KeepAnchor);
        mark.format.setForeground(QColor(0, 0, 255));
        mark.format.setFontUnderline(true);
        marks.append(mark);
    }
    // This replaces the former marks as a whole. Extra selections do not change the document, so
    // no textChanged comes back from here.
    setExtraSelections(marks);
}

void LRichEditCtrl::resizeEvent(QResizeEvent* event)
{
    // The base class wraps the lines to the new width first; only then do the viewport's corners
    // tell which text is shown.
    QTextEdit::resizeEvent(event);
    MarkShownLinks();
}

int LRichEditCtrl::LinkAt(const QPoint& point) const
{
    if (m_links.empty())
        return -1;
    // The point is relative to the viewport but the layout counts from the document's top: with
    // the bar at 300, a click at y 20 is looked up at y 320.
    const QPointF inDocument(point.x() + horizontalScrollBar()->value(),
                             point.y() + verticalScrollBar()->value());
    // An exact hit gives -1 where no text lies under the point, so the empty space beside a short
    // line opens nothing.
    const int position = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    if (position < 0)
        return -1;
    for (size_t i = 0; i < m_links.size(); ++i)
        if (position >= m_links[i].start && position < m_links[i].end)
            return int(i);
    return -1;
}

QString LRichEditCtrl::LinkText(int link) const
{
    // The -1 of LinkAt may be passed on as it is and gives an empty text.
    if (link < 0 || link >= int(m_links.size()))
        return {};
    const NoteLinks::Link& l = m_links[size_t(link)];
    return toPlainText().mid(l.start, l.end - l.start);
}

bool LRichEditCtrl::RefuseUnstorable(const QString& text) const
{
    // The leading colons reach the free function; without them the method would call itself.
    return ::RefuseUnstorable(text);
}

void LRichEditCtrl::keyPressEvent(QKeyEvent* event)
{
    // Enter, Tab, Backspace and shortcuts carry no text or a control character, so they pass
    // unchecked.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
        RefuseUnstorable(event->text()))
        return;
    QTextEdit::keyPressEvent(event);
}

void LRichEditCtrl::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && RefuseUnstorable(event->commitString())) {
        // Only the commit string is dropped. The composition text and its attributes still reach
        // the editor, so that its display follows the input method.
        QInputMethodEvent cleared(event->preeditString(), event->attributes());
        QTextEdit::inputMethodEvent(&cleared);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void LRichEditCtrl::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    if (RefuseUnstorable(source->text()))
        return;
    // A fresh object with the text alone keeps pictures and formatting of the source out of the
    // note.
    QMimeData plain;
    plain.setText(source->text());
    QTextEdit::insertFromMimeData(&plain);
}

void LRichEditCtrl::mousePressEvent(QMouseEvent* event)
{
    // The link is looked up before QTextEdit handles the press, while the view is still as the
    // user saw it.
    const int link = event->button() == Qt::LeftButton ? LinkAt(event->position().toPoint()) : -1;
    QTextEdit::mousePressEvent(event);
    if (link < 0)
        return;
    const QUrl url = NoteLinks::ToUrl(LinkText(link));
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void LRichEditCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    viewport()->setCursor(LinkAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor
                                                                   : Qt::IBeamCursor);
}

bool LRichEditCtrl::Print(const QString& documentName, bool withoutDialog)
{
    // PrintPage draws its header from this member, so it must be set before printing starts.
    m_documentName = documentName;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    return PrintOn(printer, this, withoutDialog);
}

void LRichEditCtrl::PrintPreview(const QString& documentName)
{
    // An open preview keeps its own document name, which its print command uses later.
    if (!IsPreviewOpen())
        m_documentName = documentName;
    ShowPrintPreview(this, [this] { return Print(m_documentName); });
}

void LRichEditCtrl::BeginPrinting(QPainter& painter, PrintInfo& info)
{
    m_print = std::make_unique<PrintState>();
    PrintState& p = *m_print;
    const PrintSettings& settings = PrintSettings::Current();
    QPaintDevice* device = painter.device();
    p.dpi = device->logicalDpiY();
    p.font = QFont(settings.font, device);
    const QFontMetrics metrics(p.font, device);
    // The average width of the 52 letters stands for one character in the size check below.
    const int charWidth = metrics.horizontalAdvance(QStringLiteral(
                              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) /
                          52;
    p.lineHeight = metrics.height();
    const auto toPixels = [&](int hundredths) {
        // The margins are hundredths of a millimetre, 2540 to the inch: 1000 at 600 dpi gives 236
        // pixels. The wide type keeps the product from overflowing.
        return int(static_cast<long long>(hundredths) * p.dpi / 2540);
    };
    const QRect page = info.pageRect;
    p.left = toPixels(settings.marginLeft);
    p.right = toPixels(settings.marginRight);
    p.top = toPixels(settings.marginTop);
    p.bottom = toPixels(settings.marginBottom);
    // Margins that leave less than 20 characters by 20 lines, header and footer counted in, are
    // replaced by narrow ones.
    if (page.width() - p.left - p.right < 20 * charWidth ||
        page.height() - p.top - p.bottom < 20 * p.lineHeight) {
        p.left = p.right = 4 * charWidth;
        p.top = p.bottom = 0;
    }
    // Four line heights above the text belong to the header and two below it to the footer;
    // PrintPage relies on the same numbers.
    p.textRect = QRect(QPoint(p.left, p.top + 4 * p.lineHeight),
                       QPoint(page.width() - p.right, page.height() - p.bottom - 2 * p.lineHeight));

    // The copy is laid out for the printer, which leaves the layout on screen alone. Font, device,
    // margin and page size must all be set before the pages are counted.
    p.document.reset(document()->clone());
    p.document->setDefaultFont(p.font);
    p.document->documentLayout()->setPaintDevice(device);
    p.document->setDocumentMargin(0);
    p.document->setPageSize(p.textRect.size());
    info.firstPage = 1;
    info.lastPage = qMax(1, p.document->pageCount());
}

void LRichEditCtrl::PrintPage(QPainter& painter, PrintInfo& info)
{
    if (!m_print)
        return;
    const PrintState& p = *m_print;
    const QRect page = info.pageRect;
    // Distances are given for 96 dpi and scaled to the device: 24 becomes 150 at 600 dpi.
    const auto px = [&](int pixels) { return pixels * p.dpi / 96; };
    painter.save();
    painter.setPen(Qt::black);
    const QRect header(QPoint(p.left, p.top),
                       QPoint(page.width() - p.right, p.top + 4 * p.lineHeight));
    if (!m_documentName.isEmpty()) {
        QFont title = p.font;
        title.setWeight(QFont::Bold);
        title.setPointSizeF(p.font.pointSizeF() * 2);
        painter.setFont(title);
        const QRect line = header.adjusted(0, 0, 0, -px(24));
        painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine,
                         FitTextToWidth(painter.fontMetrics(), m_documentName, header.width()));
        const int y = header.bottom() - px(24) / 2;
        painter.drawLine(header.left(), y, header.right(), y);
    }
    painter.setFont(p.font);
    const int footerTop = page.height() - p.bottom - 2 * p.lineHeight;
    painter.drawLine(p.textRect.left(), footerTop, p.textRect.right(), footerTop);
    const QRect footer(QPoint(p.left, footerTop + px(16) / 2),
                       QPoint(page.width() - p.right, page.height() - p.bottom));
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     WithNumbers(text::PageOfPages.Str(), {info.page, info.lastPage}));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     LLocale::CurrentDateText() + QStringLiteral("  ") +
                         LLocale::CurrentTimeText());

    const int height = p.textRect.height();
    // The pages lie below one another in the copy: with a height of 5000, page 3 shows 10000 to
    // 15000. The translation moves that strip onto the text area, and the clip cuts off its
    // neighbours.
    const QRectF shown(0, qreal(info.page - 1) * height, p.textRect.width(), height);
    painter.translate(p.textRect.left(), p.textRect.top() - shown.top());
    painter.setClipRect(shown);
    p.document->drawContents(&painter, shown);
    painter.restore();
}

void LRichEditCtrl::EndPrinting(QPainter&, PrintInfo&)
{
    m_print.reset();
}
