#include "shell/commands/CommandRouter.h"

#include "foundation/CommandAction.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "shell/RightRefusal.h"
#include "shell/Session.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

namespace {
CommandRouter* g_instance = nullptr;

const char* const kDeclaration = "tolvarinDeclaration";
const char* const kDeclaredText = "tolvarinDeclaredText";

// What tells two declarations of one number apart: their words, keys and icon.
QString Declaration(const Command& command)
{
    return QString::fromUtf16(command.text) + u'\x1f' + QString::fromLatin1(command.keys) +
           u'\x1f' + QString::fromLatin1(command.icon);
}
// A window's name for the entry as a menu text: its ampersands shown as they are, the access key
// on the first letter that no other entry of the entry's menus has for its own.
QString WithAccessKey(const QString& name, const QAction& action)
{
    QSet<QChar> taken;
    for (QObject* object : action.associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(object);
        if (!menu)
            continue;
        for (const QAction* other : menu->actions()) {
            if (other == &action)
                continue;
            const QString text = other->text();
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                if (text[i] != u'&')
                    continue;
                if (text[i + 1] != u'&') {
                    taken.insert(text[i + 1].toLower());
                    break;
                }
                ++i;
            }
        }
    }
    qsizetype key = -1;
    for (qsizetype i = 0; i < name.size() && key < 0; ++i) {
        if (name[i].isLetterOrNumber() && !taken.contains(name[i].toLower()))
            key = i;
    }
    if (key < 0) {
        for (qsizetype i = 0; i < name.size() && key < 0; ++i) {
            if (name[i].isLetterOrNumber())
                key = i;
        }
    }
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i == key)
            text += u'&';
        text += name[i];
        if (name[i] == u'&')
            text += u'&';
    }
    return text;
}

// A Ctrl letter that a text control takes as a move or deletion of its own where the desktop's
// key scheme says so (Ctrl+E for the line's end, Ctrl+U for its start), and never the
// clipboard's, undo's or selection's keys, which stay the control's.
bool IsTextMoveLetter(const QObject* watched, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers & ~Qt::ShiftModifier) != Qt::ControlModifier || key.key() < Qt::Key_A ||
        key.key() > Qt::Key_Z)
        return false;
    if (!qobject_cast<const QLineEdit*>(watched) &&
        !qobject_cast<const QAbstractSpinBox*>(watched) &&
        !qobject_cast<const QTextEdit*>(watched) && !qobject_cast<const QPlainTextEdit*>(watched))
        return false;
    for (const QKeySequence::StandardKey own :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::SelectAll}) {
        if (key.matches(own))
            return false;
    }
    return true;
}

// Whether the action is an entry or a button of the window; an entry of a menu is shown where
// the menu is reached from.
bool ShownIn(const QAction& action, const QWidget& window, int depth = 0)
{
    for (QObject* object : action.associatedObjects()) {
        if (const auto* menu = qobject_cast<const QMenu*>(object)) {
            if (depth < 8 && ShownIn(*menu->menuAction(), window, depth + 1))
                return true;
        } else if (const auto* widget = qobject_cast<const QWidget*>(object);
                   widget && widget->window() == &window) {
            return true;
        }
    }
    return false;
}

} // namespace

CommandRouter::CommandRouter(QObject* parent)
    : QObject(parent)
{
    g_instance = this;
    QCoreApplication::instance()->installEventFilter(this);
    connect(&BusyState::Instance(), &BusyState::Changed, this, &CommandRouter::ScheduleUpdate);
}

CommandRouter::~CommandRouter()
{
    if (g_instance == this)
        g_instance = nullptr;
}

CommandRouter& CommandRouter::Instance()
{
    Q_ASSERT(g_instance);
    return *g_instance;
}

QAction* CommandRouter::Adopt(int id, QAction* action)
{
    action->setParent(this);
    action->setData(id);
    action->setProperty("declaredToolTip", action->toolTip());
    action->setProperty("declaredStatusTip", action->statusTip());
    connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
    m_actions[id].push_back(action);
    return action;
}

