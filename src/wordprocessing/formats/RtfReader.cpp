/*
 * Parses RTF bytes in one pass and builds Qt text documents from them: one for the body and one
 * for each header or footer, which reach the page settings as fragments. Run walks the bytes and
 * keeps a stack of group states; Characters and ControlWord turn the input into text or into
 * changes of the top state, and Pop settles what a closing group leaves behind. Text enters a
 * document after Place has put the cursor into the right table cell, and FinishParagraph gives a
 * paragraph its format at its mark. Fonts, colours and lists must be defined before the text that
 * uses them.
 */
#include "wordprocessing/formats/RtfReader.h"

#include "platform/Windows1252.h"
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/formats/RtfUnits.h"

#include <QImage>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// Counts the states on the stack, the document's own included; a brace that would go beyond it
// ends the reading with a message.
constexpr int MaxDepth = 300;
// Limits both the cell edges taken from a row definition and the growth of a table by surplus
// cells.
constexpr int MaxColumns = 63;
constexpr int MaxNesting = 8; // tables inside table cells

// Where the characters of a group go: into the document, into one of the collections kept beside
// it, or nowhere. An inner group inherits the value until Destination finds a word that names
// another.
enum class Dest
{
    Text,
    Skip,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrides,
    Picture,
    FieldInstruction,
    FieldResult, // the shown result of a field whose text comes from its instruction
    ListMarker,
    Object,
};

// What a group inherits. Run copies the top state at an opening brace and Pop drops it at the
// closing one, so bold set inside a group ends with the group. The few results that must outlive
// their group are carried over by Pop.
struct State
{
    qsizetype openedAt = 0; // where the group's brace stands in the input
    Dest dest = Dest::Text;
    // Index into m_targets; 0 is the body.
    int target = 0;
    QTextCharFormat chars;
    QTextBlockFormat block;
    // The indent as the file gives it, kept beside the block's margin because FinishParagraph
    // works out a list item's margin from it anew.
    int leftTwips = 0;
    bool inTable = false;
    int nesting = 1; // the table level of a paragraph in a table: 2 inside a cell's table
    bool rowProperties = false; // the row definition of a table inside a cell
    int ucSkip = 1;
    // Undefined means that the paragraph is no list item.
    QTextListFormat::Style listStyle = QTextListFormat::ListStyleUndefined;
    QString fieldInstruction;
    bool skipResult = false; // the field's text was made from its instruction
    // The font table entry being read; -1 until an f word gives its number.
    int fontNumber = -1;
};

// The place reached in one open table. After a row's last cell mark the column stands one past the
// end, and it is left to the next Place whether a new row or a further column follows, since the
// row's mark may still come.
struct TableLevel
{
    // Guarded: joining or emptying blocks deletes a table that loses its last block.
    QPointer<QTextTable> table;
    int row = 0;
    int column = 0;
    bool rowEnded = false;
};

// The edges are measured from the row's start, so a width is the distance between two neighbours,
// at least 100 twips: edges of 2000, 5000 and 5020 give 2000, 3000 and 100, turned into pixels.
// Columns without an edge get no entry, so the list can be shorter than the table is wide.
QList<QTextLength> ColumnWidths(const std::vector<int>& cellRight, int columns)
{
    QList<QTextLength> widths;
    int left = 0;
    for (int c = 0; c < columns && c < static_cast<int>(cellRight.size()); ++c) {
        const int right = cellRight[static_cast<size_t>(c)];
        widths.push_back(
            QTextLength(QTextLength::FixedLength, TwipsToPixels(std::max(right - left, 100))));
        left = right;
    }
    return widths;
}

// One document being filled: the body or a header or footer.
struct Target
{
    QTextDocument* document = nullptr;
    QTextCursor cursor;
    // The tables the cursor is in, the outermost first; a table inside a cell follows its
    // cell's table.
    std::vector<TableLevel> tables;
    std::vector<int> cellRight;     // the outermost table's next row
    std::vector<int> nestCellRight; // the row just ended of a table inside a cell
    // The cell padding the row gives, in pixels; none gives the word processor's own.
    std::optional<double> cellPadding, nestCellPadding;
    // Guarded: joining or emptying blocks deletes a table or a list that loses its last block.
    QPointer<QTextList> list;
    int listBlock = -1; // the number of the block that was last added to the list
    // Set by a page word and used up by the next FinishParagraph, which puts the break before that
    // paragraph.
    bool pageBreak = false;
    // Set when the group of a header or footer has closed and its last paragraph has its format,
    // so that Run does not finish it a second time.
    bool finished = false;
};

// A picture group while it is being read. The goal sizes are in twips, 0 when none is given; the
// scales are in per cent.
struct Picture
{
    // The stack's size inside the picture's group; a smaller stack tells Pop that the group has
    // closed.
    int depth = 0;
    bool readable = false; // PNG or JPEG
    qsizetype start = 0;   // the group's opening brace
    int goalWidth = 0;
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray hex;
};

// Turns the numbering type of a list level into a Qt style. Type 0 and those without a case of
// their own become decimal numbers.
QTextListFormat::Style StyleForNumbering(int nfc)
{
    switch (nfc) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
    case 255:
        return QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDecimal;
    }
}

// Serves for a single reading: construction empties the body and the page, Run fills them. The
// bytes, the body and the page are borrowed and must outlive the reader; the documents of headers
// and footers belong to it.
class Reader
{
public:
    Reader(const QByteArray& bytes, QTextDocument& body, TextSeite& page)
        : m_in(bytes)
        , m_page(page)
    {
        // Emptied before the first byte is looked at, so the old content is gone even when Run
        // then refuses the input.
        body.clear();
        m_page = TextSeite{};
        m_defaultChars.setFontPointSize(12);
        m_defaultChars.setFontFamilies({body.defaultFont().family()});
        AddTarget(&body);
    }

