#include "foundation/Messages.h"

#include "foundation/LApplication.h"
#include "foundation/Speech.h"
#include "resources/texts/Common.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

RefusalHook& RefusalReceiver()
{
    static RefusalHook hook;
    return hook;
}

QMessageBox::Icon BoxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonRow
{
    QMessageBox::StandardButton button;
    Answer answer;
};

std::vector<ButtonRow> Row(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes},
                {QMessageBox::No, Answer::No},
                {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel:
        return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// What Escape or closing the box answers: Cancel where there is one, else No, else the only button.
Answer EscapeAnswer(Buttons buttons)
{
    const auto row = Row(buttons);
    for (const auto& entry : row) {
        if (entry.answer == Answer::Cancel)
            return Answer::Cancel;
    }
    for (const auto& entry : row) {
        if (entry.answer == Answer::No)
            return Answer::No;
    }
    return row.front().answer;
}

// No box goes without an icon: one that names none asks a question when it offers a choice,
// and otherwise reports a problem, as nearly every such message does.
Icon Resolved(Icon icon, Buttons buttons)
{
    if (icon != Icon::None)
        return icon;
    switch (buttons) {
    case Buttons::OkCancel:
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Icon::Question;
    case Buttons::Ok:
    case Buttons::RetryCancel:
        break;
    }
    return Icon::Warning;
}

// Where a path starts in a line, at its start or after a blank: a slash, "~/", two backslashes or
// a drive letter.
const QRegularExpression& PathStart()
{
    static const QRegularExpression path(QStringLiteral(R"((^|\s)(/|~/|\\\\|[A-Za-z]:[\\/])\S)"));
    return path;
}

// A line the box keeps on one line where the screen has room: a line with tabs, which is a row
// of a table (a label, tabs and a figure), and a line that names a file, whose path would
// otherwise break at a blank or a slash inside it.
bool KeptWhole(const QString& line)
{
    return line.contains(u'\t') || line.contains(PathStart());
}

int WidthOf(QTextDocument& measure, const QString& line)
{
    measure.setPlainText(line);
    return int(std::ceil(measure.idealWidth()));
}

// Invisible marks that lead the label's wrapping through a path: a line may break after a
// separator, and not at a blank or after a hyphen inside a name. They are the label's alone: a
// copy of the text holds the path as it is (KeepCopiesPlain).
constexpr char16_t kBreakHere = u'\u200B'; // zero width space
constexpr char16_t kNoBreak = u'\u2060';   // word joiner
constexpr char16_t kFixedBlank = u'\u00A0';

// A name of a path as the label may break it, in a line `room` wide: not at all where it fits
// one, else after its hyphens, and a part that still does not fit anywhere, so that no line runs
// past the box's edge.
QString MarkedName(QTextDocument& measure, const QString& name, int room)
{
    const auto fixed = [](QString part) { return part.replace(u' ', kFixedBlank); };
    if (WidthOf(measure, name) <= room) {
        QString kept = fixed(name);
        return kept.replace(u'-', QString(u'-') + kNoBreak);
    }
    QString marked;
    for (const QString& part : name.split(u'-')) {
        if (!marked.isEmpty())
            marked += QString(u'-') + kBreakHere;
        if (WidthOf(measure, part) <= room) {
            marked += fixed(part);
            continue;
        }
        for (const QChar c : part)
            marked += QString(c == u' ' ? QChar(kFixedBlank) : c) + kBreakHere;
    }
    return marked;
}

// A line naming a path wider than the box: it may break only after a separator of the path (a
// slash or a backslash), never at a blank or hyphen inside a name that fits a line; the label
// breaks it into lines no wider than the box where the names allow. The words after the path's
// last separator go with its last name. No line break is put into the text itself: a copy would
// carry it.
QString BrokenAtSeparators(const QString& line, QTextDocument& measure, int room)
{
    const QRegularExpressionMatch path = PathStart().match(line);
    if (!path.hasMatch())
        return line;
    QString marked = line.left(path.capturedStart(2));
    QString name;
    for (qsizetype at = path.capturedStart(2); at < line.size(); ++at) {
        const QChar c = line[at];
        if (c != u'/' && c != u'\\') {
            name += c;
            continue;
        }
        marked += MarkedName(measure, name, room) + c + kBreakHere;
        name.clear();
    }
    return marked + MarkedName(measure, name, room);
}

// Where the label breaks a line between two sentences (BreakAtASentence).
constexpr char16_t kLineHere = u'\u2028'; // line separator

// The text as the message gave it, without the marks that lead the label's wrapping.
QString Unmarked(QString text)
{
    text.remove(kBreakHere);
    text.remove(kNoBreak);
    text.replace(kLineHere, u' ');
    return text.replace(kFixedBlank, u' ');
}

// While the box is shown, what is copied of its text (Strg+C on the box, a selection in its
// label) reaches the clipboard without the marks of its paths.
void KeepCopiesPlain(QMessageBox& box)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [clipboard](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        if (copied.contains(kBreakHere) || copied.contains(kNoBreak) || copied.contains(kLineHere))
            clipboard->setText(Unmarked(copied), mode);
    });
}

