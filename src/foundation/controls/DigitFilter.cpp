#include "foundation/controls/DigitFilter.h"

#include "foundation/GermanText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

InsertionFilter::InsertionFilter(QLineEdit* edit)
    : QValidator(edit)
    , m_edit(edit)
{}

void InsertionFilter::Install(int maxLength)
{
    m_edit->setValidator(this);
    if (maxLength >= 0)
        m_edit->setMaxLength(maxLength);
    m_edit->installEventFilter(this);
}

DigitFilter* DigitFilter::Apply(QLineEdit* edit, QString marks, int maxLength)
{
    auto* filter = new DigitFilter(edit, std::move(marks));
    filter->Install(maxLength);
    return filter;
}

DigitFilter::DigitFilter(QLineEdit* edit, QString marks)
    : InsertionFilter(edit)
    , m_marks(std::move(marks))
{}

QString DigitFilter::Kept(const QString& text) const
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || m_marks.contains(c))
            kept += c;
    return kept;
}

QValidator::State DigitFilter::validate(QString& input, int& /*position*/) const
{
    return Kept(input).size() == input.size() ? Acceptable : Invalid;
}

UpperCaseFilter* UpperCaseFilter::Apply(QLineEdit* edit)
{
    auto* filter = new UpperCaseFilter(edit);
    filter->Install(-1);
    return filter;
}

UpperCaseFilter::UpperCaseFilter(QLineEdit* edit)
    : InsertionFilter(edit)
{}

QString UpperCaseFilter::Kept(const QString& text) const
{
    return MakeUpperGerman(text);
}

QValidator::State UpperCaseFilter::validate(QString& /*input*/, int& /*position*/) const
{
    return Acceptable;
}

bool InsertionFilter::InsertKept(const QString& text, bool paste) const
{
    if (text.isEmpty() || m_edit->isReadOnly())
        return false;
    // With nothing kept the paste changes nothing, and what is selected stays. Else the box's
    // length cuts the insertion, keeping its start.
    const QString kept = Kept(text);
    if (kept.isEmpty())
        return true;
    // A paste is an undo step of its own, as the box's own paste is: moving the cursor away
    // and back ends the step before it and after it.
    if (paste)
        EndUndoStep();
    m_edit->insert(kept);
    if (paste)
        EndUndoStep();
    return true;
}

void InsertionFilter::EndUndoStep() const
{
    if (m_edit->hasSelectedText())
        return;
    const int at = m_edit->cursorPosition();
    if (at > 0 || !m_edit->text().isEmpty()) {
        m_edit->setCursorPosition(at > 0 ? at - 1 : at + 1);
        m_edit->setCursorPosition(at);
    }
}

bool InsertionFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return InsertKept(clipboard->text(), true);
        // A character the box does not take as it is goes in as the box keeps it (a capital
        // for a small letter), or not at all: the validator leaves a text alone that the box
        // was given with more than digits, so a letter typed into it is held back here.
        const QString typed = key->text();
        return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
               !typed.isEmpty() && typed.at(0).isPrint() && Kept(typed) != typed &&
               InsertKept(typed, false);
    }
    case QEvent::InputMethod: {
        // A letter composed with a dead key or an input method goes in as a typed one.
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString kept = Kept(input->commitString());
        if (kept != input->commitString())
            input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !clipboard->supportsSelection() || m_edit->isReadOnly())
            return false;
        m_edit->deselect();
        InsertKept(clipboard->text(QClipboard::Selection), true);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString text = drop->mimeData()->text();
        // What the box takes as it is, it takes the usual way (a move within the box too).
        if (Kept(text) == text || !InsertKept(text, true))
            return false;
        // When only the digits came in, the words stay where they were dragged from.
        if (Kept(text).size() < text.size())
            drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    case QEvent::ContextMenu: {
        const std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu());
        // The line edit's own "Einfügen" is known by its shortcut, shown after a tab.
        const QString pasteKeys =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().endsWith(pasteKeys))
                paste = action;
        if (!paste)
            return false;
        disconnect(paste, &QAction::triggered, m_edit, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { InsertKept(QGuiApplication::clipboard()->text(), true); });
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}
