// Reading the entries of a pop-up menu as it is shown, for the tests of its words, rights and
// icons.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

struct PopUpEntry
{
    QString text;  // as written, with the key letter's mark, without the key
    QString words; // as shown: without the mark either
    QString name;  // the action's object name
    bool enabled = false;
    bool icon = false;
};

// Opens a pop-up menu by `open` and gives its entries, separators left out, then closes it.
inline std::vector<PopUpEntry> ReadPopUp(const std::function<void()>& open)
{
    std::vector<PopUpEntry> entries;
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text().section(u'\t', 0, 0);
            entries.push_back({text, QString(text).remove(u'&'), action->objectName(),
                               action->isEnabled(), !action->icon().isNull()});
        }
        menu->close();
    });
    open();
    QApplication::processEvents();
    return entries;
}