    // Goes by the next byte until the document's own group closes, the input ends or damage is
    // noted. What follows the loop needs matching groups: open targets get their last paragraph,
    // the body its default font and the page its headers and footers. Each false comes with a
    // reason in problem.
    bool Run(QString& problem)
    {
        if (!m_in.startsWith("{\\rtf")) {
            problem = QStringLiteral("Die Datei ist kein RTF-Dokument.");
            return false;
        }
        // The outermost group gets its state here and its brace is stepped over, so the depth
        // check and m_groupStart deal with inner groups. The rtf word then passes through to
        // TextWord, which does nothing with it.
        m_stack.push_back(State{});
        m_stack.back().chars = m_defaultChars;
        ++m_at; // the opening brace
        while (m_at < m_in.size() && !m_stack.empty() && m_damage.isEmpty()) {
            const char c = m_in[m_at];
            if (c == '{') {
                ++m_at;
                if (m_stack.size() >= MaxDepth) {
                    problem = text::RtfTooDeep.Str();
                    return false;
                }
                m_stack.push_back(m_stack.back());
                // The brace's place is the one thing not inherited; a picture kept as it was read
                // is cut out from there.
                m_stack.back().openedAt = m_at - 1;
                m_groupStart = true;
                continue;
            }
            if (c == '}') {
                ++m_at;
                Pop();
                continue;
            }
            if (c == '\\') {
                ControlWord();
                m_groupStart = false;
                continue;
            }
            // A raw line end only wraps the file's lines and is no text. It leaves m_groupStart
            // alone, so a word on the next line can still name the group's destination.
            if (c == '\r' || c == '\n') {
                ++m_at;
                continue;
            }
            Characters();
            m_groupStart = false;
        }
        if (!m_damage.isEmpty()) {
            problem = m_damage;
            return false;
        }
        // A document cut short (a copy broken off, a full disk) ends inside its groups: what
        // came before is no more than part of it, wherever the cut fell, after a brace too. One
        // that goes on behind the brace that closed it was damaged inside: braces put in, and
        // the groups no longer match. The quick look at a template's end tells the same.
        if (!m_stack.empty()) {
            problem = text::RtfIncomplete.Str();
            return false;
        }
        if (!OnlyBlanksFrom(m_at)) {
            problem = text::RtfStructureDamaged.Str();
            return false;
        }
        // Headers and footers whose group closed inside the document were finished by Pop and skip
        // this step.
        for (Target& target : m_targets) {
            if (!target.finished) {
                // The last paragraph needs no mark of its own: it has the format in force where
                // the document ends, as a mark there would give it.
                if (!m_closing.inTable)
                    Place(target, m_closing);
                FinishParagraph(target, m_closing, false);
            }
            DropClosingParagraph(*target.document);
        }
        // The document keeps its own default face and size, to be written again as they were.
        QTextDocument& body = *m_targets[0].document;
        QFont font = body.defaultFont();
        // The deff word stands before the font table, so its number can be looked up only after
        // the reading. An unknown number keeps the body's face.
        if (const auto face = m_fonts.find(m_defaultFont); face != m_fonts.end())
            font.setFamily(face->second);
        if (m_documentSize > 0)
            font.setPointSizeF(m_documentSize);
        body.setDefaultFont(font);
        // Taken after the loop above, when the parts have their last formats and no closing empty
        // line. Parts replaced by a later group of their kind are not in this map and do not reach
        // the page.
        for (auto& [art, part] : m_parts)
            m_page.SetText(art, QTextDocumentFragment(part.get()));
        if (m_titlePage) {
            // The first page differs even where it has no header or footer of its own.
            for (const KopfFussArt art : {KopfFussArt::ErsteKopf, KopfFussArt::ErsteFuss})
                if (!m_page.Hat(art))
                    m_page.SetText(art, {});
        }
        m_page.Normalize();
        return true;
    }

private:
    // The reference holds until a group opens or closes, as the vector may move its states then.
    // Needs an open group.
    State& Top() { return m_stack.back(); }

