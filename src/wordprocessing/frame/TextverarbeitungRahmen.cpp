#include "wordprocessing/frame/TextverarbeitungRahmen.h"

#include "foundation/Messages.h"
#include "foundation/controls/ToolBarKeys.h"
#include "foundation/controls/ToolBarRows.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/combos/LZoomComboBox.h"
#include "foundation/controls/fonts/LFontCombo.h"
#include "foundation/controls/fonts/LFontSizeCombo.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/WordProcessor.h"
#include "shell/commands/CommandRouter.h"
#include "wordprocessing/dialogs/SuchenDialog.h"
#include "wordprocessing/editor/Lineal.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextList>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The frames around the window's bar on the screen: the program's window and the window's own.
constexpr int kFramesAround = 32;

// Whether a box is being left at this moment.
class Leaving : public QObject
{
public:
    explicit Leaving(QComboBox& box)
        : QObject(&box)
    {
        box.installEventFilter(this);
    }
    bool Now() const { return m_now; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            m_now = true;
            QTimer::singleShot(0, this, [this] { m_now = false; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_now = false;
};

} // namespace

TextverarbeitungRahmen::TextverarbeitungRahmen(TextverarbeitungDoc& document)
    : m_document(document)
    , m_editor(new TextEditor(document.Text()))
    , m_ruler(new Lineal(*m_editor))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_ruler->setToolTip(text::RulerTip);
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ruler);
    layout->addWidget(m_editor, 1);
    setCentralWidget(centre);
    BuildFormatBar();
    BuildHeaderFooterBar();
    // F6 leads from the text to the bars and back; Tab walks their tools.
    std::vector<QToolBar*> bars = m_formatRows;
    bars.insert(bars.end(), m_headerRows.begin(), m_headerRows.end());
    toolbarkeys::Serve(bars, *m_editor);
    connect(m_editor, &TextEditor::CursorMoved, this, [this] {
        ShowCaretFormat();
        m_document.ShowStatusTexts();
        CommandRouter::Instance().ScheduleUpdate();
    });
    connect(m_editor, &TextEditor::ZoomChanged, this, &TextverarbeitungRahmen::ShowZoom);
    connect(m_editor, &TextEditor::KopfFussChanged, this, [this](int art) {
        m_headerBar->setVisible(art != 0);
        m_document.ShowStatusTexts();
        CommandRouter::Instance().ScheduleUpdate();
    });
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this,
            &TextverarbeitungRahmen::ShowContextMenu);
    resize(1000, 700);
    ShowZoom(m_editor->Zoom());
    ShowCaretFormat();
}

TextverarbeitungRahmen::~TextverarbeitungRahmen() = default;