QAction* CommandRouter::Action(const Command& command)
{
    if (QAction* existing = Find(command))
        return existing;
    QAction* action = Adopt(command.id, MakeAction(command, this));
    action->setProperty(kDeclaration, Declaration(command));
    return action;
}

QAction* CommandRouter::Action(int id, const QString& text)
{
    QAction* action = Find(id);
    if (!action)
        action = Adopt(id, new QAction(text, this));
    action->setText(text);
    return action;
}

QAction* CommandRouter::Find(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second.front();
}

QAction* CommandRouter::Find(const Command& command) const
{
    const auto it = m_actions.find(command.id);
    if (it == m_actions.end())
        return nullptr;
    const QString declaration = Declaration(command);
    for (QAction* action : it->second) {
        if (action->property(kDeclaration).toString() == declaration)
            return action;
    }
    return nullptr;
}

const CommandHandler* CommandRouter::Resolve(int id) const
{
    if (m_active) {
        if (const CommandTable* active = m_active()) {
            if (const CommandHandler* handler = active->Find(id))
                return handler;
        }
    }
    return m_application ? m_application->Find(id) : nullptr;
}

bool CommandRouter::Handles(int id) const
{
    const CommandHandler* handler = Resolve(id);
    return handler && handler->run;
}

bool CommandRouter::IsEnabled(int id) const
{
    if (!Handles(id))
        return false;
    return Allows(*Resolve(id));
}

bool CommandRouter::Allows(const CommandHandler& handler)
{
    if (BusyState::Instance().IsBusy() && !handler.whileBusy)
        return false;
    if (handler.MissingRight() != Right::None)
        return false;
    return !handler.enabled || handler.enabled();
}

void CommandRouter::Guard(QAction* action, CommandHandler handler)
{
    if (!handler.run)
        handler.run = [] {};
    if (!m_guarded.contains(action))
        connect(action, &QObject::destroyed, this, [this, action] { m_guarded.erase(action); });
    m_guarded[action] = std::move(handler);
}

bool CommandRouter::LacksOnlyRight(const CommandHandler& handler) const
{
    if (!handler.run || handler.MissingRight() == Right::None)
        return false;
    if (BusyState::Instance().IsBusy() && !handler.whileBusy)
        return false;
    return !handler.enabled || handler.enabled();
}

void CommandRouter::Refuse(const CommandHandler& handler)
{
    if (handler.refuse) {
        const auto refuse = handler.refuse;
        refuse();
    } else if (const Text* message = RightRefusal(handler.MissingRight())) {
        ShowMessageById(*message);
    } else {
        ErrorFeedback(Refusal::NotAllowed);
    }
}

bool CommandRouter::Trigger(int id)
{
    const CommandHandler* handler = Resolve(id);
    if (handler && LacksOnlyRight(*handler)) {
        Refuse(*handler);
        ScheduleUpdate();
        return false;
    }
    if (!handler || !IsEnabled(id)) {
        ErrorFeedback(handler && handler->MissingRight() != Right::None ? Refusal::NotAllowed
                                                                        : Refusal::NotPossible);
        ScheduleUpdate();
        return false;
    }
    // A checkable entry shows the state of what it switches, not the click that toggled it:
    // until the command has switched, it stays as it was, also under a message that the command
    // shows meanwhile.
    if (handler->checked) {
        const bool checked = handler->checked();
        for (QAction* action : m_actions[id])
            if (action->isCheckable())
                action->setChecked(checked);
    }
    // The handler may close the window whose table holds it.
    const auto run = handler->run;
    run();
    ScheduleUpdate();
    return true;
}

bool CommandRouter::DropDown(int id, const QRect& button)
{
    const CommandHandler* handler = Resolve(id);
    if (!handler || !handler->dropDown || !IsEnabled(id))
        return false;
    const auto dropDown = handler->dropDown;
    dropDown(button);
    ScheduleUpdate();
    return true;
}