    // Blanks, line ends and the zero bytes some writers put behind a document end it as well.
    static bool IsTrailing(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\0'; }

    bool OnlyBlanksFrom(qsizetype at) const
    {
        for (; at < m_in.size(); ++at)
            if (!IsTrailing(m_in[at]))
                return false;
        return true;
    }

    // Not to be kept across AddTarget, which may move the targets.
    Target& Into() { return m_targets[static_cast<size_t>(Top().target)]; }

    // The paragraph mark at the end of a text opens no empty line of its own.
    static void DropClosingParagraph(QTextDocument& document)
    {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        const QTextBlock last = cursor.block();
        // The empty block stays when it is the only one, or when it or its predecessor lies in a
        // table: the block behind a table is one that Qt keeps there, not one a paragraph mark
        // opened.
        if (!last.text().isEmpty() || !last.previous().isValid() || cursor.currentTable() ||
            QTextCursor(last.previous()).currentTable())
            return;
        cursor.deletePreviousChar();
    }

    // Returns an index, not a pointer, because an index stays right when the vector grows. The
    // constructor adds the body first, which gives it 0.
    int AddTarget(QTextDocument* document)
    {
        Target target;
        target.document = document;
        target.cursor = QTextCursor(document);
        m_targets.push_back(target);
        return static_cast<int>(m_targets.size() - 1);
    }

    // The order matters: a picture is placed while its target is still open, a waiting field is
    // inserted before its header takes the last paragraph's format, and a field instruction is
    // looked at once the field's own group is on top again.
    void Pop()
    {
        const State closed = m_stack.back();
        m_stack.pop_back();
        if (m_picture && m_picture->depth > static_cast<int>(m_stack.size()))
            FinishPicture(closed);
        if (m_stack.empty()) {
            // Run still needs the outermost state for the last paragraph's format, so it is saved
            // as the stack runs empty.
            m_closing = closed;
            return;
        }
        // The field's group has closed and its result showed no text. With the field at depth 2,
        // the end of the instruction set m_pendingDepth to 2; the end of the result leaves 2 on
        // the stack and does nothing, the end of the field leaves 1 and inserts the text here.
        if (!m_pendingField.isEmpty() && static_cast<int>(m_stack.size()) < m_pendingDepth)
            InsertPendingField(closed);
        if (closed.target != Top().target) {
            // A header or footer ends: its last paragraph takes its format now.
            Target& part = m_targets[static_cast<size_t>(closed.target)];
            FinishParagraph(part, closed, false);
            part.finished = true;
        }
        // Groups nested inside the instruction close without effect; their text is already part of
        // m_instruction, which is complete only at the outermost brace.
        if (closed.dest == Dest::FieldInstruction && Top().dest != Dest::FieldInstruction) {
            Top().fieldInstruction = m_instruction.trimmed();
            InsertMergeField();
        }
        // The marker stands in a group of its own, so the style it names is handed to the group
        // that holds the paragraph.
        if (closed.dest == Dest::ListMarker && Top().dest != Dest::ListMarker)
            Top().listStyle = closed.listStyle;
    }

    // A run of plain characters up to the next special one.
    void Characters()
    {
        const qsizetype start = m_at;
        while (m_at < m_in.size()) {
            const char c = m_in[m_at];
            if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n')
                break;
            ++m_at;
        }
        QByteArray run = m_in.mid(start, m_at - start);
        while (m_skip > 0 && !run.isEmpty()) {
            run.remove(0, 1);
            --m_skip;
        }
        // The text of an RTF document holds no control characters: a writer escapes them, so a
        // raw one in what would be shown is a damaged file, not a character to show. A tab is
        // taken as other readers take it; the bytes of 128 and above are Windows-1252.
        if (Top().dest == Dest::Text && std::any_of(run.cbegin(), run.cend(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 && c != '\t';
            })) {
            m_damage = text::RtfControlCharacters.Str();
            return;
        }
        if (!run.isEmpty())
            Text(
                cp1252::Decode(std::string_view(run.constData(), static_cast<size_t>(run.size()))));
    }

    // Hands decoded text to what the current group collects. An escape or a brace ends a run, so a
    // font name or an instruction can arrive in pieces and is gathered in a member.
    void Text(const QString& text)
    {
        State& state = Top();
        switch (state.dest) {
        case Dest::Text:
            Insert(text);
            break;
        case Dest::FontTable:
            m_fontName += text;
            // The semicolon ends an entry: the name before it is filed under the number of the
            // last f word in force, and anything behind it in the same piece is dropped.
            if (const qsizetype semicolon = m_fontName.indexOf(u';'); semicolon >= 0) {
                if (state.fontNumber >= 0)
                    m_fonts[state.fontNumber] = m_fontName.left(semicolon).trimmed();
                m_fontName.clear();
            }
            break;
        case Dest::ColorTable:
            for (const QChar c : text) {
                // Each semicolon closes one entry, so an entry's position is its colour number. A
                // table that begins with a bare semicolon has an invalid colour as number 0, which
                // stands for the automatic one, and the first mixed colour becomes number 1.
                if (c == u';') {
                    m_colors.push_back(m_colorSet ? m_color : QColor());
                    m_color = QColor(0, 0, 0);
                    m_colorSet = false;
                }
            }
            break;
        case Dest::Picture:
            if (m_picture)
                m_picture->hex += text.toLatin1();
            break;
        case Dest::FieldInstruction:
            m_instruction += text;
            break;
        case Dest::FieldResult:
            // The first run of the result lends its format to the waiting text; later runs find
            // nothing waiting and add nothing.
            InsertPendingField(state);
            break;
        default:
            break;
        }
    }

    // Marks the runs of a shown field result as a link or page number. The instruction reaches the
    // result's group by inheritance from the field's group, where Pop put it. The number rises at
    // fldrslt and not at each run, so the differently formatted runs of one result stay together.
    QTextCharFormat RunFormat(const State& state) const
    {
        QTextCharFormat format = state.chars;
        const QString& instruction = state.fieldInstruction;
        if (instruction.isEmpty())
            return format;
        const QString word = instruction.section(u' ', 0, 0, QString::SectionSkipEmpty).toUpper();
        if (word == u"HYPERLINK") {
            QString target = instruction.section(u' ', 1, -1, QString::SectionSkipEmpty).trimmed();
            // Keeps what stands between the first two quotes; switches behind the closing quote
            // are no part of the target.
            if (target.startsWith(u'"'))
                target = target.mid(1, target.indexOf(u'"', 1) - 1);
            format = feld::Format(FeldArt::Link, target, format);
        } else if (word == u"PAGE") {
            format = feld::Format(FeldArt::Seitenzahl, {}, format);
        } else {
            return format;
        }
        format.setProperty(feld::Nummer, m_fieldId);
        return format;
    }

    // A merge field of any word processor becomes our placeholder, whatever its shown result;
    // a page number shows "#" until a page is drawn. The text is inserted with the format of
    // the result's first run, or of the field when the result is empty.
    void InsertMergeField()
    {
        State& field = Top();
        const QString instruction = field.fieldInstruction;
        const QString word = instruction.section(u' ', 0, 0, QString::SectionSkipEmpty).toUpper();
        // In a group that is skipped or collects something else there is no place to show the
        // field.
        if (field.dest != Dest::Text)
            return;
        if (word == u"PAGE") {
            m_pendingField = QStringLiteral("#");
            m_pendingArt = FeldArt::Seitenzahl;
        } else if (word == u"MERGEFIELD") {
            QString name = instruction.section(u' ', 1, 1, QString::SectionSkipEmpty);
            name.remove(u'"');
            // Braces are taken off first so that they are not doubled below: both Name and {Name}
            // end as {Name}, while DATUM() and UHRZEIT() stay without braces.
            if (name.startsWith(u'{') && name.endsWith(u'}'))
                name = name.mid(1, name.size() - 2);
            if (name.isEmpty())
                return;
            const QString upper = name.toUpper();
            m_pendingField =
                upper == u"DATUM()" || upper == u"UHRZEIT()" ? name : u'{' + name + u'}';
            m_pendingArt = FeldArt::Platzhalter;
        } else {
            return;
        }
        // The text only waits here, because its format is known with the result's first run.
        // skipResult makes the following fldrslt a FieldResult, and the depth lets Pop notice a
        // field that ends without a run.
        m_pendingDepth = static_cast<int>(m_stack.size());
        field.skipResult = true;
    }

    // Inserts the waiting text at most once, as it is emptied at the end and tested at the start.
    // So the result's runs and the closing of the field's group can both call it without agreeing
    // on who comes first.
    void InsertPendingField(const State& state)
    {
        if (m_pendingField.isEmpty())
            return;
        ++m_fieldId;
        Target& target = m_targets[static_cast<size_t>(state.target)];
        Place(target, state);
        QTextCharFormat format = feld::Format(
            m_pendingArt, m_pendingArt == FeldArt::Platzhalter ? m_pendingField : QString(),
            state.chars);
        format.setProperty(feld::Nummer, m_fieldId);
        target.cursor.insertText(m_pendingField, format);
        m_pendingField.clear();
    }

    // Moves the cursor into or out of tables as the paragraph's table marks say.
    void Place(Target& target, const State& state)
    {
        // Depth 0 is the text outside tables. A paragraph marked as in a table has at least depth
        // 1, even when an itap of 0 stood before its intbl.
        const size_t depth =
            state.inTable ? static_cast<size_t>(std::clamp(state.nesting, 1, MaxNesting)) : 0;
        // Tables deeper than the paragraph are left from the inside out, each time to the block
        // right behind the table. For a table that Qt has deleted, the cursor stays where it is.
        while (target.tables.size() > depth) {
            const TableLevel left = target.tables.back();
            target.tables.pop_back();
            if (left.table) {
                target.cursor = left.table->lastCursorPosition();
                target.cursor.movePosition(QTextCursor::NextBlock);
            }
            target.list = nullptr;
        }
        for (size_t k = 0; k < depth; ++k) {
            // A deleted table takes the levels inside it along; the next step opens a new one at
            // this depth.
            if (k < target.tables.size() && !target.tables[k].table)
                target.tables.resize(k);
            if (k == target.tables.size()) {
                // The row definition of the outermost table comes before its cells. That of an
                // inner table comes after them, so it starts with one column, grows with its cells
                // and gets its widths in EndRow.
                OpenTable(target, k == 0 ? target.cellRight : std::vector<int>());
                continue;
            }
            // The reference stays valid across the resize below, which can only shorten the
            // vector.
            TableLevel& level = target.tables[k];
            // In a table of two columns the second cell mark leaves the column at 2. If a row mark
            // followed, the next text opens a new row; if not, it belongs to a third cell.
            const bool overflow = !level.rowEnded && level.column >= level.table->columns();
            // The cursor already stands in the right cell at this level.
            if (!overflow && !level.rowEnded)
                continue;
            // The cell moves on: the tables inside the one it leaves are done.
            target.tables.resize(k + 1);
            if (overflow) {
                // More cells than the row defined: the table grows, up to a limit after which
                // the further cells join the last one.
                if (level.table->columns() < MaxColumns)
                    level.table->appendColumns(1);
                level.column = level.table->columns() - 1;
            } else {
                level.table->appendRows(1);
                ++level.row;
                level.column = 0;
                level.rowEnded = false;
            }
            target.cursor = level.table->cellAt(level.row, level.column).firstCursorPosition();
        }
    }

    // Inserts a table of one row at the cursor and makes it the innermost level; Place adds the
    // rows and surplus columns as their text comes. Without any cell edges it has one column.
    void OpenTable(Target& target, const std::vector<int>& cellRight)
    {
        const int columns = std::clamp(static_cast<int>(cellRight.size()), 1, MaxColumns);
        QTextTableFormat format;
        format.setCellPadding(target.tables.empty() && target.cellPadding ? *target.cellPadding
                                                                          : 3);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        QList<QTextLength> widths = ColumnWidths(cellRight, columns);
        // A table of the text takes its share of the page's text width, and its columns their
        // shares of the table, as the word processor lays its own tables out: widths fixed in
        // pixels would leave out the borders and run over the margin.
        const int textWidth = m_page.TextBreite();
        double total = 0;
        for (const QTextLength& width : widths)
            total += width.rawValue();
        // Columns of 150 and 450 pixels on a text width of 800 make a table of 75 per cent with
        // columns of 25 and 75 per cent. A table wider than the text is held to 100. Inner tables,
        // and pages with less than 1000 twips of text width, keep their pixels.
        if (target.tables.empty() && total > 0 && textWidth >= 1000) {
            format.setWidth(QTextLength(QTextLength::PercentageLength,
                                        std::min(100.0, 100.0 * total / TwipsToPixels(textWidth))));
            for (QTextLength& width : widths)
                width =
                    QTextLength(QTextLength::PercentageLength, 100.0 * width.rawValue() / total);
        }
        if (!widths.isEmpty())
            format.setColumnWidthConstraints(widths);
        // A table follows the paragraph before it; the empty one that its mark opened would
        // otherwise stand between them as a line of its own.
        const QTextBlock here = target.cursor.block();
        // Deleting joins the empty block to the one before it, so there must be one, and it must
        // not lie across a table's edge: outside tables the block before may not be in one, and
        // inside a cell the cursor may not be in the cell's first block. A waiting page break
        // keeps the empty block.
        bool opened = here.text().isEmpty() && here.previous().isValid() && !target.pageBreak;
        if (target.tables.empty())
            opened = opened && !QTextCursor(here.previous()).currentTable();
        else if (const QTextTableCell cell = target.tables.back().table->cellAt(target.cursor);
                 cell.isValid())
            opened = opened && cell.firstCursorPosition().block() != here;
        if (opened)
            target.cursor.deletePreviousChar();
        TableLevel level;
        level.table = target.cursor.insertTable(1, columns, format);
        target.tables.push_back(level);
        // A list does not run on from the text into a cell.
        target.list = nullptr;
    }

    void Insert(const QString& text)
    {
        // From here on an fs word counts for its text and no longer as the document's own size.
        m_textBegun = true;
        Target& target = Into();
        Place(target, Top());
        target.cursor.insertText(text, RunFormat(Top()));
    }

    // Gives the block at the cursor the paragraph's format and list, and the characters in
    // force at its mark, which an empty line is shown in; a new block follows when asked.
    void FinishParagraph(Target& target, const State& state, bool newBlock)
    {
        // RTF settles a paragraph's format at its mark, so the block gets it after its text is in.
        QTextBlockFormat format = state.block;
        if (target.pageBreak) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            target.pageBreak = false;
        }
        QTextCursor& cursor = target.cursor;
        const QTextBlock block = cursor.block();
        if (state.listStyle != QTextListFormat::ListStyleUndefined) {
            // Qt moves a list of indent 1 in by the document's indent width, which is therefore
            // taken off: a left indent of 48 pixels with an indent width of 40 leaves a margin of
            // 8.
            format.setLeftMargin(
                std::max(0.0, TwipsToPixels(state.leftTwips) - target.document->indentWidth()));
            cursor.setBlockFormat(format);
            // An item joins the list only when it directly follows the last item and has the same
            // style; otherwise a new list begins, and its numbers start again.
            if (target.list && target.list->format().style() == state.listStyle &&
                target.listBlock == block.blockNumber() - 1) {
                target.list->add(block);
            } else {
                QTextListFormat list;
                list.setStyle(state.listStyle);
                list.setIndent(1);
                target.list = cursor.createList(list);
            }
            target.listBlock = block.blockNumber();
        } else {
            // Leaving the list comes before the format is set, because Qt changes the block's
            // indent as it removes it.
            if (QTextList* list = block.textList())
                list->remove(block);
            cursor.setBlockFormat(format);
            target.list = nullptr;
        }
        cursor.setBlockCharFormat(state.chars);
        // The new block starts with a bare format, since its own comes with its own mark; only the
        // characters carry over.
        if (newBlock)
            cursor.insertBlock(QTextBlockFormat(), state.chars);
    }

