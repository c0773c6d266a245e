#include "addresswindow/fields/AuswahlFeld.h"

#include "addresswindow/fields/FieldKeys.h"
#include "addresswindow/fields/FieldStyle.h"
#include "foundation/Messages.h"
#include "foundation/controls/StorableText.h"
#include "resources/texts/AddressWindow.h"
#include "shell/RightRefusal.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <memory>

AuswahlFeld::AuswahlFeld(const MaskObject& object, int index, bool readOnly, bool list,
                         QWidget* parent)
    : QComboBox(parent)
    , m_index(index)
    , m_readOnly(readOnly)
    , m_list(list)
{
    setObjectName(QStringLiteral("Feld%1").arg(4000 + index));
    setEditable(!list);
    setInsertPolicy(QComboBox::NoInsert);
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
    FieldStyle::Apply(*this, object);
    installEventFilter(this);
    if (lineEdit())
        lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (m_readOnly) {
            // Tested before anything else, in any state: a refused pick must not stay shown.
            const bool changed = Text() != m_storedText;
            SetText(m_storedText);
            if (changed)
                ShowMessageById(text::NotAllowedToChangeTyped);
            return;
        }
        // An editable box reports its text again when the focus leaves it; only another value
        // is a change, or passing through the field would begin an edit.
        if (Text() != m_storedText)
            emit Edited(m_index);
    });
    if (lineEdit()) {
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_settingText || m_readOnly)
                return;
            if (RefuseUnstorable(text)) {
                lineEdit()->undo();
                return;
            }
            emit Edited(m_index);
        });
    }
}

bool AuswahlFeld::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        m_leftReported = false;
    } else if (event->type() == QEvent::FocusOut && !m_leftReported) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* now = QApplication::focusWidget();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            now != this && !isAncestorOf(now)) {
            m_leftReported = true;
            emit Left(m_index);
        }
    }
    // The window's keys for deleting, reverting and moving win over the typed text's own, as in
    // an edit field.
    if (event->type() == QEvent::ShortcutOverride &&
        FieldKeys::IsWindowKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::ContextMenu && watched == lineEdit()) {
        // The typed text's own pop-up copies nothing out without the right to copy data.
        const std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
        GreyCopyEntries(*menu);
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (FieldKeys::TypesNoText(*static_cast<QKeyEvent*>(event)))
            return true;
        const FieldKeys::Action action =
            FieldKeys::For(*static_cast<QKeyEvent*>(event), FieldKeys::Kind::Combo);
        if (action == FieldKeys::Action::NextField || action == FieldKeys::Action::PreviousField) {
            emit Navigate(m_index, action == FieldKeys::Action::NextField);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void AuswahlFeld::SetText(const QString& text)
{
    m_settingText = true;
    if (isEditable()) {
        setEditText(text);
    } else {
        int found = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (found < 0 && !text.isEmpty()) {
            // A stored value that the list does not offer is shown and kept, not replaced; it is
            // offered only while its record is shown.
            if (m_extraEntry < 0) {
                addItem(text);
                m_extraEntry = count() - 1;
            } else {
                setItemText(m_extraEntry, text);
            }
            found = m_extraEntry;
        } else if (m_extraEntry >= 0 && found != m_extraEntry) {
            removeItem(m_extraEntry);
            m_extraEntry = -1;
        }
        setCurrentIndex(found < 0 ? 0 : found);
    }
    m_settingText = false;
}

QString AuswahlFeld::Text() const
{
    return currentText();
}

QStringList AuswahlFeld::Entries() const
{
    QStringList entries;
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty())
            entries << itemText(i);
    }
    return entries;
}