void TextverarbeitungRahmen::BuildFormatBar()
{
    CommandRouter& router = CommandRouter::Instance();
    m_formatBar = new QToolBar(text::FormatBar, this);
    m_formatBar->setObjectName(QStringLiteral("Format"));
    m_formatBar->setMovable(false);
    m_font = new LFontCombo(m_formatBar);
    m_font->setToolTip(text::FontBoxTip);
    m_font->setMaximumWidth(220);
    m_size = new QComboBox(m_formatBar);
    m_size->setEditable(true);
    // What is typed is a size for the text, not an entry for the list.
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setToolTip(text::FontSizeBoxTip);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72})
        m_size->addItem(QString::number(size));
    m_size->setMinimumContentsLength(3);
    m_formatBar->addWidget(m_font);
    m_formatBar->addWidget(m_size);
    m_formatBar->addSeparator();
    for (const Command& command : {command::CharBold, command::CharItalic, command::CharUnderline})
        m_formatBar->addAction(router.Action(command));
    // The colour buttons apply the colour picked last; their arrows pick another.
    const auto colourButton = [this](const char* icon, const QColor& automatic, const Text& tip,
                                     bool foreground) {
        auto* button =
            new LColorButton(QIcon::fromTheme(QString::fromLatin1(icon)), automatic, m_formatBar);
        button->setToolTip(tip);
        m_formatBar->addWidget(button);
        connect(button, &LColorButton::ColorPicked, this, [this, foreground](const QColor& colour) {
            QTextCharFormat format;
            if (foreground)
                format.setForeground(colour);
            else
                format.setBackground(colour);
            m_editor->MergeCharFormat(format);
            m_editor->setFocus();
        });
    };
    colourButton("format-text-color", Qt::black, text::TextColourTip, true);
    colourButton("format-fill-color", Qt::white, text::FillColourTip, false);
    m_formatBar->addSeparator();
    for (const Command& command : {command::TextAlignLeft, command::AlignCenter,
                                   command::TextAlignRight, command::AlignJustify})
        m_formatBar->addAction(router.Action(command));
    m_formatBar->addSeparator();
    for (const Command& command :
         {command::NumberDecimal, command::Bullets, command::IndentLess, command::IndentMore})
        m_formatBar->addAction(router.Action(command));
    m_formatBar->addSeparator();
    m_zoom = new LZoomComboBox(m_formatBar);
    m_zoom->setToolTip(text::ZoomBoxTip);
    QAction* zoom = m_formatBar->addWidget(m_zoom);
    m_formatBar->addAction(router.Action(command::ZoomPageWidth));
    m_formatBar->addAction(router.Action(command::ZoomPageHeight));
    // On a screen too narrow for the bar (at 200 %) the zoom goes on in a second row rather than
    // behind the bar's arrow; the text gives up that one row. Where the bar fits it keeps one
    // row, so that the text keeps its room.
    m_formatRows = toolbarrows::Place(*this, *m_formatBar, Qt::TopToolBarArea,
                                      toolbarrows::Room(*this, kFramesAround), zoom);

    // A face picked from the list, or typed and confirmed with Enter or by leaving the box: a
    // name typed but never listed gives nothing when Enter is pressed, so the box's own line
    // is read.
    // Qt's box reports an entry as chosen also when it is left with that entry's text: a Tab
    // through the box is no choice, and the focus goes on where Tab sends it.
    auto* fontLeft = new Leaving(*m_font);
    auto* sizeLeft = new Leaving(*m_size);
    connect(m_font, &QComboBox::textActivated, this, [this, fontLeft](const QString& face) {
        if (!fontLeft->Now())
            ApplyFace(face, true);
    });
    connect(m_font->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ApplyFace(m_font->currentText(), false); });
    connect(m_size, &QComboBox::textActivated, this,
            [this, sizeLeft](const QString& size) { ApplySize(size, !sizeLeft->Now()); });
    // A size that is not listed is confirmed with Enter or by leaving the box.
    connect(m_size->lineEdit(), &QLineEdit::editingFinished, this,
            [this, sizeLeft] { ApplySize(m_size->currentText(), !sizeLeft->Now()); });
    // The zoom box takes what is picked or typed, limited to 10 to 400 percent, shows what it
    // took and keeps the focus.
    const auto zoomTo = [this] {
        if (const std::optional<int> zoom =
                m_zoom->TakeZoom(TextEditor::MinZoom, TextEditor::MaxZoom)) {
            m_editor->SetModus(TextEditor::ZoomModus::Frei);
            m_editor->SetZoom(*zoom);
        }
    };
    connect(m_zoom, &LZoomComboBox::ZoomChosen, this, zoomTo);
    connect(m_zoom, &LZoomComboBox::ZoomEntered, this, zoomTo);
    // Escape in the box, which shows the text's zoom again, leads back to the text as from
    // anywhere in the bars; the box answers the key itself, so the bars never see it.
    connect(m_zoom, &LZoomComboBox::ZoomCancelled, this,
            [this] { m_editor->setFocus(Qt::OtherFocusReason); });
}

void TextverarbeitungRahmen::BuildHeaderFooterBar()
{
    CommandRouter& router = CommandRouter::Instance();
    m_headerBar = new QToolBar(text::HeaderFooterBar, this);
    m_headerBar->setObjectName(QStringLiteral("KopfFuss"));
    m_headerBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBarBreak();
    // The buttons carry the short names, so that the bar fits the window beside the icons.
    QAction* pageNumber = nullptr;
    for (const Command& command :
         {command::HeaderFooterSwitch, command::HeaderFooterFirst, command::HeaderFooterStandard,
          command::InsertPageNumber, command::HeaderFooterProperties, command::HeaderFooter}) {
        QAction* action = router.Action(command);
        action->setIconText(command.ToolTip());
        m_headerBar->addAction(action);
        if (command.id == command::InsertPageNumber.id)
            pageNumber = action;
    }
    m_headerBar->hide();
    // On a screen too narrow for the bar (at 200 %) the tools from the page number on go on in a
    // second row rather than behind the bar's arrow, as the format bar's zoom does.
    m_headerRows = toolbarrows::Place(*this, *m_headerBar, Qt::TopToolBarArea,
                                      toolbarrows::Room(*this, kFramesAround), pageNumber);
}

