#include "foundation/controls/DigitFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

DigitFilter* DigitFilter::Apply(QLineEdit* edit, QString marks, int maxLength)
{
    auto* filter = new DigitFilter(edit, std::move(marks));
    edit->setValidator(filter);
    if (maxLength >= 0)
        edit->setMaxLength(maxLength);
    edit->installEventFilter(filter);
    return filter;
}

DigitFilter::DigitFilter(QLineEdit* edit, QString marks)
    : QValidator(edit)
    , m_edit(edit)
    , m_marks(std::move(marks))
{}

QString DigitFilter::Filtered(const QString& text) const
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
    return Filtered(input).size() == input.size() ? Acceptable : Invalid;
}

bool DigitFilter::InsertFiltered(const QString& text) const
{
    if (text.isEmpty() || m_edit->isReadOnly())
        return false;
    // Without a digit the paste changes nothing, and what is selected stays. Else the box's
    // length cuts the insertion, keeping its start.
    const QString kept = Filtered(text);
    if (!kept.isEmpty())
        m_edit->insert(kept);
    return true;
}

bool DigitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return InsertFiltered(clipboard->text());
        // The validator leaves a text alone that the box was given with more than digits, so a
        // letter typed into it is held back here.
        const QString typed = key->text();
        return !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
               !typed.isEmpty() && typed.at(0).isPrint() && Filtered(typed) != typed;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !clipboard->supportsSelection() || m_edit->isReadOnly())
            return false;
        m_edit->deselect();
        InsertFiltered(clipboard->text(QClipboard::Selection));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString text = drop->mimeData()->text();
        // What the box takes as it is, it takes the usual way (a move within the box too).
        if (Filtered(text) == text || !InsertFiltered(text))
            return false;
        // Only the digits came in: the words stay where they were dragged from.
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
                [this] { InsertFiltered(QGuiApplication::clipboard()->text()); });
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}
