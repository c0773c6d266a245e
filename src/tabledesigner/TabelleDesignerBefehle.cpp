// The table designer's menu and tool bar, and the commands that open a dialog first.

#include "designer/LeistenFarben.h"
#include "designer/RahmenAuswahl.h"
#include "designer/RahmenDialog.h"
#include "designer/SchreibweiseDialog.h"
#include "foundation/Drawing.h"
#include "foundation/Messages.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/commands/TableDesigner.h"
#include "resources/texts/Application.h"
#include "resources/texts/Designer.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/TableDesigner.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "tabledesigner/TabelleDesignerGrid.h"

namespace {

// The menu model belongs to the kind of document, not to one window. InstallCommands calls this
// for its document, but only the first call finds the model empty and fills it and the tool bar.
void BuildDesignerMenu()
{
    MenuModel& model = Menus::Model(DocumentKind::TableDesigner);
    if (!model.Popups().empty())
        return;
    using E = MenuEntry;
    namespace c = command;
    // The entries name commands only; what a command does and when it is enabled or checked is
    // decided by the document's command list. The anchors are named places for entries inserted
    // later, as the sort menu of the address window does with its own anchor.
    model = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::CloseTableDesigner), E::Separator(), E::Item(c::TableTemplate),
                    E::Item(c::NewTable), E::Item(c::DuplicateTable), E::Item(c::ChangeTable),
                    E::Item(c::DeleteTable), E::Separator(), E::Item(c::LayoutPrint),
                    E::Item(c::LayoutPreview), E::Separator(),
                    E::Anchor(QStringLiteral("Datei.Ende")), E::Item(c::Exit)}),
        E::Submenu(text::MenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::SaveTable), E::Item(c::CancelTable), E::Separator(),
                    E::Item(c::Undo), E::Item(c::Redo), E::Separator(), E::Item(c::DesignerCut),
                    E::Item(c::DesignerCopy), E::Item(c::DesignerPaste),
                    E::Anchor(QStringLiteral("Bearbeiten.Ende"))}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Submenu(text::MenuToolBars, QStringLiteral("Ansicht.Symbolleiste"),
                               {E::Item(c::StandardToolBar)}),
                    E::Item(c::StatusBar), E::Separator(), E::Item(c::PropertyBar)}),
        E::Submenu(text::MenuColumn, QStringLiteral("Spalte"),
                   {E::Item(c::NewColumn), E::Separator(), E::Item(c::DeleteColumn)}),
        E::Submenu(
            text::MenuFormat, QStringLiteral("Format"),
            {E::Submenu(text::MenuCharacters, QStringLiteral("Format.Zeichen"),
                        {E::Item(c::FontNormal), E::Item(c::FontBold), E::Item(c::FontItalic),
                         E::Item(c::FontUnderline), E::Item(c::FontStrikeOut), E::Separator(),
                         E::Item(c::FontColour), E::Item(c::FontFace)}),
             E::Submenu(text::MenuAlignment, QStringLiteral("Format.Ausrichtung"),
                        {E::Item(c::AlignLeft), E::Item(c::AlignCentre), E::Item(c::AlignRight)}),
             E::Item(c::ColumnCase), E::Item(c::ObjectFrame),
             E::Submenu(text::MenuBackground, QStringLiteral("Format.Hintergrund"),
                        {E::Item(c::NoFill), E::Item(c::FillColour)})}),
        E::Submenu(text::MenuMove, QStringLiteral("Verschieben"),
                   {E::Item(c::MoveColumnFirst), E::Item(c::MoveColumnLeft),
                    E::Item(c::MoveColumnRight), E::Item(c::MoveColumnLast)}),
        E::Submenu(text::MenuExtras, QStringLiteral("Extras"),
                   {E::Item(c::TitleFont), E::Separator(), E::Item(c::TitleRowShown),
                    E::Item(c::CursorColumnShown), E::Item(c::EqualRowHeights), E::Separator(),
                    E::Item(c::ToggleUndo), E::Anchor(QStringLiteral("Extras.Ende"))}),
        WindowMenu(),
        HelpMenu(),
    });
    // Printing differs from the menu: the tool bar carries LayoutPrintDirect, which calls
    // PrintLayout(true), the menu LayoutPrint with false.
    Menus::ToolBar(DocumentKind::TableDesigner) = {
        c::CloseTableDesigner, c::NewTable,        c::TableTemplate,  Menus::kSeparator,
        c::LayoutPrintDirect,  c::LayoutPreview,   Menus::kSeparator, c::SaveTable,
        c::CancelTable,        Menus::kSeparator,  c::Undo,           c::Redo,
        Menus::kSeparator,     c::DesignerCut,     c::DesignerCopy,   c::DesignerPaste,
        Menus::kSeparator,     c::NewColumn,       Menus::kSeparator, c::MoveColumnFirst,
        c::MoveColumnLeft,     c::MoveColumnRight, c::MoveColumnLast,
    };
}

} // namespace

