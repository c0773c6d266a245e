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