void CommandRouter::UpdateStates()
{
    m_updatePending = false;
    for (const auto& [id, actions] : m_actions) {
        const bool enabled = IsEnabled(id);
        const CommandHandler* handler = Resolve(id);
        const bool checkable = handler && handler->checked;
        const bool checked = checkable && handler->checked();
        // A window may name what the command will do (Undo names its step); at most 79
        // characters, as tool tips have always been.
        const bool named = handler && handler->toolTip;
        const QString namedTip = named ? handler->toolTip().left(79) : QString();
        const QString name = handler && handler->text ? handler->text() : QString();
        for (QAction* action : actions) {
            action->setEnabled(enabled);
            action->setCheckable(checkable);
            if (checkable)
                action->setChecked(checked);
            // An entry the window names says in the status bar what it shows, as the others
            // whose text is their status text do.
            const QString tip = named             ? namedTip
                                : !name.isEmpty() ? QString(name).remove(QStringLiteral("..."))
                                                  : action->property("declaredToolTip").toString();
            if (action->toolTip() != tip)
                action->setToolTip(tip);
            const QString status =
                name.isEmpty() || named ? action->property("declaredStatusTip").toString() : tip;
            if (action->statusTip() != status)
                action->setStatusTip(status);
            // A text the window named goes back to the declared one when another window is
            // active; texts set elsewhere are left alone.
            if (!name.isEmpty()) {
                if (!action->property(kDeclaredText).isValid())
                    action->setProperty(kDeclaredText, action->text());
                const QString text = WithAccessKey(name, *action);
                if (action->text() != text)
                    action->setText(text);
            } else if (const QVariant declared = action->property(kDeclaredText);
                       declared.isValid()) {
                action->setText(declared.toString());
                action->setProperty(kDeclaredText, QVariant());
            }
        }
    }
}

void CommandRouter::ScheduleUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, &CommandRouter::UpdateStates);
}

bool CommandRouter::ClaimsKey(const QWidget& window, const QKeySequence& key) const
{
    for (const auto& [id, actions] : m_actions) {
        for (const QAction* action : actions) {
            if (action->isEnabled() && action->shortcuts().contains(key) &&
                ShownIn(*action, window))
                return true;
        }
    }
    return false;
}

const CommandHandler* CommandRouter::RefusedKey(const QWidget& window,
                                                const QKeySequence& key) const
{
    for (const auto& [id, actions] : m_actions) {
        for (const QAction* action : actions) {
            if (action->isEnabled() || !action->shortcuts().contains(key) ||
                !ShownIn(*action, window))
                continue;
            const CommandHandler* handler = Resolve(id);
            if (handler && LacksOnlyRight(*handler))
                return handler;
        }
    }
    for (const auto& [action, handler] : m_guarded) {
        if (action->shortcuts().contains(key) && ShownIn(*action, window) &&
            LacksOnlyRight(handler))
            return &handler;
    }
    return nullptr;
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event)
{
    // The key of an entry greyed for a missing right says so, as the entry's other ways in do,
    // unless the control with the focus takes the key as its own.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // A typed character is no command's key: typing costs no look through the commands.
        const bool typed =
            !key->text().isEmpty() && key->text().front().isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (widget && !typed && !key->isAutoRepeat()) {
            const QKeySequence sequence(key->keyCombination());
            if (const CommandHandler* handler = RefusedKey(*widget->window(), sequence)) {
                QKeyEvent asked(QEvent::ShortcutOverride, key->key(), key->modifiers(),
                                key->text());
                asked.ignore();
                QCoreApplication::sendEvent(widget, &asked);
                if (!asked.isAccepted()) {
                    const CommandHandler refused = *handler;
                    Refuse(refused);
                    ScheduleUpdate();
                    return true;
                }
            }
        }
    }
    // The window's command on such a key wins over the text control's own move, as it does on
    // every other desktop: Ctrl+E writes an e-mail from the address window's fields too.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && IsTextMoveLetter(watched, *key) &&
            ClaimsKey(*widget->window(), QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
        ScheduleUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
