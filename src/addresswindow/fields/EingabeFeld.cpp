/*
 * Puts an address form's text field on screen as a wrapper around one editor, single-line or
 * multi-line, and turns what the user does there into signals for the form. The editor's events
 * pass through the event filter first, which handles navigation, refusals, links, dialling, the
 * calendar and the context menu before the editor sees them. User changes go out as Edited, while
 * text set by the program is kept silent by a flag. Actions that change the text ask EditRefused
 * before they touch it. The text module picker and the field a telephony command was started from
 * are shared by all fields.
 */
#include "addresswindow/fields/EingabeFeld.h"

#include "addresswindow/fields/FeldLink.h"
#include "addresswindow/fields/FieldKeys.h"
#include "addresswindow/fields/FieldRoles.h"
#include "addresswindow/fields/FieldStyle.h"
#include "foundation/LLocale.h"
#include "foundation/MenuEntry.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/StorableText.h"
#include "foundation/dialogs/KalenderDialog.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Telephony.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The text of a multi-line field. Copying, cutting and dragging text out all take their data from
// the selection here, and none of them gives anything without the right to copy data.
class FeldText : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        // The caller takes ownership of what is returned, so a refusal hands over a new, empty
        // object and not a null pointer.
        if (!Session::Current().Has(Right::Export))
            return new QMimeData;
        return QPlainTextEdit::createMimeDataFromSelection();
    }
};

// Kinds without a companion control of their own, such as plain edits, multi-line edits and
// address numbers, all end in None.
EingabeFeld::Companion CompanionOf(MaskKind kind)
{
    switch (kind) {
    case MaskKind::ComboBox:
        return EingabeFeld::Companion::Combo;
    case MaskKind::ListBox:
        return EingabeFeld::Companion::List;
    case MaskKind::CheckBox:
        return EingabeFeld::Companion::CheckBox;
    default:
        return EingabeFeld::Companion::None;
    }
}

// The limit of what a number field of the form holds.
constexpr double kNumberLimit = 999999999.999;

} // namespace

// Set only while a telephony command started from a field is being triggered, by double click or
// from the menu, and null again as soon as Trigger returns. A handler has to read it during that
// call.
EingabeFeld* EingabeFeld::s_menuField = nullptr;