// Enters the commands of the catalogue, the layout and the window, after the shared base commands
// and those of the columns. The conditions are functions that ask for the state at each query, so
// nothing has to be updated here when the catalogue changes its mode.
void TabelleDesignerDoc::InstallCommands()
{
    BuildDesignerMenu();
    InstallBaseCommands();
    InstallColumnCommands();
    namespace c = command;
    // A reference to the member: the lambdas that capture it refer to m_catalogue itself, not to a
    // local variable, and so can run after this method has returned.
    KatalogBearbeitung& k = m_catalogue;
    // Two grades of readiness: browsing only asks that no edit is pending, while records also asks
    // for the mode Anzeigen. New and the template need the first, Duplicate and Change the second.
    const auto browsing = [&k] { return !k.Editing(); };
    const auto records = [&k] { return !k.Editing() && k.Modus() == Designermodus::Anzeigen; };
    m_commands.Add(c::Close, {.run = [this] { CloseDesigner(true); }});
    m_commands.Add(c::CloseWindow, {.run = [this] { CloseDesigner(true); }});
    m_commands.Add(c::TableTemplate, {.run = [&k] { k.OnTemplate(); }, .enabled = browsing});
    m_commands.Add(c::NewTable, {.run = [&k] { k.OnNew(); }, .enabled = browsing});
    m_commands.Add(c::DuplicateTable, {.run = [&k] { k.OnDuplicate(); }, .enabled = records});
    m_commands.Add(c::ChangeTable, {.run = [&k] { k.OnChange(); }, .enabled = records});
    m_commands.Add(c::DeleteTable,
                   {.run = [&k] { k.OnDelete(); },
                    .enabled = [this, records] { return records() && ColumnCount() > 1; }});
    // Save and Cancel are enabled exactly while the catalogue is editing, which is when New,
    // Duplicate, Change and Delete are not.
    m_commands.Add(c::SaveTable,
                   {.run = [&k] { k.OnSave(); }, .enabled = [&k] { return k.Editing(); }});
    m_commands.Add(c::CancelTable,
                   {.run = [&k] { k.OnCancel(); }, .enabled = [&k] { return k.Editing(); }});
    m_commands.Add(c::LayoutPrint, {.run = [this] { PrintLayout(false); }});
    m_commands.Add(c::LayoutPrintDirect, {.run = [this] { PrintLayout(true); }});
    m_commands.Add(c::LayoutPreview, {.run = [this] { PreviewLayout(); }});
    InstallPropertyBarCommand();
}