    void EndParagraph()
    {
        m_textBegun = true;
        Target& target = Into();
        // Empty paragraphs pass through here too, so that they land in their cell or behind the
        // table they follow.
        Place(target, Top());
        FinishParagraph(target, Top(), true);
    }

    // Ends a cell of the table at the given level (1 the outermost).
    void EndCell(int nesting)
    {
        Target& target = Into();
        // A cell mark proves that the paragraph lies in a table of this level, whether or not
        // intbl said so. The correction is made in a copy and leaves the group's state alone.
        State inCell = Top();
        inCell.inTable = true;
        inCell.nesting = nesting;
        Place(target, inCell);
        // No new block is asked for, since the next cell brings its own; another one would leave
        // an empty line at the cell's end.
        FinishParagraph(target, inCell, false);
        // Place has just brought the stack of tables to this level, so the last entry is the table
        // whose cell ends. After the last column the cursor stays put until the next Place
        // decides.
        TableLevel& level = target.tables.back();
        ++level.column;
        if (level.column < level.table->columns())
            target.cursor = level.table->cellAt(level.row, level.column).firstCursorPosition();
    }

    // Only notes that the row is over. The next row is added by Place when more content comes, so
    // the table's last row mark leaves no empty row behind. A mark for a table that is not open is
    // ignored.
    void EndRow(size_t nesting)
    {
        Target& target = Into();
        if (target.tables.size() < nesting || !target.tables[nesting - 1].table)
            return;
        TableLevel& level = target.tables[nesting - 1];
        // The cell opened by the last cell mark stays empty when the row has as many cells as
        // the table has columns; nothing to undo, the next row starts at column 0.
        level.rowEnded = true;
        // A table inside a cell gives its row's widths after the row.
        if (nesting > 1 && level.row == 0 && !target.nestCellRight.empty()) {
            QTextTableFormat format = level.table->format();
            format.setColumnWidthConstraints(
                ColumnWidths(target.nestCellRight, level.table->columns()));
            if (target.nestCellPadding)
                format.setCellPadding(*target.nestCellPadding);
            level.table->setFormat(format);
        }
    }

