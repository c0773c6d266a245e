/*
 * Turns a text document and its page settings into one RTF byte string. A walk over the frame tree
 * hands paragraphs and tables to their own methods, which split them into cells and runs and
 * return finished bytes for the caller to join. On the way these methods enter fonts and colours
 * in two shared tables and write the indices into the text. The tables stand at the head of an RTF
 * file, so the text is built first and the head is put before it at the end. Margins, indents and
 * widths are turned from pixels into twips.
 */
#include "wordprocessing/formats/RtfWriter.h"

#include "platform/Windows1252.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/formats/RtfReader.h"
#include "wordprocessing/formats/RtfUnits.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace {

constexpr int kMaxNesting = 8; // as deep as the reader takes tables inside cells

// Good for one document: the font and colour tables grow while text is written and are not
// cleared, so a second Document call on the same object would carry the first one's entries along.
class Writer
{
public:
    // The default font and the text width are taken here, the page sizes from the arguments of
    // Document, so both must be given the same body and page.
    Writer(const QTextDocument& body, const TextSeite& page)
        : m_body(body)
        , m_defaultFont(body.defaultFont())
        , m_textWidth(page.TextBreite())
    {}

    // The default font is registered before any run is written, which gives it index 0, the font
    // that \deff0 names.
    QByteArray Document(const QTextDocument& body, const TextSeite& page)
    {
        // The body is written first so that the font and colour tables know every entry.
        Fonts(m_defaultFont.family());
        m_colors.push_back(QColor()); // entry 0: the automatic colour
        QByteArray text;
        // Header and footer groups have to follow \sectd and precede the body text, so they go
        // first into the buffer that is appended after the head.
        for (const auto& [keyword, art] : {std::pair{"header", KopfFussArt::Kopf},
                                           {"footer", KopfFussArt::Fuss},
                                           {"headerf", KopfFussArt::ErsteKopf},
                                           {"footerf", KopfFussArt::ErsteFuss}}) {
            if (page.Hat(art)) {
                // The page gives its header as a fragment, but the frame walk needs a document, so
                // the fragment is put into a temporary one. Picture data missing there is looked
                // up in the body by Picture.
                QTextDocument part;
                part.setDefaultFont(m_defaultFont);
                QTextCursor(&part).insertFragment(page.Text(art));
                text += QByteArray("{\\") + keyword + ' ';
                text += Frame(part, part.rootFrame());
                text += "}\n";
            }
        }
        text += Frame(body, body.rootFrame());

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            out +=
                "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + Escaped(m_fonts[i]) + ";}";
        // The semicolon right after \colortbl closes the empty entry 0. The loop therefore starts
        // at 1, and the position of each colour in the file matches the index that Color gave out.
        out += "}\n{\\colortbl;";
        for (size_t i = 1; i < m_colors.size(); ++i)
            out += "\\red" + QByteArray::number(m_colors[i].red()) + "\\green" +
                   QByteArray::number(m_colors[i].green()) + "\\blue" +
                   QByteArray::number(m_colors[i].blue()) + ';';
        out += "}\n";
        // The page values go out without conversion, so they must already be twips.
        out += "\\paperw" + QByteArray::number(page.breite) + "\\paperh" +
               QByteArray::number(page.hoehe) + "\\margl" + QByteArray::number(page.links) +
               "\\margr" + QByteArray::number(page.rechts) + "\\margt" +
               QByteArray::number(page.oben) + "\\margb" + QByteArray::number(page.unten);
        // Only a flag: width and height are not swapped. A page of 16838 by 11906 is written with
        // just these numbers and \landscape added.
        if (page.breite > page.hoehe)
            out += "\\landscape";
        // \sectd resets the section's properties, so \headery, \footery and \titlepg must come
        // after it.
        out += "\\fs" + QByteArray::number(HalfPoints(m_defaultFont.pointSizeF())) + "\n\\sectd";
        out += "\\headery" + QByteArray::number(page.kopfAbstand) + "\\footery" +
               QByteArray::number(page.fussAbstand);
        if (page.ErsteSeiteAnders())
            out += "\\titlepg";
        out += '\n';
        out += text;
        out += "}\n";
        return out;
    }