// The commands that act on a column. Their conditions look up the current column at each query
// instead of holding a pointer to it, as columns are added, moved and deleted while the commands
// stay.
void TabelleDesignerDoc::InstallColumnCommands()
{
    namespace c = command;
    const auto current = [this] { return HasCurrentColumn(); };
    // Used by delete, cut and move: the first two would otherwise take away the last column, and a
    // single column has nowhere to move.
    const auto several = [this] { return ColumnCount() > 1; };
    // Builds the check-mark test for one font attribute. The attribute is passed as a pointer to
    // member, so bold, italic, underline and strike-out share the code. HasCurrentColumn stands
    // first because m_current may be used as an index only when there is a current column.
    const auto font = [this](auto member) {
        return [this, member] {
            return HasCurrentColumn() && m_format.columns[size_t(m_current)].font.*member;
        };
    };
    // The same for alignment: the number given is compared with the one stored in the column.
    const auto aligned = [this](int alignment) {
        return [this, alignment] {
            return HasCurrentColumn() && m_format.columns[size_t(m_current)].alignment == alignment;
        };
    };
    m_commands.Add(c::NewColumn, {.run = [this] { NewColumn(); },
                                  .enabled = [this] { return ColumnCount() < kMaxColumns; }});
    m_commands.Add(c::DeleteColumn, {.run = [this] { DeleteColumn(true); }, .enabled = several});
    m_commands.Add(c::DesignerCopy, {.run = [this] { CopyColumn(); }, .enabled = current});
    // Cutting also removes the column, so it needs a second one, whereas copying needs only a
    // current one.
    m_commands.Add(c::DesignerCut, {.run = [this] { CutColumn(); }, .enabled = several});
    // Pasting adds a column and is therefore bound by kMaxColumns like New, and it needs something
    // on the object clipboard as well.
    m_commands.Add(
        c::DesignerPaste,
        {.run = [this] { PasteColumn(-1); },
         .enabled =
             [this] { return !ObjectClipboard().isEmpty() && ColumnCount() < kMaxColumns; }});
    for (int direction = 0; direction < 4; ++direction) {
        // The position in this array is the number handed to MoveColumn: 0 first, 1 left, 2 right,
        // 3 last. Changing the order here would make the commands move columns the wrong way.
        const Command* commands[] = {&c::MoveColumnFirst, &c::MoveColumnLeft, &c::MoveColumnRight,
                                     &c::MoveColumnLast};
        m_commands.Add(*commands[direction],
                       {.run = [this, direction] { MoveColumn(direction); }, .enabled = several});
    }
    // Here the position is also the value kept in the column: 0 left, 1 centre, 2 right.
    // AlignColumn receives it and aligned compares with it, so all three must agree.
    const Command* alignments[] = {&c::AlignLeft, &c::AlignCentre, &c::AlignRight};
    for (int alignment = 0; alignment < 3; ++alignment)
        m_commands.Add(*alignments[alignment],
                       {.run = [this, alignment] { AlignColumn(alignment); },
                        .enabled = current,
                        .checked = aligned(alignment)});
    // The numbers 0 to 4 passed to SetColumnFontStyle stand for normal, bold, italic, underline
    // and strike-out. Normal has no check mark of its own.
    m_commands.Add(c::FontNormal, {.run = [this] { SetColumnFontStyle(0); }, .enabled = current});
    m_commands.Add(c::FontBold, {.run = [this] { SetColumnFontStyle(1); },
                                 .enabled = current,
                                 .checked = font(&SchriftBeschreibung::bold)});
    m_commands.Add(c::FontItalic, {.run = [this] { SetColumnFontStyle(2); },
                                   .enabled = current,
                                   .checked = font(&SchriftBeschreibung::italic)});
    m_commands.Add(c::FontUnderline, {.run = [this] { SetColumnFontStyle(3); },
                                      .enabled = current,
                                      .checked = font(&SchriftBeschreibung::underline)});
    m_commands.Add(c::FontStrikeOut, {.run = [this] { SetColumnFontStyle(4); },
                                      .enabled = current,
                                      .checked = font(&SchriftBeschreibung::strikeOut)});
    // The flag chooses what the colour dialog changes: false the text here, true the background
    // for FillColour.
    m_commands.Add(c::FontColour, {.run = [this] { OnColourDialog(false); }, .enabled = current});
    m_commands.Add(c::FontFace, {.run = [this] { OnFontDialog(); }, .enabled = current});
    m_commands.Add(c::ColumnCase, {.run = [this] { OnCaseDialog(); }, .enabled = current});
    m_commands.Add(c::ObjectFrame, {.run = [this] { OnFrameDialog(); }, .enabled = current});
    m_commands.Add(
        c::NoFill,
        {.run = [this] { ToggleNoFill(); },
         .enabled = current,
         .checked =
             [this] { return HasCurrentColumn() && m_format.columns[size_t(m_current)].noFill; }});
    m_commands.Add(c::FillColour, {.run = [this] { OnColourDialog(true); }, .enabled = current});
    // A button in two parts: pressing it applies the colour remembered in BarTextColour(), the
    // drop-down picks another one, remembers it and applies it at once.
    m_commands.Add(c::TextColourButton,
                   {.run = [this] { SetTextColour(BarTextColour()); },
                    .enabled = current,
                    .dropDown =
                        [this](const QRect& button) {
                            if (!HasCurrentColumn())
                                return;
                            const std::optional<QColor> picked = LColorButton::PickBelow(
                                button, Qt::black,
                                GetStandardColor(m_format.columns[size_t(m_current)].textColor),
                                Window());
                            // A column keeps its text colour as a standard colour, so any other
                            // pick is dropped here, neither remembered nor applied. An empty
                            // result means nothing was picked.
                            if (picked && IsStandardColour(*picked)) {
                                BarTextColour() = *picked;
                                SetTextColour(*picked);
                            }
                        }});
    m_commands.Add(c::FillColourButton,
                   {.run = [this] { SetBackground(BarFillColour()); },
                    .enabled = current,
                    .dropDown =
                        [this](const QRect& button) {
                            if (!HasCurrentColumn())
                                return;
                            const std::optional<QColor> picked = LColorButton::PickBelow(
                                button, Qt::white, m_format.columns[size_t(m_current)].background,
                                Window());
                            // The background is held as a full colour, so any picked one is
                            // accepted, without the test for standard colours that the text needs.
                            if (picked) {
                                BarFillColour() = *picked;
                                SetBackground(*picked);
                            }
                        }});
    // Works like the colour buttons, with m_lastFrameStyle as the remembered choice.
    m_commands.Add(c::FrameButton,
                   {.run =
                        [this] {
                            TabellenSpalte* column = Current();
                            // A column that already has the style is left alone, so that no change
                            // is marked where nothing changes.
                            if (!column || GetFrameStyle(*column) == m_lastFrameStyle)
                                return;
                            SetFrameStyle(*column, m_lastFrameStyle);
                            MarkChanged(text::StepFrame);
                            AfterStep();
                        },
                    .enabled = current,
                    .dropDown =
                        [this](const QRect& button) {
                            TabellenSpalte* column = Current();
                            if (!column)
                                return;
                            SymbolAuswahl picker(TabelleRahmenAuswahl(), GetFrameStyle(*column),
                                                 Window());
                            const std::optional<int> style = picker.Pick(button);
                            if (!style)
                                return;
                            // Remembered even when the current column already has this style, so
                            // that the button can give it to the next column.
                            m_lastFrameStyle = *style;
                            // Fetched again, because the columns may have changed while the picker
                            // was open and the earlier pointer need not hold any more.
                            column = Current();
                            if (column && GetFrameStyle(*column) != *style) {
                                SetFrameStyle(*column, *style);
                                MarkChanged(text::StepFrame);
                                AfterStep();
                            }
                        }});
    // The title font and the three switches belong to the table as a whole, so they do not depend
    // on a current column.
    m_commands.Add(c::TitleFont, {.run = [this] { OnTitleFontDialog(); }});
    m_commands.Add(c::TitleRowShown, {.run = [this] { ToggleTitleRow(); },
                                      .checked = [this] { return m_format.titleRow; }});
    m_commands.Add(c::CursorColumnShown, {.run = [this] { ToggleCursorColumn(); },
                                          .checked = [this] { return m_format.cursorColumn; }});
    m_commands.Add(c::EqualRowHeights, {.run = [this] { ToggleEqualRowHeights(); },
                                        .checked = [this] { return m_format.equalRowHeights; }});
}