    void StartPicture()
    {
        // From now on Text gathers the digits and Word the sizes, until Pop sees the stack fall
        // below this depth.
        m_picture = Picture{};
        m_picture->depth = static_cast<int>(m_stack.size());
        m_picture->start = Top().openedAt;
        Top().dest = Dest::Picture;
    }

    // A picture that cannot be shown (a metafile, damaged data) stands as a grey frame of its
    // size that keeps the group as it was read, to be written back unchanged.
    void KeepUnreadPicture(Target& target, const Picture& picture)
    {
        // Run steps over the closing brace before it calls Pop, so m_at stands behind it and the
        // piece holds both braces of the group.
        const QByteArray group = m_in.mid(picture.start, m_at - picture.start);
        const double width = picture.goalWidth > 0 ? TwipsToPixels(picture.goalWidth) : 96;
        const double height = picture.goalHeight > 0 ? TwipsToPixels(picture.goalHeight) : 96;
        // The limits of 8 and 2000 pixels hold for the drawn frame. The size shown in the text is
        // set below from the unlimited goal and the scale, so a goal of 48 pixels at 200 per cent
        // shows as 96.
        const QSize size(std::clamp(static_cast<int>(width), 8, 2000),
                         std::clamp(static_cast<int>(height), 8, 2000));
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(QColor(0xe0, 0xe0, 0xe0));
        for (int x = 0; x < size.width(); ++x) {
            frame.setPixel(x, 0, 0xff808080);
            frame.setPixel(x, size.height() - 1, 0xff808080);
        }
        for (int y = 0; y < size.height(); ++y) {
            frame.setPixel(0, y, 0xff808080);
            frame.setPixel(size.width() - 1, y, 0xff808080);
        }
        // The counter is shared with the readable pictures and rises for each, so no two pictures
        // of a reading share a number.
        const QString name = QStringLiteral("rtfunlesbar%1.png").arg(++m_pictures);
        target.document->addResource(QTextDocument::ImageResource, QUrl(name), frame);
        m_targets[0].document->addResource(QTextDocument::ImageResource, QUrl(name), frame);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(width * std::clamp(picture.scaleX, 1, 1000) / 100.0);
        format.setHeight(height * std::clamp(picture.scaleY, 1, 1000) / 100.0);
        format.setProperty(rtfbild::Unveraendert, group);
        Place(target, Top());
        target.cursor.insertImage(format);
    }

    void FinishPicture(const State& closed)
    {
        Picture picture = std::move(*m_picture);
        m_picture.reset();
        // The picture's group has already left the stack, so the top is the group around it. If
        // that one shows no text, the picture is dropped with it.
        if (m_stack.empty() || Top().dest != Dest::Text)
            return;
        Target& target = m_targets[static_cast<size_t>(closed.target)];
        if (!picture.readable) {
            KeepUnreadPicture(target, picture);
            return;
        }
        QByteArray clean;
        clean.reserve(picture.hex.size());
        for (const char c : picture.hex)
            if (std::isxdigit(static_cast<unsigned char>(c)))
                clean += c;
        const QImage image = QImage::fromData(QByteArray::fromHex(clean));
        // A PNG or JPEG given as binary data behind a bin word ends here as well: Word steps over
        // those bytes, the digits stay empty and the group is kept as it was read.
        if (image.isNull()) {
            KeepUnreadPicture(target, picture);
            return;
        }
        const QString name = QStringLiteral("rtfbild%1.png").arg(++m_pictures);
        target.document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        // The body keeps the pictures of the headers too: these travel as fragments.
        m_targets[0].document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        // Without a goal size the image's own pixels count: 200 pixels at a scale of 50 per cent
        // are shown as 100.
        const double width =
            picture.goalWidth > 0 ? TwipsToPixels(picture.goalWidth) : image.width();
        const double height =
            picture.goalHeight > 0 ? TwipsToPixels(picture.goalHeight) : image.height();
        format.setWidth(width * std::clamp(picture.scaleX, 1, 1000) / 100.0);
        format.setHeight(height * std::clamp(picture.scaleY, 1, 1000) / 100.0);
        Place(target, Top());
        target.cursor.insertImage(format);
    }