// What the box's layout puts beside its label: margins, the icon and the spacing.
int WidthBesideLabel(QMessageBox& box, QLabel& label, int probe)
{
    QLayout* layout = box.layout();
    if (!layout)
        return 0;
    const int kept = label.minimumWidth();
    label.setMinimumWidth(probe);
    layout->invalidate();
    const int besides = layout->totalMinimumSize().width() - probe;
    label.setMinimumWidth(kept);
    layout->invalidate();
    return std::max(0, besides);
}

// The box is made wide enough for the widest such line, as far as the screen allows, so that a
// narrow screen does not break a figure in two or put it under its label, nor a path.
void KeepRowsWhole(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QStringList lines = box.text().split(u'\n');
    if (!label || std::none_of(lines.begin(), lines.end(), KeptWhole))
        return;
    // Measured as the label lays out its text: in a document, with its tab stops.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    int widest = 0;
    int widestOfAll = 0;
    for (const QString& line : lines) {
        const int width = WidthOf(document, line);
        widestOfAll = std::max(widestOfAll, width);
        if (KeptWhole(line))
            widest = std::max(widest, width);
    }
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : widestOfAll * 2;
    // Qt's box is never wider than its hard limit, and wraps its text only when the text is
    // wider than its soft limit (half the screen, at most 500 pixels): a width given for a kept
    // line must neither pass the one nor keep the other lines from wrapping below the other,
    // where they would be cut at the box's edge.
    const int hardLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int softLimit = std::min(screenWidth / 2, 500);
    // The limits are the box's: the label has them less what stands beside it (the margins, the
    // icon and the spacing), and its text less the label's own margins.
    const int besides = WidthBesideLabel(box, *label, hardLimit);
    const QMargins margins = label->contentsMargins();
    const int chrome =
        margins.left() + margins.right() + 2 * label->margin() + std::max(0, label->indent());
    const int roomForLabel = hardLimit - besides;
    int width = std::min({widest + 1 + chrome, screenWidth * 3 / 4, roomForLabel});
    if (widestOfAll + chrome > width)
        width =
            std::min(std::max(width, std::min(widestOfAll + chrome, softLimit + 1)), roomForLabel);
    label->setMinimumWidth(width);
    // A path wider than the label's text is broken where a name ends, and the box keeps the
    // width.
    if (widest <= width - chrome)
        return;
    QStringList shown;
    for (const QString& line : lines) {
        shown << (!line.contains(u'\t') && WidthOf(document, line) > width - chrome
                      ? BrokenAtSeparators(line, document, width - chrome)
                      : line);
    }
    box.setText(shown.join(u'\n'));
    KeepCopiesPlain(box);
}

// A line the box wraps into two lines, its words filling the first, breaks after a sentence
// instead where each part then fits on a line of its own: "Export erfolgreich beendet." over "Es
// wurden 300 Datensätze exportiert.", not "… Es wurden" over the count kept with its noun and
// room left on the first line. A mark after a short word ("Nr.", "z. B.") ends no sentence.
void BreakAtASentence(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen || label->minimumWidth() > 0)
        return;
    // Qt's box wraps a text wider than its soft limit at that width (KeepRowsWhole).
    const int softLimit = std::min(screen->availableGeometry().width() / 2, 500);
    const QMargins margins = label->contentsMargins();
    const int chrome =
        margins.left() + margins.right() + 2 * label->margin() + std::max(0, label->indent());
    const int room = softLimit - WidthBesideLabel(box, *label, softLimit) - chrome;
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    static const QRegularExpression end(QStringLiteral("\\w{4}[.!?] (?=\\p{Lu})"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    QStringList lines = box.text().split(u'\n');
    bool broken = false;
    for (QString& line : lines) {
        const int width = WidthOf(document, line);
        if (KeptWhole(line) || width <= room || width > 2 * room)
            continue;
        qsizetype best = -1;
        for (auto match = end.globalMatch(line); match.hasNext();) {
            const qsizetype at = match.next().capturedEnd() - 1;
            if (WidthOf(document, line.left(at)) <= room &&
                WidthOf(document, line.mid(at + 1)) <= room)
                best = at;
        }
        if (best < 0)
            continue;
        line[best] = QChar(kLineHere);
        broken = true;
    }
    if (!broken)
        return;
    box.setText(lines.join(u'\n'));
    KeepCopiesPlain(box);
}

} // namespace