// One dialog for two kinds of colour. Text is limited to the standard colours, the background is
// not.
void TabelleDesignerDoc::OnColourDialog(bool background)
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    // The background is stored as a colour, the text colour as a number that GetStandardColor must
    // first turn into one.
    const QColor old = background ? column->background : GetStandardColor(column->textColor);
    const QColor picked = LColorButton::ChooseColour(old, Window());
    // An invalid colour means that none was chosen; the column stays as it is.
    if (!picked.isValid())
        return;
    // Returns before the test for standard colours, which applies to the text only.
    if (background) {
        SetBackground(picked);
        return;
    }
    // A colour outside the standard ones is refused with a message here, whereas the font dialogs
    // convert it.
    if (!IsStandardColour(picked)) {
        ShowMessageById(text::NotAStandardColour, Buttons::Ok, Icon::Warning);
        return;
    }
    SetTextColour(picked);
}

namespace {

QFont ToQFont(const SchriftBeschreibung& font)
{
    QFont result(font.face);
    // Qt accepts only point sizes above 0, so a stored size of 0 becomes 1.
    result.setPointSize(qMax(1, font.size));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

// Starts from the old description, so that whatever a QFont does not bring along keeps its value.
SchriftBeschreibung FromQFont(const QFont& font, const SchriftBeschreibung& old)
{
    SchriftBeschreibung result = old;
    // A longer family name is cut to its first 31 characters.
    result.face = font.family().left(31);
    // pointSize() gives -1 for a font whose size was set in pixels; that becomes 1.
    result.size = qMax(1, font.pointSize());
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    result.strikeOut = font.strikeOut();
    return result;
}

} // namespace

// Changes font and text colour of the current column in one step: both are written before the
// change is marked once.
void TabelleDesignerDoc::OnFontDialog()
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    // The comparison later uses this converted font, not the stored description. A stored size of
    // 0, shown as 1, therefore does not count as a change when the user confirms without altering
    // anything.
    const QFont before = ToQFont(column->font);
    const QColor beforeColour = GetStandardColor(column->textColor);
    QFont font = before;
    QColor colour = beforeColour;
    // GetFont has to run first, as it writes the choice into font and colour, which SameChoice
    // then compares. Cancelling and confirming the same values both end here, with nothing marked
    // as changed.
    if (!LFontDialog::GetFont(Window(), font, colour, FontWeights::NormalAndBold) ||
        LFontDialog::SameChoice(font, colour, before, beforeColour))
        return;
    // The dialog ran its own event loop, so the pointer from before it is not used again.
    column = Current();
    // The old font is passed along as the base for the parts the dialog does not set.
    column->font = FromQFont(font, column->font);
    // A colour outside the standard ones becomes black.
    column->textColor = FindStandardColor(colour);
    MarkChanged(text::StepFont);
    AfterStep();
}