void TextverarbeitungRahmen::ShowContextMenu(const QPoint& point)
{
    CommandRouter& router = CommandRouter::Instance();
    router.UpdateStates();
    QMenu menu(this);
    const auto add = [&](std::initializer_list<Command> commands) {
        for (const Command& command : commands)
            menu.addAction(router.Action(command));
        menu.addSeparator();
    };
    add({command::TextCut, command::TextCopy, command::TextPaste});
    add({command::CharDialog, command::ParagraphDialog, command::PopupNumbering});
    add({command::InsertTextModule, command::InsertLink});
    add({command::InsertTable, command::PopupDeleteRows, command::TableProperties});
    menu.exec(m_editor->viewport()->mapToGlobal(point));
}

void TextverarbeitungRahmen::ShowZoom(int percent)
{
    if (m_zoom)
        m_zoom->SetZoom(percent);
    if (m_ruler)
        m_ruler->update();
}

void TextverarbeitungRahmen::ApplyFace(const QString& typed, bool backToText)
{
    // The face shown is kept as it is stored; a typed beginning takes the first face listed
    // with it, and a name that is no installed face is no font to give the text.
    m_font->SelectFont(typed);
    const QString family = m_font->currentText();
    if (family.isEmpty() || family == m_shownFace) {
        m_font->SelectFont(m_shownFace);
        if (backToText)
            m_editor->setFocus();
        return;
    }
    if (m_font->currentIndex() < 0 && !QFontDatabase::hasFamily(family)) {
        ErrorFeedback(Refusal::NotPossible);
        ShowCaretFormat();
        return;
    }
    m_shownFace = family;
    QTextCharFormat format;
    format.setFontFamilies({family});
    m_editor->MergeCharFormat(format);
    m_editor->setFocus();
}

void TextverarbeitungRahmen::ApplySize(const QString& typed, bool backToText)
{
    if (typed == m_shownSize) {
        if (backToText)
            m_editor->setFocus();
        return;
    }
    // The box shows the text's size again before a refusal is told, so that the message taking
    // the focus finds nothing more to confirm.
    const QString shown = m_shownSize;
    m_size->setEditText(shown);
    const std::optional<int> twips = LFontSizeCombo::CheckTypedSize(typed);
    if (!twips) {
        m_size->setFocus();
        m_size->lineEdit()->selectAll();
        return;
    }
    m_shownSize = QLocale(QLocale::German).toString(*twips / 20.0);
    m_size->setEditText(m_shownSize);
    QTextCharFormat format;
    format.setFontPointSize(*twips / 20.0);
    m_editor->MergeCharFormat(format);
    if (backToText)
        m_editor->setFocus();
}

void TextverarbeitungRahmen::ShowCaretFormat()
{
    const QTextCharFormat format = m_editor->TextCursor().charFormat();
    const QFont font = format.font();
    const QSignalBlocker fontBlock(m_font);
    const QSignalBlocker sizeBlock(m_size);
    // The box names the face as the text stores it ("Arial"), not the one that draws it here.
    m_shownFace = format.fontFamilies().toStringList().value(0);
    if (m_shownFace.isEmpty())
        m_shownFace = m_editor->Dokument().Text().defaultFont().family();
    m_font->SelectFont(m_shownFace);
    m_shownSize = QLocale(QLocale::German).toString(font.pointSizeF());
    m_size->setEditText(m_shownSize);
}

void TextverarbeitungRahmen::ShowFind(bool replace)
{
    if (!m_find)
        m_find = new SuchenDialog(*m_editor, replace, this);
    else
        m_find->SetReplace(replace);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void TextverarbeitungRahmen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseFile(true);
}