QString KeepCountsWithNouns(const QString& text)
{
    // A number standing as a word, a blank, a word: "6 Datensätze", "1.234 Nebenadressen".
    static const QRegularExpression count(QStringLiteral("(^|[\\s(])(\\d[\\d.]*) (?=\\p{L})"));
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        // A path or file name on a line of its own is shown, and copied, as it is.
        const QString start = line.trimmed();
        if (start.startsWith(u'/') || start.startsWith(u'\\') || start.startsWith(u'~') ||
            (start.size() > 1 && start[1] == u':'))
            continue;
        line.replace(count, QStringLiteral("\\1\\2\u00A0"));
    }
    return lines.join(u'\n');
}

void LetTheTextBeCopied(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    static const char* const kCopyable = "tolvarinCopyable";
    if (!label || box.property(kCopyable).toBool())
        return;
    box.setProperty(kCopyable, true);
    // The mouse selects; the keys stay with the buttons, so that Enter and Escape still answer.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    copy->setContext(Qt::WindowShortcut);
    QObject::connect(copy, &QShortcut::activated, &box, [&box, label] {
        QString copied;
        if (label->hasSelectedText()) {
            copied = label->selectedText();
            copied.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        } else {
            const auto plain = [](const QString& text, Qt::TextFormat format) {
                if (format == Qt::RichText ||
                    (format == Qt::AutoText && Qt::mightBeRichText(text))) {
                    QTextDocument document;
                    document.setHtml(text);
                    return document.toPlainText();
                }
                return text;
            };
            copied = plain(box.text(), box.textFormat());
            if (!box.informativeText().isEmpty())
                copied += QStringLiteral("\n\n") + plain(box.informativeText(), box.textFormat());
        }
        QGuiApplication::clipboard()->setText(Unmarked(copied));
    });
}

void AnswerKeyLettersAtOnce(QMessageBox& box)
{
    static const char* const kAtOnce = "tolvarinAnswersAtOnce";
    if (box.property(kAtOnce).toBool())
        return;
    box.setProperty(kAtOnce, true);
    // The box takes a letter typed without Alt as its button's key letter, and Qt shows that
    // click for a tenth of a second before it answers.
    class AtOnce : public QObject
    {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (!box || event->type() != QEvent::KeyPress)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
                return false;
            for (QAbstractButton* button : box->buttons()) {
                const QKeySequence letter = button->shortcut();
                if (button->isEnabled() && !letter.isEmpty() && letter[0].key() == key->key()) {
                    button->click();
                    return true;
                }
            }
            return false;
        }
    };
    box.installEventFilter(new AtOnce(&box));
}

void KeepTitleWhole(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen)
        return;
    // Qt's box widens itself for its title as a title bar inside the window would show it, in
    // the program's plain font and without buttons; the window manager's is bolder and has
    // three. The box takes its width from its label's, up to its hard limit.
    const int screenWidth = screen->availableGeometry().width();
    const int hardLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int softLimit = std::min(screenWidth / 2, 500);
    const int title = std::min(LApplication::TitleWidth(box.windowTitle()), hardLimit);
    const int besides = WidthBesideLabel(box, *label, hardLimit);
    const int wanted = title - besides;
    if (wanted <= label->minimumWidth())
        return;
    // A minimum given to the label stands for its text's own width when the box measures itself:
    // one below the text's unwrapped width would keep the box that narrow, the text on one line
    // and cut at its edge. It is given only where the title needs more than the text, or where
    // the box wraps the text anyway (beyond its soft limit), and then at the title's width.
    const bool wrapped = label->wordWrap();
    label->setWordWrap(false);
    const int text = label->minimumSizeHint().width();
    label->setWordWrap(wrapped);
    if (wanted >= text || title > softLimit)
        label->setMinimumWidth(wanted);
}

void GiveEveryButtonAnIcon(QMessageBox& box)
{
    QAbstractButton* no = box.button(QMessageBox::No);
    if (no && !no->icon().isNull())
        no->setIcon(QIcon::fromTheme(
            QStringLiteral("dialog-close"),
            box.style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, &box)));
    const QList<QAbstractButton*> buttons = box.buttons();
    if (std::none_of(buttons.begin(), buttons.end(),
                     [](const QAbstractButton* button) { return !button->icon().isNull(); }))
        return;
    QAbstractButton* retry = box.button(QMessageBox::Retry);
    if (retry && retry->icon().isNull())
        retry->setIcon(
            QIcon::fromTheme(QStringLiteral("view-refresh"),
                             box.style()->standardIcon(QStyle::SP_BrowserReload, nullptr, &box)));
}

