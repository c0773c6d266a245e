// Files as a test meets them: the bytes a file holds, and a file chosen in the program's file
// dialog as a user would.
#pragma once

#include "foundation/filedialogs/LFileDialog.h"
#include "support/ModalDriver.h"

#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

// The whole file, or nothing when it cannot be read.
inline QByteArray FileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the file in the next file dialog; with confirmReplacing, Qt's question before a file
// is replaced is answered yes.
inline void ChooseInFileDialog(const QString& path, bool confirmReplacing = false)
{
    WhenShown<LFileDialog>([path, confirmReplacing](LFileDialog& dialog) {
        if (confirmReplacing) {
            WhenShown<QMessageBox>([](QMessageBox& box) {
                box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes)->click() : box.accept();
            });
        }
        ChooseFile(dialog, path);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

// Chooses the file in the next save dialog and answers each question Qt asks while taking it
// (whether the file is to be replaced) yes; asked counts them.
inline void ChooseCountingReplaceQuestions(const QString& path, int* asked)
{
    *asked = 0;
    WhenShown<LFileDialog>([path, asked](LFileDialog& dialog) {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [asked] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    ++*asked;
                    QAbstractButton* yes = box->button(QMessageBox::Yes);
                    yes ? yes->click() : box->accept();
                    return;
                }
        });
        answer.start(10);
        ChooseFile(dialog, path);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

// Chooses the file in the next file dialog with the type whose filter holds the pattern ("*.rtf").
inline void ChooseInFileDialogAsType(const QString& path, const QString& pattern)
{
    WhenShown<LFileDialog>([path, pattern](LFileDialog& dialog) {
        for (const QString& filter : dialog.nameFilters())
            if (filter.contains(pattern))
                dialog.selectNameFilter(filter);
        ChooseFile(dialog, path);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

// Chooses the file in the next file dialog for a choice the dialog is to refuse: taken, it stays
// open without Qt's question whether to replace the file (asked tells whether that came; it is
// answered no), and is then cancelled.
inline void ChooseRefusedInFileDialog(const QString& path, bool* asked)
{
    *asked = false;
    WhenShown<LFileDialog>([path, asked](LFileDialog& dialog) {
        WhenShown<QMessageBox>(
            [asked](QMessageBox& box) {
                *asked = true;
                box.button(QMessageBox::No) ? box.button(QMessageBox::No)->click() : box.reject();
            },
            1000);
        ChooseFile(dialog, path);
        QMetaObject::invokeMethod(&dialog, "accept");
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another choice";
        dialog.reject();
    });
}
