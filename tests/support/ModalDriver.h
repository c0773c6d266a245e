// Drives a modal dialog from a test: the action runs on the dialog of the given type as soon as
// it is shown, while the code under test waits in its exec().
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The waiting actions hang on one object, so that a test's harness can drop those whose dialog
// never came before the next test begins: a left-over action would answer that test's dialog.
inline QObject& PendingDialogActions()
{
    static QObject* holder = new QObject;
    return *holder;
}

inline void DropPendingDialogActions()
{
    for (QTimer* timer : PendingDialogActions().findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        delete timer;
}

template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer(&PendingDialogActions());
    // The wait is measured by the clock: on a loaded machine the ticks come late, and an action
    // counting ticks would still wait for the next test step's dialog.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                // Out of the pending ones at once: the action may run a nested event loop.
                timer->setParent(nullptr);
                timer->deleteLater();
                action(*dialog);
                return;
            }
        }
        if (waited->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Chooses a file in a file dialog as a user who types its name would. Qt's own selectFile leaves
// the name field alone while it has the focus, which it has once the test program has an active
// window, and accepting then only changes into the folder.
inline void ChooseFile(QFileDialog& dialog, const QString& path)
{
    dialog.selectFile(path);
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(path).fileName());
}