    // Returns true when the word named a destination and is used up, false when Word must treat it
    // as an ordinary one. The test for the star comes last: a starred word known here, such as
    // fldinst, pn or shppict, is read, and an unknown one has its group skipped.
    bool Destination(const QByteArray& word, bool starred)
    {
        State& state = Top();
        if (word == "fonttbl")
            state.dest = Dest::FontTable;
        else if (word == "colortbl") {
            state.dest = Dest::ColorTable;
            m_colors.clear();
        } else if (word == "listtable")
            state.dest = Dest::ListTable;
        else if (word == "listoverridetable")
            state.dest = Dest::ListOverrides;
        else if (word == "pict")
            StartPicture();
        else if (word == "shppict")
            ; // its picture follows in the group
        else if (word == "fldinst") {
            state.dest = Dest::FieldInstruction;
            m_instruction.clear();
        } else if (word == "fldrslt") {
            // A result inside a skipped group stays hidden. One whose placeholder is waiting only
            // lends its format, and any other is shown as text.
            state.dest = state.dest == Dest::Skip ? Dest::Skip
                         : state.skipResult       ? Dest::FieldResult
                                                  : Dest::Text;
            ++m_fieldId;
        } else if (word == "field")
            state.fieldInstruction.clear();
        else if (word == "pn")
            state.dest = Dest::ListMarker;
        else if (word == "object")
            state.dest = Dest::Object;
        else if (word == "result" && state.dest == Dest::Object)
            state.dest = Dest::Text;
        else if (word == "nesttableprops") {
            // The row definition of an inner table is read like text so that its words take
            // effect; rowProperties sends its cell edges and padding to the members for inner
            // tables.
            state.dest = Dest::Text;
            state.rowProperties = true;
        } else if (word == "header" || word == "headerl" || word == "headerr" || word == "footer" ||
                   word == "footerl" || word == "footerr" || word == "headerf" || word == "footerf")
            StartPart(word);
        else if (word == "stylesheet" || word == "info" || word == "pntext" || word == "listtext" ||
                 word == "nonshppict" || word == "footnote" || word == "headerfirst" ||
                 word == "annotation" || word == "xe" || word == "tc" || word == "txe" ||
                 word == "bkmkstart" || word == "bkmkend" || word == "nonesttables" || starred)
            state.dest = Dest::Skip;
        else
            return false;
        return true;
    }

    void StartPart(const QByteArray& word)
    {
        // The variants for left and right pages count as the ordinary header or footer, so of
        // several the last one read remains. Those of the first page are kept apart.
        KopfFussArt art = KopfFussArt::Kopf;
        if (word.startsWith("footer"))
            art = word == "footerf" ? KopfFussArt::ErsteFuss : KopfFussArt::Fuss;
        else if (word == "headerf")
            art = KopfFussArt::ErsteKopf;
        // Inside a skipped group the words are still read but must not start a part.
        if (Top().dest == Dest::Skip)
            return;
        auto& part = m_parts[art];
        // A second group of the same kind wins; the first stays alive for the text already
        // aimed at it.
        if (part)
            m_replacedParts.push_back(std::move(part));
        part = std::make_unique<QTextDocument>();
        part->setDefaultFont(m_targets[0].document->defaultFont());
        State& state = Top();
        state.target = AddTarget(part.get());
        // The group inherited the state of the paragraph it stands in. Its table, block format and
        // list belong to the other document and must not reach into this one.
        state.inTable = false;
        state.block = QTextBlockFormat();
        state.listStyle = QTextListFormat::ListStyleUndefined;
    }