Answer ShowMessage(const Message& shown)
{
    Message message = shown;
    message.icon = Resolved(message.icon, message.buttons);
    Speech::Instance().Say(message.text);
    if (Hook())
        return Hook()(message);

    // A dialog that asks stands over every other window: a message comes over it, even before
    // the window manager has made it the active window. The keys go back to the window that had
    // them. A splash is no owner: it goes by itself (another window takes its place, its time is
    // up) and would take the message with it while the message still asks.
    QPointer<QWidget> owner = QApplication::activeWindow();
    if (owner && owner->windowType() == Qt::SplashScreen)
        owner = nullptr;
    QWidget* over = owner;
    if (QWidget* asking = QApplication::activeModalWidget(); asking && asking->isVisible()) {
        QWidget* within = owner;
        while (within && within != asking)
            within = within->parentWidget();
        if (!within)
            over = asking;
    }
    // The box breaks its lines at blanks: a count stays with its noun ("6 Datensätze").
    QMessageBox box(BoxIcon(message.icon), QGuiApplication::applicationDisplayName(),
                    KeepCountsWithNouns(message.text), QMessageBox::NoButton, over);
    // A message is answered, not set aside or enlarged: only the close button in its title.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    KeepRowsWhole(box);
    BreakAtASentence(box);
    std::vector<std::pair<QAbstractButton*, Answer>> answers;
    for (const auto& entry : Row(message.buttons)) {
        QAbstractButton* button = box.addButton(entry.button);
        answers.emplace_back(button, entry.answer);
        if (entry.answer == message.preferred)
            box.setDefaultButton(static_cast<QPushButton*>(button));
    }
    GiveEveryButtonAnIcon(box);
    LetTheTextBeCopied(box);
    AnswerKeyLettersAtOnce(box);
    box.exec();
    // Answered, the box leaves the keys with the window it belongs to, whatever window the
    // window manager would take next.
    if (owner && owner->isVisible() && QApplication::activeWindow() != owner)
        owner->activateWindow();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    return EscapeAnswer(message.buttons);
}

Answer ShowMessageById(const Text& text, Buttons buttons, Icon icon, Answer preferred)
{
    return ShowMessage({text.id, text.Str(), buttons, icon, preferred});
}

Answer ShowMessageText(const QString& text, Buttons buttons, Icon icon, Answer preferred)
{
    return ShowMessage({0, text, buttons, icon, preferred});
}

void ErrorFeedback(Refusal refusal)
{
    if (refusal == Refusal::Silent)
        return;
    if (RefusalReceiver()) {
        RefusalReceiver()(refusal);
        return;
    }
    Speech& speech = Speech::Instance();
    if (!speech.IsActive()) {
        QApplication::beep();
        return;
    }
    switch (refusal) {
    case Refusal::NotPossible:
        speech.Say(text::SpeechNotPossible);
        break;
    case Refusal::NotAllowed:
        speech.Say(text::SpeechNotAllowed);
        break;
    case Refusal::Refused:
        speech.Say(text::SpeechRefused);
        break;
    case Refusal::Silent:
        break;
    }
}

void ReportFileError(FileProblem problem, const QString& path)
{
    const Text* cause = &text::FileOtherError;
    switch (problem) {
    case FileProblem::NotFound:
        cause = &text::FileNotFound;
        break;
    case FileProblem::AccessDenied:
        cause = &text::FileAccessDenied;
        break;
    case FileProblem::InUse:
        cause = &text::FileSharingViolation;
        break;
    case FileProblem::DiskFull:
        cause = &text::DiskFullWhileSaving;
        break;
    case FileProblem::Other:
        break;
    }
    QString message = cause->Str();
    if (!path.isEmpty())
        message += QStringLiteral("\n\n") + path;
    ShowMessage({cause->id, message, Buttons::Ok, Icon::Error});
}

void ReportException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        ShowMessageById(text::OutOfMemory, Buttons::Ok, Icon::Error);
        return;
    } catch (...) {
    }
    ShowMessageById(text::UnexpectedError, Buttons::Ok, Icon::Error);
}

void SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

void SetRefusalHook(RefusalHook hook)
{
    RefusalReceiver() = std::move(hook);
}