// Numbers from the mask that are out of range fall back to 0, so a role of 27 counts as role 0. An
// Edit of type 2 is a date field, and decimals 1 presets today's date in it. Members are
// initialised in the order the class declares them, so m_dateField must stay declared before
// m_presetToday, which reads it. Each kind other than Edit counts as a text field whatever its
// type says, the address number included.
EingabeFeld::EingabeFeld(const MaskObject& object, int index, bool readOnly, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
    , m_card(object.card >= 0 && object.card <= 9 ? object.card : 0)
    , m_role(object.role >= 0 && object.role <= 26 ? object.role : 0)
    , m_group(object.roleSet >= 0 && object.roleSet <= 2 ? object.roleSet : 0)
    , m_fieldName(object.field.trimmed().toUpper())
    , m_visible(object.access != MaskAccess::Invisible)
    , m_quickSearch(object.quickSearch)
    , m_addressNumber(object.kind == MaskKind::AddressNumber)
    , m_dateField((object.kind == MaskKind::Edit || object.kind == MaskKind::AddressNumber) &&
                  object.type == 2)
    , m_textField(object.kind != MaskKind::Edit || object.type < 1 || object.type > 3)
    , m_presetToday(m_dateField && object.decimals == 1)
    , m_readOnly(readOnly)
    , m_companion(CompanionOf(object.kind))
{
    // Group 2 is kept only with the roles 19 to 26. Role 18 in group 2 becomes role 0 in group 0,
    // while role 19 in group 2 stays as it is.
    if (m_group == 2 && m_role < 19)
        m_role = m_group = 0;
    // Field 12 is named Feld3012. The combo and list control adds 4000 instead, so both kinds can
    // carry the same index without sharing an object name.
    setObjectName(QStringLiteral("Feld%1").arg(3000 + index));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (object.kind == MaskKind::MultiLineEdit) {
        m_multiLine = new FeldText(this);
        // For a multi-line field the decimals value tells which scroll bars it may show: 1 the
        // vertical, 2 the horizontal, 3 both, any other value none. With 2 or 3 the lines are not
        // wrapped, because a horizontal bar has nothing to scroll in text that wraps at the edge.
        const int bars = object.decimals;
        m_multiLine->setVerticalScrollBarPolicy(bars == 1 || bars == 3 ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        m_multiLine->setHorizontalScrollBarPolicy(bars == 2 || bars == 3 ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
        m_multiLine->setLineWrapMode(bars == 2 || bars == 3 ? QPlainTextEdit::NoWrap
                                                            : QPlainTextEdit::WidgetWidth);
        m_multiLine->setReadOnly(readOnly);
        m_multiLine->installEventFilter(this);
        // Keys and focus changes reach the edit itself, but the mouse events go to its viewport.
        // Without the filter here a double click in the text would not come through eventFilter.
        m_multiLine->viewport()->installEventFilter(this);
        m_multiLine->setContextMenuPolicy(Qt::NoContextMenu);
        // textChanged also fires when the program sets the text, unlike the single line's
        // textEdited. The flag set by SetText is what keeps loading a record from counting as an
        // edit.
        connect(m_multiLine, &QPlainTextEdit::textChanged, this, [this] {
            if (m_settingText)
                return;
            if (RefuseUnstorable(m_multiLine->toPlainText())) {
                m_multiLine->undo();
                return;
            }
            emit Edited(m_index);
        });
        layout->addWidget(m_multiLine);
    } else {
        m_line = new QLineEdit(this);
        m_line->setReadOnly(readOnly);
        m_line->installEventFilter(this);
        m_line->setContextMenuPolicy(Qt::NoContextMenu);
        connect(m_line, &QLineEdit::textEdited, this, [this](const QString& text) {
            // What is pasted is checked like what is typed.
            if (RefuseUnstorable(text)) {
                m_line->undo();
                return;
            }
            emit Edited(m_index);
        });
        layout->addWidget(m_line);
    }
    FieldStyle::Apply(*Editor(), object);
    // Giving the focus to the field gives it to the editor, whose focus events the filter watches.
    setFocusProxy(Editor());
}

QWidget* EingabeFeld::Editor() const
{
    // The constructor creates just one of the two editors, and the other methods branch on which
    // one is there. The cast is needed because the two pointer types have no common type the
    // conditional could pick by itself.
    return m_multiLine ? static_cast<QWidget*>(m_multiLine) : m_line;
}

QString EingabeFeld::Text() const
{
    return m_multiLine ? m_multiLine->toPlainText() : m_line->text();
}

QString EingabeFeld::SelectedText() const
{
    // A text cursor separates selected paragraphs with the Unicode paragraph separator, not with a
    // line feed. The replacement gives the same line ends as Text().
    if (m_multiLine)
        return m_multiLine->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return m_line->selectedText();
}

// Setting the text also clears the editor's undo history, so undo cannot bring back what the field
// showed before this call.
void EingabeFeld::SetText(const QString& text)
{
    m_settingText = true;
    if (m_multiLine)
        m_multiLine->setPlainText(text);
    else
        m_line->setText(text);
    m_settingText = false;
}

void EingabeFeld::SetMaxLength(int length)
{
    // A length of 0 or less means no limit is set, since passing 0 on would leave a field that
    // takes no text. A multi-line field ignores the limit.
    if (m_line && length > 0)
        m_line->setMaxLength(length);
}

bool EingabeFeld::LeftForField() const
{
    // The window area's window that holds the field, or the top-level window it stands in.
    const QWidget* window = this;
    // Stopping at the sub-window matters: from the top-level window, a control in a neighbouring
    // sub-window would look like another field of this form.
    while (window->parentWidget() && !window->isWindow() && !window->inherits("QMdiSubWindow"))
        window = window->parentWidget();
    const QWidget* now = QApplication::focusWidget();
    // No focus widget at all, or the window itself holding the focus, does not count as moving to
    // another field.
    return now && now != window && window->isAncestorOf(now);
}

// Returning true keeps the event from the editor. A case that breaks lets the editor handle it as
// usual.
bool EingabeFeld::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The window's keys for deleting, reverting and moving win over the edit's own.
        if (FieldKeys::IsWindowKey(*static_cast<QKeyEvent*>(event))) {
            // An override left unaccepted lets Qt go on to the window's shortcut. If the edit
            // accepted it, the key would arrive as an ordinary key press and the shortcut would
            // not run.
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // A menu or another program in front does not take the field away from the form.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        // The end of the text stays in view, the selection goes, when another field takes the
        // focus; a window that takes it finds the caret where it stood when the focus comes back.
        if (m_line && LeftForField()) {
            m_line->deselect();
            m_line->end(false);
        }
        // Sent for every loss of focus except the two reasons above, so also when the focus goes
        // to another window of the program and the caret was left alone.
        emit Left(m_index);
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const FieldKeys::Action action =
            FieldKeys::For(*key, m_multiLine ? FieldKeys::Kind::MultiLine : FieldKeys::Kind::Line);
        if (action == FieldKeys::Action::NextField || action == FieldKeys::Action::PreviousField) {
            emit Navigate(m_index, action == FieldKeys::Action::NextField);
            return true;
        }
        if (action == FieldKeys::Action::Escape) {
            emit Escaped(m_index);
            return true;
        }
        // Alt is excluded because Windows reports AltGr as Ctrl with Alt, and a character typed
        // that way must not open the text modules.
        if (key->key() == Qt::Key_B && (key->modifiers() & Qt::ControlModifier) &&
            !(key->modifiers() & Qt::AltModifier)) {
            InsertTextModule();
            return true;
        }
        // With no text on the clipboard the paste key is the menu's Einfügen, which pastes the
        // copied records or says why it cannot: the key never does nothing while that is open.
        if (key->matches(QKeySequence::Paste) && QApplication::clipboard()->text().isEmpty() &&
            CommandRouter::Instance().IsEnabled(command::PasteRecord.id)) {
            CommandRouter::Instance().Trigger(command::PasteRecord.id);
            return true;
        }
        if (FieldKeys::TypesNoText(*key))
            return true;
        // A character the file cannot keep is refused where it is typed.
        if (RefuseUnstorable(key->text()))
            return true;
        break;
    }
    case QEvent::ContextMenu:
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonDblClick:
        if (BusyState::Instance().IsBusy()) {
            ErrorFeedback(Refusal::NotPossible);
            return true;
        }
        if (m_dateField) {
            // PickDate tests neither the right to change nor the read-only mark, so its callers
            // must: here directly, in the menu by greying the entry.
            if (Session::Current().Has(Right::Change) && !m_readOnly)
                PickDate();
            else
                ShowMessageById(text::NotAllowedToChange);
            return true;
        }
        // If the text makes no link, OpenLink returns false and the double click goes on to the
        // editor, which selects the word as usual.
        if ((m_role == role::EMail || m_role == role::Internet) && OpenLink())
            return true;
        // A telephone or mobile number is dialled, a fax number faxed to, by the telephony.
        if ((m_role == role::Phone || m_role == role::Mobile || m_role == role::Fax) &&
            !Text().trimmed().isEmpty()) {
            const int id = m_role == role::Fax ? command::Fax.id : command::Telephone.id;
            if (CommandRouter::Instance().IsEnabled(id)) {
                s_menuField = this;
                CommandRouter::Instance().Trigger(id);
                s_menuField = nullptr;
            } else {
                // Greyed only for want of a line: the user is told where to set one up.
                ShowMessageById(m_role == role::Fax ? text::NoFaxLine : text::NoTelephoneLine,
                                Buttons::Ok, Icon::Information);
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Brings a date or number into its standard form without reporting an edit, since SetText is
// silent. Negative decimals mark a field that is not a number: it is left as it is and StoreText
// is not called. An empty number field stays empty and does not turn into 0, but StoreText still
// runs.
void EingabeFeld::FormatInput(int decimals)
{
    if (m_dateField) {
        // A date that does not read stays as typed, for the save to point it out.
        if (!Text().trimmed().isEmpty() && !LLocale::ParseDate(Text()).isValid())
            return;
        SetText(LLocale::NormalizeDateText(Text()));
        StoreText();
        return;
    }
    if (decimals < 0)
        return;
    if (!Text().trimmed().isEmpty()) {
        // The value is held within the limit before it is formatted: 1000000000 is taken down to
        // 999999999.999, and the same bound applies below zero.
        const double value =
            std::clamp(ParseLocalizedNumber(Text().trimmed()), -kNumberLimit, kNumberLimit);
        SetText(decimals <= 3 ? FormatNumber(value, unsigned(decimals))
                              : LLocale::German().toString(value, 'f', decimals));
    }
    StoreText();
}

namespace {

EingabeFeld::TextModulePicker& Picker()
{
    // Created on first use, so the picker can be set at any time, even before other static objects
    // exist. It is empty until then, and callers must test it before calling it.
    static EingabeFeld::TextModulePicker picker;
    return picker;
}

} // namespace

void EingabeFeld::SetTextModulePicker(TextModulePicker picker)
{
    Picker() = std::move(picker);
}

bool EingabeFeld::OffersTextModules()
{
    return bool(Picker());
}

QString EingabeFeld::PickTextModule(QWidget* parent)
{
    if (!Picker())
        return {};
    QString chosen = Picker()(parent);
    // The pair of carriage return and line feed goes first so that it becomes one blank; replaced
    // singly, it would leave two. The loop then handles line ends and tabs that stand alone.
    chosen.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(u'\t')})
        chosen.replace(c, u' ');
    return chosen;
}

bool EingabeFeld::MayTakeTextModule() const
{
    // The address number has to be ruled out by itself, because m_textField is true for it as for
    // each kind other than Edit.
    return Picker() && m_textField && !m_addressNumber;
}

void EingabeFeld::InsertTextModule()
{
    // Ctrl+B comes here without passing the menu's greying, so all the conditions are tested
    // again.
    if (BusyState::Instance().IsBusy() || !MayTakeTextModule() || m_readOnly ||
        !Session::Current().Has(Right::Change)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Asked before the picker opens, so nobody chooses a module that the record would then refuse.
    if (EditRefused())
        return;
    // A field takes the module on one line of its own.
    const QString chosen = PickTextModule(window());
    if (chosen.isEmpty())
        return;
    // Both calls put the module at the caret and replace a selection if there is one.
    if (m_line)
        m_line->insert(chosen);
    else
        m_multiLine->insertPlainText(chosen);
    emit Edited(m_index);
}

// The result tells whether the text was a link, not whether it opened. A failed opening is
// reported here and still returns true, so callers do not report it a second time or treat the
// double click as unhandled. Any role but e-mail is read as a web page.
bool EingabeFeld::OpenLink()
{
    const QString text = Text().trimmed();
    const std::optional<QUrl> url =
        m_role == role::EMail ? FeldLink::MailTo(text) : FeldLink::WebPage(text);
    if (!url)
        return false;
    if (!QDesktopServices::openUrl(*url))
        ErrorFeedback(Refusal::NotPossible);
    return true;
}

void EingabeFeld::PickDate()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (EditRefused())
        return;
    const QString text = Text().trimmed();
    // The calendar starts from the field's text and gets the field's rectangle in screen
    // coordinates.
    KalenderDialog calendar(this, text, true, QRect(mapToGlobal(QPoint(0, 0)), size()));
    if (calendar.exec() != QDialog::Accepted)
        return;
    const QString chosen = LLocale::FormatDate(calendar.Date());
    // Picking the date that is already shown is no change, so no Edited goes out.
    if (chosen == text)
        return;
    SetText(chosen);
    // SetText keeps the editor's handlers quiet, so the change has to be reported by hand.
    emit Edited(m_index);
    StoreText();
}

void EingabeFeld::PasteJoined()
{
    QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QChar fieldEnd(char16_t(30));
    if (text.contains(fieldEnd)) {
        // Fields copied from a record: lines in a multi-line field, blanks in a line.
        QStringList parts = text.split(fieldEnd);
        // Only blank parts at the end are dropped; those in between keep their place. The parts A,
        // B and two empty ones become "A B" in a line, while A, an empty one and B are joined with
        // two blanks.
        while (!parts.isEmpty() && parts.last().trimmed().isEmpty())
            parts.removeLast();
        text = parts.join(m_multiLine ? QStringLiteral("\n") : QStringLiteral(" "));
        // Checked before inserting, so a refused text leaves the field and its selection
        // untouched.
        if (RefuseUnstorable(text))
            return;
        if (m_multiLine)
            m_multiLine->insertPlainText(text);
        else
            m_line->insert(text);
        if (m_line)
            emit Edited(m_index);
        return;
    }
    // Text without field ends goes through the editor's own paste, where the handlers connected in
    // the constructor check and report it.
    if (m_multiLine)
        m_multiLine->paste();
    else
        m_line->paste();
}

void EingabeFeld::ShowContextMenu(const QPoint& at)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The right and the read-only mark grey entries before the menu opens. Whether the record
    // itself takes a change is asked only once an entry has been chosen.
    const bool mayChange = Session::Current().Has(Right::Change) && !m_readOnly;
    const bool selection =
        m_line ? m_line->hasSelectedText() : m_multiLine->textCursor().hasSelection();
    const QString text = Text().trimmed();
    QMenu menu(this);
    QAction* undo = AddMenuEntry(menu, command::FieldUndo,
                                 m_line ? m_line->isUndoAvailable()
                                        : m_multiLine->document()->isUndoAvailable());
    menu.addSeparator();
    // Cutting and copying take the text out of the record: they follow the copy right.
    const bool mayCopy = Session::Current().Has(Right::Export);
    QAction* cut = AddMenuEntry(menu, command::FieldCut, mayChange && mayCopy && selection);
    QAction* copy = AddMenuEntry(menu, command::FieldCopy, mayCopy && selection);
    QAction* paste = AddMenuEntry(menu, command::FieldPaste,
                                  mayChange && !QApplication::clipboard()->text().isEmpty());
    QAction* module =
        AddMenuEntry(menu, command::FieldInsertTextModule, mayChange && MayTakeTextModule());
    QAction* clear = AddMenuEntry(menu, command::FieldDelete, mayChange && selection);
    menu.addSeparator();
    QAction* all = AddMenuEntry(menu, command::FieldSelectAll, !text.isEmpty());
    // These stay null unless their group is added below. Past the test for no choice, chosen is
    // never null, so comparing it with an entry that was not added cannot match.
    QAction* link = nullptr;
    QAction* calendar = nullptr;
    QAction* dial = nullptr;
    // A date field gets the calendar whatever its role is, just as its double click tests for the
    // date first.
    if (m_dateField) {
        menu.addSeparator();
        calendar = AddMenuEntry(menu, command::FieldCalendar, mayChange);
    } else if (m_role == role::Phone || m_role == role::Mobile || m_role == role::Fax) {
        // Dialling and faxing are the telephony's commands 18034 and 18035: run from here they
        // take the number of this field (MenuField). While nothing handles them, the entry
        // stays greyed.
        menu.addSeparator();
        const int id = m_role == role::Fax ? command::Fax.id : command::Telephone.id;
        dial = AddMenuEntry(menu, m_role == role::Fax ? command::FieldSendFax : command::FieldPhone,
                            !text.trimmed().isEmpty() && CommandRouter::Instance().IsEnabled(id));
    } else if (m_role == role::EMail || m_role == role::Internet) {
        menu.addSeparator();
        // The entry is enabled on a rough test only, an @ for mail or any text for a page.
        // FeldLink may still find no link in it, which is why the choice below handles a false
        // result.
        link = AddMenuEntry(menu,
                            m_role == role::EMail ? command::FieldSendMail : command::FieldOpenPage,
                            m_role == role::EMail ? text.contains(u'@') : !text.isEmpty());
    }
    QAction* chosen = menu.exec(at);
    if (!chosen)
        return;
    // A record that takes no change refuses what the entry would put into the field.
    if ((chosen == undo || chosen == cut || chosen == paste || chosen == clear) && EditRefused())
        return;
    if (chosen == dial) {
        s_menuField = this;
        CommandRouter::Instance().Trigger(m_role == role::Fax ? command::Fax.id
                                                              : command::Telephone.id);
        s_menuField = nullptr;
        return;
    }
    if (chosen == undo) {
        // Changes to the multi-line edit are reported by its textChanged handler, so here and in
        // the branches below Edited is sent by hand only for the single line.
        if (m_line) {
            m_line->undo();
            emit Edited(m_index);
        } else {
            m_multiLine->undo();
        }
    } else if (chosen == cut) {
        if (m_line)
            m_line->cut();
        else
            m_multiLine->cut();
        if (m_line)
            emit Edited(m_index);
    } else if (chosen == copy) {
        if (m_line)
            m_line->copy();
        else
            m_multiLine->copy();
    } else if (chosen == paste) {
        PasteJoined();
    } else if (chosen == clear) {
        if (m_line) {
            // del removes the selection if there is one and otherwise the next character. The
            // entry is enabled only with a selection, so the selection is what goes.
            m_line->del();
            emit Edited(m_index);
        } else {
            m_multiLine->textCursor().removeSelectedText();
        }
    } else if (chosen == all) {
        if (m_line)
            m_line->selectAll();
        else
            m_multiLine->selectAll();
    } else if (chosen == module) {
        // InsertTextModule, like PickDate below, calls EditRefused itself, so the test after the
        // menu leaves both out and the form is not asked twice.
        InsertTextModule();
    } else if (chosen == calendar) {
        PickDate();
    } else if (chosen == link) {
        if (!OpenLink())
            ErrorFeedback(Refusal::NotPossible);
    }
}