    // Reads a backslash and what it introduces: a single symbol, or a word of at most 32 letters
    // with an optional signed number. From fs24 followed by a blank and Text come the word fs and
    // the value 24, and reading goes on at the T.
    void ControlWord()
    {
        ++m_at; // the backslash
        if (m_at >= m_in.size())
            return;
        const char first = m_in[m_at];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++m_at;
            Symbol(first);
            return;
        }
        const qsizetype start = m_at;
        while (m_at < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_at])) &&
               m_at - start < 32)
            ++m_at;
        const QByteArray word = m_in.mid(start, m_at - start);
        bool hasValue = false;
        bool negative = false;
        qint64 value = 0;
        if (m_at < m_in.size() && m_in[m_at] == '-') {
            negative = true;
            ++m_at;
        }
        const qsizetype digits = m_at;
        while (m_at < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_at]))) {
            // Ten digits count and further ones are read over, so the sum cannot overflow. The
            // clamp below then brings it into an int: 9999999999 becomes 1000000000.
            if (m_at - digits < 10)
                value = value * 10 + (m_in[m_at] - '0');
            ++m_at;
        }
        hasValue = m_at > digits;
        if (negative)
            value = -value;
        // One blank belongs to the word as its end; a second one is text.
        if (m_at < m_in.size() && m_in[m_at] == ' ')
            ++m_at;
        const int param =
            static_cast<int>(std::clamp<qint64>(value, -1'000'000'000, 1'000'000'000));

        // The star is a symbol of its own, after which Run lowers m_groupStart again. m_starred
        // carries the mark to the word behind it, for that word alone.
        const bool starred = m_starred;
        m_starred = false;
        // Elsewhere in a group the same word names no destination and goes on to Word.
        if (m_groupStart || starred) {
            if (Destination(word, starred))
                return;
        }
        Word(word, hasValue, param);
    }

    // Handles a backslash followed by something other than a letter. Signs not listed, such as the
    // optional hyphen, show nothing.
    void Symbol(char c)
    {
        switch (c) {
        case '*':
            m_starred = true;
            m_groupStart = true; // the next word names the group's destination
            return;
        case '\'': {
            if (m_at + 2 > m_in.size()) {
                m_at = m_in.size();
                return;
            }
            bool ok = false;
            const int byte = m_in.mid(m_at, 2).toInt(&ok, 16);
            m_at += 2;
            if (!ok)
                return;
            if (m_skip > 0) {
                --m_skip;
                return;
            }
            const char raw = static_cast<char>(byte);
            Text(cp1252::Decode(std::string_view(&raw, 1)));
            return;
        }
        case '~':
            Text(QString(QChar(0xA0)));
            return;
        // The hyphen at which no line may break is shown as a plain one.
        case '_':
            Text(QStringLiteral("-"));
            return;
        case '\\':
        case '{':
        case '}':
            Text(QString(QLatin1Char(c)));
            return;
        // A backslash at the end of a line is a paragraph mark like par.
        case '\r':
        case '\n':
            if (Top().dest == Dest::Text)
                EndParagraph();
            return;
        case '\t':
            Text(QStringLiteral("\t"));
            return;
        default:
            return;
        }
    }

    // Obeys a word as the group's destination demands. The formatting words of TextWord are
    // reached from shown text and from a field's result; other groups know just their own few
    // words.
    void Word(const QByteArray& word, bool hasValue, int param)
    {
        State& state = Top();
        // A switch is on without a number or with any but 0: b and b1 begin bold, b0 ends it.
        const bool on = !hasValue || param != 0;
        switch (state.dest) {
        case Dest::FontTable:
            if (word == "f")
                state.fontNumber = param;
            return;
        case Dest::ColorTable:
            if (word == "red" || word == "green" || word == "blue") {
                const int part = std::clamp(param, 0, 255);
                if (word == "red")
                    m_color.setRed(part);
                else if (word == "green")
                    m_color.setGreen(part);
                else
                    m_color.setBlue(part);
                m_colorSet = true;
            }
            return;
        // The first levelnfc after a list word is that of the outermost level, and later ones are
        // passed over. The listid comes behind the levels and files the number under the list's
        // own.
        case Dest::ListTable:
            if (word == "list")
                m_pendingNumbering = -1;
            else if (word == "levelnfc" && m_pendingNumbering < 0)
                m_pendingNumbering = param;
            else if (word == "listid")
                m_listNumbering[param] = m_pendingNumbering;
            return;
        // Links the number that paragraphs use to a list: listid 7 followed by ls 1 gives ls 1 the
        // numbering of list 7. A list that is not known counts as 0, decimal.
        case Dest::ListOverrides:
            if (word == "listid")
                m_overrideList = param;
            else if (word == "ls")
                m_overrides[param] =
                    m_listNumbering.count(m_overrideList) ? m_listNumbering[m_overrideList] : 0;
            return;
        // The word pnlvlbody says no more than that the paragraph is numbered. It sets decimal
        // where no style stands yet and keeps one already named, so pnucrm gives upper Roman
        // numerals whether it comes before or after.
        case Dest::ListMarker:
            if (word == "pnlvlblt")
                state.listStyle = QTextListFormat::ListDisc;
            else if (word == "pndec" || word == "pnlvlbody")
                state.listStyle =
                    state.listStyle == QTextListFormat::ListStyleUndefined || word == "pndec"
                        ? QTextListFormat::ListDecimal
                        : state.listStyle;
            else if (word == "pnlcltr")
                state.listStyle = QTextListFormat::ListLowerAlpha;
            else if (word == "pnucltr")
                state.listStyle = QTextListFormat::ListUpperAlpha;
            else if (word == "pnlcrm")
                state.listStyle = QTextListFormat::ListLowerRoman;
            else if (word == "pnucrm")
                state.listStyle = QTextListFormat::ListUpperRoman;
            return;
        case Dest::Picture:
            if (!m_picture)
                return;
            if (word == "pngblip" || word == "jpegblip")
                m_picture->readable = true;
            else if (word == "picwgoal")
                m_picture->goalWidth = std::clamp(param, 0, 200000);
            else if (word == "pichgoal")
                m_picture->goalHeight = std::clamp(param, 0, 200000);
            else if (word == "picscalex")
                m_picture->scaleX = param;
            else if (word == "picscaley")
                m_picture->scaleY = param;
            else if (word == "bin")
                Skip(param);
            return;
        // Binary data can hold braces and backslashes. It must be stepped over even in groups that
        // are thrown away, or it would upset the count of groups.
        case Dest::Skip:
        case Dest::Object:
        case Dest::FieldInstruction:
            if (word == "bin")
                Skip(param);
            return;
        case Dest::FieldResult:
            // Only the result's format counts; its text and breaks are the instruction's.
            if (word == "par" || word == "sect" || word == "page" || word == "cell" ||
                word == "row" || word == "line" || word == "tab")
                return;
            break;
        case Dest::Text:
            break;
        }
        TextWord(word, hasValue, param, on);
    }

    // Stops at the end of the input; a negative count moves nothing.
    void Skip(int bytes) { m_at = std::min(m_in.size(), m_at + std::max(bytes, 0)); }

    // Changes to characters and paragraphs go to the top state and end with its group, while page
    // sizes and margins go straight to the page and stay. Words not listed are ignored.
    void TextWord(const QByteArray& word, bool hasValue, int param, bool on)
    {
        State& state = Top();
        QTextCharFormat& chars = state.chars;
        QTextBlockFormat& block = state.block;
        // Limits a length in both directions before it is converted, whatever number the file
        // gives.
        const auto twips = [&](int limit) { return std::clamp(param, -limit, limit); };
        if (word == "par" || word == "sect")
            EndParagraph();
        else if (word == "line")
            Text(QString(QChar(0x2028)));
        else if (word == "tab")
            Text(QStringLiteral("\t"));
        else if (word == "page") {
            // Text already in the block is closed as a paragraph of its own; an empty block stays
            // and takes the break itself.
            if (!Into().cursor.block().text().isEmpty())
                EndParagraph();
            Into().pageBreak = true;
        } else if (word == "pard") {
            // Resets the paragraph with its table and list marks but leaves the characters alone,
            // which only plain resets.
            m_textBegun = true;
            block = QTextBlockFormat();
            state.leftTwips = 0;
            state.inTable = false;
            state.nesting = 1;
            state.listStyle = QTextListFormat::ListStyleUndefined;
        } else if (word == "plain")
            chars = m_defaultChars;
        else if (word == "b")
            chars.setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (word == "i")
            chars.setFontItalic(on);
        else if (word == "ul")
            chars.setFontUnderline(on);
        else if (word == "ulnone")
            chars.setFontUnderline(false);
        else if (word.startsWith("ul") && word.size() > 2 && word != "uc")
            chars.setFontUnderline(on);
        else if (word == "strike")
            chars.setFontStrikeOut(on);
        else if (word == "fs") {
            // The size comes in half points: 25 gives 12.5 points. It is held between 1 and 1638
            // points, and a word without a number changes nothing.
            if (hasValue && param > 0) {
                chars.setFontPointSize(std::clamp(param, 2, 3276) / 2.0);
                // Given for the whole document before its text, it is the document's own size.
                if (m_stack.size() == 1 && !m_textBegun)
                    m_documentSize = chars.fontPointSize();
            }
        } else if (word == "deff")
            m_defaultFont = param;
        else if (word == "f") {
            // A number the font table does not have keeps the face in force.
            if (const auto font = m_fonts.find(param); font != m_fonts.end())
                chars.setFontFamilies({font->second});
        } else if (word == "cf") {
            // Number 0, one beyond the table and an entry without a colour all go back to the
            // automatic colour.
            if (param > 0 && param < static_cast<int>(m_colors.size()) && m_colors[param].isValid())
                chars.setForeground(m_colors[param]);
            else
                chars.clearProperty(QTextFormat::ForegroundBrush);
        } else if (word == "highlight" || word == "cb" || word == "chcbpat") {
            if (param > 0 && param < static_cast<int>(m_colors.size()) && m_colors[param].isValid())
                chars.setBackground(m_colors[param]);
            else
                chars.clearProperty(QTextFormat::BackgroundBrush);
        } else if (word == "super")
            chars.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (word == "sub")
            chars.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (word == "nosupersub")
            chars.setVerticalAlignment(QTextCharFormat::AlignNormal);
        else if (word == "pagebb")
            // The break before a paragraph, as other word processors write it.
            block.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore
                                        : QTextFormat::PageBreak_Auto);
        else if (word == "ql")
            block.setAlignment(Qt::AlignLeft);
        else if (word == "qc")
            block.setAlignment(Qt::AlignHCenter);
        else if (word == "qr")
            block.setAlignment(Qt::AlignRight);
        else if (word == "qj")
            block.setAlignment(Qt::AlignJustify);
        else if (word == "li") {
            // The true value is remembered even when it is negative; the block's margin stops at
            // 0.
            state.leftTwips = twips(100000);
            block.setLeftMargin(std::max(0.0, TwipsToPixels(state.leftTwips)));
        } else if (word == "ri")
            block.setRightMargin(std::max(0.0, TwipsToPixels(twips(100000))));
        else if (word == "fi")
            block.setTextIndent(TwipsToPixels(twips(100000)));
        else if (word == "sb")
            block.setTopMargin(std::max(0.0, TwipsToPixels(twips(100000))));
        else if (word == "sa")
            block.setBottomMargin(std::max(0.0, TwipsToPixels(twips(100000))));
        else if (word == "intbl")
            state.inTable = true;
        else if (word == "itap") {
            // A level of 0 takes the paragraph out of all tables.
            state.nesting = std::clamp(param, 0, MaxNesting);
            state.inTable = state.nesting > 0;
        } else if (word == "trowd") {
            (state.rowProperties ? Into().nestCellRight : Into().cellRight).clear();
            (state.rowProperties ? Into().nestCellPadding : Into().cellPadding).reset();
        } else if (word == "trpaddl" || word == "trpaddt" || word == "trpaddr" ||
                   word == "trpaddb") {
            (state.rowProperties ? Into().nestCellPadding : Into().cellPadding) =
                std::min(TwipsToPixels(std::clamp(param, 0, 1440)), 96.0);
        } else if (word == "cellx") {
            // Each cellx gives the right edge of one cell, so the count since the last trowd is
            // the number of columns with which Place opens the next outermost table.
            auto& cellRight = state.rowProperties ? Into().nestCellRight : Into().cellRight;
            if (cellRight.size() < MaxColumns)
                cellRight.push_back(std::clamp(param, 0, 200000));
        } else if (word == "cell")
            EndCell(1);
        else if (word == "nestcell")
            EndCell(std::max(state.nesting, 2));
        else if (word == "row")
            EndRow(1);
        else if (word == "nestrow")
            EndRow(static_cast<size_t>(std::max(state.nesting, 2)));
        else if (word == "ls") {
            // This alone makes the paragraph a list item, until pard ends it. A number without an
            // entry gives decimal.
            const auto found = m_overrides.find(param);
            state.listStyle = StyleForNumbering(found == m_overrides.end() ? 0 : found->second);
        } else if (word == "u") {
            // The 16-bit unit is written as a signed number, so values from 32768 on come out
            // negative: -3913 stands for 61623, which is F0B7 in hex.
            const char16_t unit = static_cast<char16_t>(param < 0 ? param + 65536 : param);
            Text(QString(QChar(unit)));
            m_skip = state.ucSkip;
        } else if (word == "uc")
            state.ucSkip = std::clamp(param, 0, 10);
        else if (word == "emdash")
            Text(QString(QChar(0x2014)));
        else if (word == "endash")
            Text(QString(QChar(0x2013)));
        else if (word == "bullet")
            Text(QString(QChar(0x2022)));
        else if (word == "lquote")
            Text(QString(QChar(0x2018)));
        else if (word == "rquote")
            Text(QString(QChar(0x2019)));
        else if (word == "ldblquote")
            Text(QString(QChar(0x201C)));
        else if (word == "rdblquote")
            Text(QString(QChar(0x201D)));
        else if (word == "paperw" && param > 0)
            m_page.breite = std::clamp(param, 1000, 200000);
        else if (word == "paperh" && param > 0)
            m_page.hoehe = std::clamp(param, 1000, 200000);
        else if (word == "margl")
            m_page.links = std::clamp(param, 0, 50000);
        else if (word == "margr")
            m_page.rechts = std::clamp(param, 0, 50000);
        else if (word == "margt")
            m_page.oben = std::clamp(param, 0, 50000);
        else if (word == "margb")
            m_page.unten = std::clamp(param, 0, 50000);
        else if (word == "headery")
            m_page.kopfAbstand = std::clamp(param, 0, 50000);
        else if (word == "footery")
            m_page.fussAbstand = std::clamp(param, 0, 50000);
        else if (word == "titlepg")
            m_titlePage = true;
        else if (word == "bin")
            Skip(param);
    }

    const QByteArray& m_in;
    TextSeite& m_page;
    // Owns the documents of headers and footers; the targets merely point to them.
    std::map<KopfFussArt, std::unique_ptr<QTextDocument>> m_parts;
    std::vector<std::unique_ptr<QTextDocument>> m_replacedParts;
    bool m_titlePage = false;
    // The next byte to read.
    qsizetype m_at = 0;
    std::vector<State> m_stack;
    State m_closing; // the document's own group as it closed
    std::vector<Target> m_targets;
    QTextCharFormat m_defaultChars;
    // True from an opening brace until a word, a symbol or text follows.
    bool m_groupStart = false;
    bool m_textBegun = false;  // a paragraph or its text has begun
    double m_documentSize = 0; // points; none given
    int m_defaultFont = -1;
    bool m_starred = false;
    int m_skip = 0;
    QString m_damage; // why reading stopped inside the document
    std::map<int, QString> m_fonts;
    QString m_fontName;
    std::vector<QColor> m_colors;
    QColor m_color{0, 0, 0};
    bool m_colorSet = false;
    std::map<int, int> m_listNumbering;
    std::map<int, int> m_overrides;
    // -1 while the current list has not given the numbering of a level.
    int m_pendingNumbering = -1;
    int m_overrideList = 0;
    // Holds a value only from the pict word until the end of its group.
    std::optional<Picture> m_picture;
    int m_pictures = 0;
    QString m_instruction;
    // Empty when no field waits to be inserted.
    QString m_pendingField;
    FeldArt m_pendingArt = FeldArt::Keins;
    int m_pendingDepth = 0;
    int m_fieldId = 0x40000000;
};

} // namespace

// An image takes up one character of a block, so the length of a marked fragment is its number of
// pictures. The walk covers table cells too, as their blocks are in the same chain, but not
// headers and footers, which are documents of their own.
int UnreadPictures(const QTextDocument& document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(rtfbild::Unveraendert))
                count += it.fragment().length();
    return count;
}

// Text goes into the body as it is met, so after a false the body can hold the part before the
// damage, while the page has not received its headers and footers. The problem pointer may be
// null; after a success the text is empty.
bool ReadRtf(const QByteArray& bytes, QTextDocument& body, TextSeite& page, QString* problem)
{
    QString reason;
    Reader reader(bytes, body, page);
    const bool read = reader.Run(reason);
    if (problem)
        *problem = reason;
    return read;
}