// The counterpart of OnFontDialog for the title row. It works on the table's format, so no column
// is needed, and it leaves the writing to SetTitleFont.
void TabelleDesignerDoc::OnTitleFontDialog()
{
    const QFont before = ToQFont(m_format.titleFont);
    const QColor beforeColour = GetStandardColor(m_format.titleColor);
    QFont font = before;
    QColor colour = beforeColour;
    if (!LFontDialog::GetFont(Window(), font, colour, FontWeights::NormalAndBold) ||
        LFontDialog::SameChoice(font, colour, before, beforeColour))
        return;
    SetTitleFont(FromQFont(font, m_format.titleFont), FindStandardColor(colour));
}

// The dialog works on a copy of the frame's values, so cancelling has nothing to undo.
void TabelleDesignerDoc::OnFrameDialog()
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    RahmenWerte frame;
    // The stored number is bounded before the cast, so that it names one of the types 0 to 4: 7
    // becomes 4, -1 becomes 0.
    frame.type = RahmenTyp(qBound(0, column->frameType, 4));
    frame.top = column->frameTop;
    frame.bottom = column->frameBottom;
    frame.left = column->frameLeft;
    frame.right = column->frameRight;
    frame.colorIndex = column->frameColor;
    RahmenDialog dialog(Window(), frame, column->background, GetStandardColor(column->textColor),
                        RahmenModus::Tabelle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const RahmenWerte chosen = dialog.Values();
    // Only the chosen values are handed over; the column pointer from before the dialog is not
    // used after it.
    SetFrame(int(chosen.type), chosen.top, chosen.bottom, chosen.left, chosen.right,
             chosen.colorIndex);
}

void TabelleDesignerDoc::OnCaseDialog()
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    // The stored value is brought into the range 0 to 2 before it preselects an entry: 5 would
    // select entry 2. The column itself changes only through SetCase, after the dialog is
    // accepted.
    SchreibweiseDialog dialog(Window(), qBound(0, column->textCase, 2));
    if (dialog.exec() == QDialog::Accepted)
        SetCase(dialog.Index());
}