private:
    // RTF counts font sizes in half points: 10.5 points give 21. A font sized in pixels reports a
    // point size of -1 and falls back to 24, which is 12 points.
    static int HalfPoints(double points) { return points > 0 ? qRound(points * 2) : 24; }

    // Gives the index of a family in the font table and adds the family when it is new. Indices
    // are already in the written text, so entries may only be appended, not sorted or removed.
    int Fonts(const QString& family)
    {
        const QString name = family.isEmpty() ? QStringLiteral("Liberation Serif") : family;
        qsizetype at = m_fonts.indexOf(name);
        if (at < 0) {
            at = m_fonts.size();
            m_fonts.push_back(name);
        }
        return static_cast<int>(at);
    }

    // Gives the index of a colour and adds it when it is new. The search skips entry 0, so an
    // explicit black is not taken for the automatic colour. Transparency is not compared, as the
    // RTF table has no place for it.
    int Color(const QColor& color)
    {
        for (size_t i = 1; i < m_colors.size(); ++i)
            if (m_colors[i].rgb() == color.rgb())
                return static_cast<int>(i);
        m_colors.push_back(color);
        return static_cast<int>(m_colors.size() - 1);
    }

    // Text with the RTF specials escaped: Windows-1252 as hex bytes, the rest as Unicode with
    // a question mark for readers that know no Unicode.
    static QByteArray Escaped(const QString& text)
    {
        QByteArray out;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // The three characters with a meaning in RTF are tested before the printable range,
            // which would otherwise let them through bare and break the group structure.
            if (u == u'\\' || u == u'{' || u == u'}') {
                out += '\\';
                out += static_cast<char>(u);
            } else if (u == u'\t') {
                // The space ends the control word and is swallowed by the reader. Without it, a
                // tab before "x" would read as the unknown word \tabx.
                out += "\\tab ";
            } else if (u == 0x2028 || u == u'\n') {
                // Qt keeps a line break inside a paragraph as U+2028; \line breaks the line
                // without ending the paragraph.
                out += "\\line ";
            } else if (u == 0xA0) {
                out += "\\~";
            } else if (u >= 0x20 && u < 0x80) {
                out += static_cast<char>(u);
            } else if (u < 0x20) {
                // Control characters have no place in RTF text and are dropped; tab and line feed
                // were already handled above.
                continue;
            } else if (const std::string byte = cp1252::Encode(QString(c)); byte.size() == 1) {
                // The cast to an unsigned byte matters where char is signed: é is byte E9 and must
                // give \'e9, not the digits of a negative number.
                out += "\\'" +
                       QByteArray::number(static_cast<uchar>(byte[0]), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
            }
        }
        return out;
    }

    // Also enters the run's font and colours in the tables, so it must run before Document writes
    // the head.
    QByteArray CharFormat(const QTextCharFormat& format)
    {
        // Every run starts from plain characters, so that nothing of the paragraph's own
        // format leaks into it.
        QByteArray out =
            "\\plain\\f" + QByteArray::number(Fonts(format.fontFamilies().toStringList().value(
                               0, m_defaultFont.family())));
        const double size = format.fontPointSize();
        out +=
            "\\fs" + QByteArray::number(HalfPoints(size > 0 ? size : m_defaultFont.pointSizeF()));
        if (format.fontWeight() >= QFont::DemiBold)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.fontStrikeOut())
            out += "\\strike";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out += "\\sub";
        // A format may carry a brush with the style NoBrush; that means no colour and must not add
        // a table entry. The same holds for the background below.
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(Color(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            out += "\\highlight" + QByteArray::number(Color(format.background().color()));
        // The closing space separates the last control word from the text: \fs24 directly before
        // "5" would read as size 245.
        return out + ' ';
    }

    // Gives a complete \pict group, or nothing when no image can be found, in which case the
    // picture is left out of the text.
    QByteArray Picture(const QTextDocument& document, const QTextImageFormat& image)
    {
        // Tested first: such a picture could not be read, so there is no image to encode and its
        // kept group is the only data left.
        if (image.hasProperty(rtfbild::Unveraendert))
            return image.property(rtfbild::Unveraendert).toByteArray();
        const QVariant resource =
            document.resource(QTextDocument::ImageResource, QUrl(image.name()));
        QImage picture = resource.value<QImage>();
        if (picture.isNull()) // a header's pictures are kept with the body
            picture =
                m_body.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        // Last resort: the name is taken as the path of an image file.
        if (picture.isNull())
            picture = QImage(image.name());
        if (picture.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // A format without a size shows the picture in its natural size. \picw and \pich give the
        // pixels of the image, while the goal sizes give the size on the page: an image 200 pixels
        // wide and shown at 100 keeps \picw200, with the twips of 100 pixels as its goal.
        const double width = image.width() > 0 ? image.width() : picture.width();
        const double height = image.height() > 0 ? image.height() : picture.height();
        QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(picture.width()) + "\\pich" +
                         QByteArray::number(picture.height()) + "\\picwgoal" +
                         QByteArray::number(PixelsToTwips(width)) + "\\pichgoal" +
                         QByteArray::number(PixelsToTwips(height)) + '\n';
        const QByteArray hex = png.toHex();
        // 128 hex digits, 64 bytes, go on a line; readers ignore line breaks between the digits.
        for (qsizetype at = 0; at < hex.size(); at += 128)
            out += hex.mid(at, 128) + '\n';
        return out + '}';
    }

    QByteArray Fragment(const QTextDocument& document, const QTextFragment& fragment)
    {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat())
            return Picture(document, format.toImageFormat());
        // The braces end the run's format with the run, so the next one starts from the
        // paragraph's state.
        QByteArray run = '{' + CharFormat(format) + Escaped(fragment.text()) + '}';
        QByteArray instruction;
        switch (feld::ArtVon(format)) {
        case FeldArt::Platzhalter:
            instruction = "MERGEFIELD " + Escaped(MergeFieldName(fragment.text()));
            break;
        case FeldArt::Seitenzahl:
            instruction = "PAGE";
            break;
        case FeldArt::Link:
            instruction = "HYPERLINK \"" + Escaped(feld::ZielVon(format)) + '"';
            break;
        // A link may also be a plain Qt anchor without a field kind of its own; it is written the
        // same way.
        case FeldArt::Keins:
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                instruction = "HYPERLINK \"" + Escaped(format.anchorHref()) + '"';
            break;
        }
        if (instruction.isEmpty())
            return run;
        // The visible run is the field's result, so a reader that does not evaluate the field
        // still shows the text. \* lets a reader skip an instruction group it does not know.
        return "{\\field{\\*\\fldinst " + instruction + "}{\\fldrslt " + run + "}}";
    }

    // Other word processors know a merge field by its bare name; the date and the time keep
    // the text that the letter replaces.
    static QString MergeFieldName(const QString& text)
    {
        // "{Name}" gives "Name". The size test leaves "{}" as it is, since nothing would remain as
        // a name.
        const QString trimmed = text.trimmed();
        if (trimmed.size() > 2 && trimmed.startsWith(u'{') && trimmed.endsWith(u'}'))
            return trimmed.mid(1, trimmed.size() - 2);
        return trimmed;
    }

    static QByteArray ListMarker(const QTextListFormat& list)
    {
        // The three bullet shapes share one bullet character, byte 95 in Windows-1252. A style not
        // listed here is numbered with decimals.
        switch (list.style()) {
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare:
            return "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}";
        case QTextListFormat::ListLowerAlpha:
            return "{\\*\\pn\\pnlvlbody\\pnlcltr\\pnstart1\\pnindent360{\\pntxta .}}";
        case QTextListFormat::ListUpperAlpha:
            return "{\\*\\pn\\pnlvlbody\\pnucltr\\pnstart1\\pnindent360{\\pntxta .}}";
        case QTextListFormat::ListLowerRoman:
            return "{\\*\\pn\\pnlvlbody\\pnlcrm\\pnstart1\\pnindent360{\\pntxta .}}";
        case QTextListFormat::ListUpperRoman:
            return "{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart1\\pnindent360{\\pntxta .}}";
        default:
            return "{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}";
        }
    }

    // A paragraph at a table level: 0 outside tables, 2 in a table inside a cell.
    QByteArray Paragraph(const QTextDocument& document, const QTextBlock& block, int nesting)
    {
        // The closing \par or cell mark is left to the caller, because what ends a paragraph
        // depends on where it stands.
        const QTextBlockFormat format = block.blockFormat();
        QByteArray out;
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += "\\page\n";
        out += "\\pard\\plain";
        if (nesting > 0)
            out += "\\intbl";
        // \intbl alone means level 1, so \itap is needed only from level 2 on.
        if (nesting > 1)
            out += "\\itap" + QByteArray::number(nesting);
        // Left alignment needs no word, as \pard has just reset the paragraph to it.
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignRight)
            out += "\\qr";
        else if (align & Qt::AlignJustify)
            out += "\\qj";
        // Margin, block indent and list indent add up to one \li. With an indent width of 40, a
        // margin of 10, block indent 1 and list indent 1 give 10 + 40 + 40 = 90 pixels.
        double left = format.leftMargin() + format.indent() * document.indentWidth();
        QTextList* list = block.textList();
        if (list)
            left += list->format().indent() * document.indentWidth();
        if (left > 0)
            out += "\\li" + QByteArray::number(PixelsToTwips(left));
        if (format.rightMargin() > 0)
            out += "\\ri" + QByteArray::number(PixelsToTwips(format.rightMargin()));
        // Compared with zero rather than tested for more, since a hanging first line has a
        // negative indent.
        if (format.textIndent() != 0)
            out += "\\fi" + QByteArray::number(PixelsToTwips(format.textIndent()));
        if (format.topMargin() > 0)
            out += "\\sb" + QByteArray::number(PixelsToTwips(format.topMargin()));
        if (format.bottomMargin() > 0)
            out += "\\sa" + QByteArray::number(PixelsToTwips(format.bottomMargin()));
        out += CharFormat(block.charFormat());
        if (list) {
            // Qt counts list items from 0. The number stands in when the list has no text for the
            // item.
            const int number = list->itemNumber(block) + 1;
            out += ListMarker(list->format());
            out += "{\\listtext " +
                   Escaped(list->itemText(block).isEmpty() ? QString::number(number)
                                                           : list->itemText(block)) +
                   "\\tab}";
        }
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out += Fragment(document, it.fragment());
        return out;
    }

    // The right edges of the columns in twips, as the table is laid out in the width it has.
    static std::vector<int> ColumnEdges(const QTextTable& table, int available)
    {
        // With 9000 twips available, no table width and columns of 50 percent, open and open, the
        // first takes 4500 and the others share the rest at 2250 each, so the edges are 4500, 6750
        // and 9000.
        const QTextTableFormat format = table.format();
        double width = available;
        if (format.width().type() == QTextLength::FixedLength)
            width = PixelsToTwips(format.width().rawValue());
        else if (format.width().type() == QTextLength::PercentageLength)
            width = available * std::clamp(format.width().rawValue(), 1.0, 100.0) / 100.0;
        const QList<QTextLength> widths = format.columnWidthConstraints();
        const int columns = table.columns();
        // Columns without a width share what the others leave.
        double given = 0;
        int open = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < widths.size() ? widths[c] : QTextLength();
            if (length.type() == QTextLength::FixedLength)
                given += PixelsToTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                given += width * length.rawValue() / 100.0;
            else
                ++open;
        }
        // When the given widths already fill the table, the open columns get 0 here and the
        // minimum below applies.
        const double share = open > 0 ? std::max(0.0, width - given) / open : 0;
        std::vector<int> right(static_cast<size_t>(columns));
        double edge = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < widths.size() ? widths[c] : QTextLength();
            double column = share;
            if (length.type() == QTextLength::FixedLength)
                column = PixelsToTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                column = width * length.rawValue() / 100.0;
            // The minimum of 100 twips keeps the edges strictly rising, as \cellx needs, even for
            // columns of zero width.
            edge += std::max(column, 100.0);
            right[static_cast<size_t>(c)] = qRound(edge);
        }
        return right;
    }

    // A table at a level (1 in the text, 2 inside a cell of another) in the width available
    // to it. A table inside a cell gives each row's definition after the row's cells.
    QByteArray Table(const QTextDocument& document, QTextTable* table, int available, int nesting)
    {
        const QTextTableFormat format = table->format();
        const int columns = table->columns();
        const std::vector<int> right = ColumnEdges(*table, available);
        // Nested tables differ from outer ones in the cell mark, the row mark and the place of the
        // row definition.
        const bool inner = nesting > 1;
        // The space between a cell's edge and its text, on all four sides, so that the rows
        // come back as high as they were.
        const QByteArray twips = QByteArray::number(PixelsToTwips(format.cellPadding()));
        QByteArray padding;
        // The unit code 3 says that the padding is in twips; without it a reader ignores the
        // value.
        for (const char side : {'l', 't', 'r', 'b'})
            padding +=
                "\\trpadd" + QByteArray(1, side) + twips + "\\trpaddf" + QByteArray(1, side) + '3';
        QByteArray out;
        for (int r = 0; r < table->rows(); ++r) {
            QByteArray definition = "\\trowd\\trgaph108" + padding;
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.column() != c || cell.row() != r)
                    continue;
                if (format.border() > 0)
                    definition +=
                        "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs";
                // A cell over several columns is one wide cell that ends at the edge of its last
                // column: with edges 4500, 6750 and 9000, a span of 2 from column 0 gives
                // \cellx6750.
                definition += "\\cellx" + QByteArray::number(
                                              right[std::min(c + cell.columnSpan(), columns) - 1]);
            }
            if (!inner)
                out += definition + '\n';
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.column() != c)
                    continue;
                const int left = c > 0 ? right[static_cast<size_t>(c - 1)] : 0;
                // What a nested table may fill: the cell's width less the 108 twips of \trgaph on
                // both sides. A cell from 4500 to 6750 leaves 2250 - 216 = 2034.
                const int cellWidth =
                    right[std::min(c + cell.columnSpan(), columns) - 1] - left - 2 * 108;
                QByteArray content;
                bool afterTable = false;
                if (cell.row() == r) {
                    for (auto it = cell.begin(); !it.atEnd(); ++it) {
                        // \par only separates paragraphs here, as the cell mark ends the last one.
                        // After a nested table it is left out, because the table's last row has
                        // already closed its line.
                        if (!content.isEmpty() && !afterTable)
                            content += "\\par\n";
                        afterTable = false;
                        if (it.currentBlock().isValid()) {
                            content += Paragraph(document, it.currentBlock(), nesting);
                        } else if (auto* nested = qobject_cast<QTextTable*>(it.currentFrame())) {
                            content += Table(document, nested, std::max(cellWidth, 100),
                                             std::min(nesting + 1, kMaxNesting));
                            afterTable = true;
                        } else if (it.currentFrame()) {
                            content += FlatFrame(document, it.currentFrame(), nesting);
                        }
                    }
                }
                // After a nested table the reader is still at the inner level, so a new paragraph
                // must return to this one before the cell mark; otherwise the mark would close the
                // wrong cell. An empty cell gets its paragraph here too.
                if (content.isEmpty() || afterTable)
                    content += "\\pard\\plain\\intbl" +
                               (inner ? "\\itap" + QByteArray::number(nesting) : QByteArray()) +
                               ' ';
                out += content + (inner ? "\\nestcell\n" : "\\cell\n");
            }
            // A reader without nested tables skips the \* group and takes the \par in
            // \nonesttables instead, so the inner rows at least stay on separate lines.
            if (inner)
                out += "{\\*\\nesttableprops" + definition + "\\nestrow}{\\nonesttables\\par}\n";
            else
                out += "\\row\n";
        }
        // \pard leaves the table, so that what follows is not taken for another cell. A nested
        // table leaves this to the cell around it.
        return inner ? out : out + "\\pard\\plain ";
    }

    // A frame inside a table cell, written as its paragraphs: RTF has no frames there.
    QByteArray FlatFrame(const QTextDocument& document, QTextFrame* frame, int nesting)
    {
        QByteArray out;
        // Walks the blocks in document order and does not look at inner frames, so a table inside
        // this frame comes out as the plain paragraphs of its cells.
        for (QTextBlock block = frame->firstCursorPosition().block();
             block.isValid() && block.position() < frame->lastPosition(); block = block.next()) {
            if (!out.isEmpty())
                out += "\\par\n";
            out += Paragraph(document, block, nesting);
        }
        return out;
    }

    // Calls itself for a child frame that is no table, so the frame's text joins the flow and its
    // borders and position are not written. Tables at this level get the full text width.
    QByteArray Frame(const QTextDocument& document, QTextFrame* frame)
    {
        QByteArray out;
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    out += Table(document, table, m_textWidth, 1);
                else
                    out += Frame(document, child);
            } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
                out += Paragraph(document, block, 0);
                // The last paragraph ends without a mark, so a round trip adds no empty line;
                // an empty one after text keeps its mark, as a reader drops a last empty
                // paragraph that a mark opened.
                auto next = it;
                ++next;
                // Qt puts an empty paragraph after a table at the end of a document. The test for
                // a table before it leaves that one without a mark, while "A" followed by an empty
                // paragraph gets two.
                const QTextBlock before = block.previous();
                const bool emptyLast = block.text().isEmpty() && before.isValid() &&
                                       !QTextCursor(before).currentTable();
                // Only the root frame's last paragraph may go without a mark: after a child frame
                // more text can follow, and its first paragraph would run into this one.
                if (!next.atEnd() || frame != document.rootFrame() || emptyLast)
                    out += "\\par";
                out += '\n';
            }
        }
        return out;
    }

    // Held by reference, so the body must outlive the writer. It is also the second place where
    // Picture looks for image data.
    const QTextDocument& m_body;
    QFont m_defaultFont;
    int m_textWidth; // twips
    // The position in the list is the number in \f, and likewise in \cf and \highlight for the
    // colours.
    QStringList m_fonts;
    std::vector<QColor> m_colors;
};

} // namespace

// A new Writer for each call, so that the tables start empty.
QByteArray WriteRtf(const QTextDocument& body, const TextSeite& page)
{
    return Writer(body, page).Document(body, page);
}
