/*
 * Fills in typed text as far as the matching entries agree, and sizes the drop-down list before it
 * opens. A key press in the line edit passes the event filter first, which records whether
 * completion is allowed; the textEdited signal that follows runs Complete, which reads that flag.
 * Complete writes with setText, which does not emit textEdited, so it never triggers itself.
 */
#include "foundation/controls/combos/LAutoCompleteCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

LAutoCompleteCombo::LAutoCompleteCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Our own completion replaces Qt's, which would complete to the first entry.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &LAutoCompleteCombo::Complete);
}

bool LAutoCompleteCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        m_complete = key != Qt::Key_Delete && key != Qt::Key_Backspace;
    }
    return QComboBox::eventFilter(watched, event);
}

void LAutoCompleteCombo::Complete(const QString& typed)
{
    if (!m_complete || typed.isEmpty())
        return;
    QString common;
    bool found = false;
    // The first match sets the shared beginning and later ones can only shorten it: "re" with the
    // entries "Report 2023" and "Report 2024" gives "Report 202".
    for (int i = 0; i < count(); ++i) {
        const QString entry = itemText(i);
        if (!entry.startsWith(typed, Qt::CaseInsensitive))
            continue;
        if (!found) {
            common = entry;
            found = true;
            continue;
        }
        qsizetype same = 0;
        while (same < common.size() && same < entry.size() &&
               common[same].toLower() == entry[same].toLower())
            ++same;
        common.truncate(same);
    }
    if (!found || common.size() <= typed.size())
        return;
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    // A cursor before the end means the middle is being edited, so the text stays as it is.
    if (cursor < typed.size())
        return;
    edit->setText(common);
    // The added tail is selected so that the next key replaces it: for "re" and "Report 202", 8
    // characters from position 2.
    edit->setSelection(int(typed.size()), int(common.size() - typed.size()));
}

void LAutoCompleteCombo::showPopup()
{
    // As wide as the list's own rows ask, with a sign before the name and the margins the list
    // draws them with, beside its scroll bar; never wider than the screen.
    QAbstractItemView* list = view();
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, list->sizeHintForIndex(model()->index(i, modelColumn())).width());
    int width = widest + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth();
    if (const QScreen* shown = screen()) {
        const auto* popup = qobject_cast<const QFrame*>(list->parentWidget());
        width = std::min(width, shown->availableGeometry().width() -
                                    2 * (popup ? popup->frameWidth() : 0));
    }
    // Set before the base class opens the list, which is at least as wide as the box.
    list->setMinimumWidth(std::max(width, this->width()));
    QComboBox::showPopup();
}
