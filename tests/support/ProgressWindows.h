// The progress window of a long run, as the user sees it.
#pragma once

#include "foundation/progress/LProgressDialog.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

// The progress window shown now, or null.
inline LProgressDialog* ShownProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<LProgressDialog*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Every line of the progress window.
inline QStringList ProgressLines(const LProgressDialog& window)
{
    QStringList lines;
    for (const QLabel* label : window.findChildren<QLabel*>())
        lines << label->text();
    return lines;
}
