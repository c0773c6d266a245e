// Files as a test meets them: the bytes a file holds, and a file chosen in the program's file
// dialog as a user would.
#pragma once

#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "resources/texts/FileDialogs.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include <QApplication>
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

// Takes the dialog's choice (its OK) while the save dialog's question whether an existing file
// is to be replaced ("Die Datei besteht bereits: … Soll sie ersetzt werden?") is answered with
// `answer` and counted in asked; every other message goes to the test's script, and a box of
// Qt's own while it runs is counted too and answered the same, so that a test sees it.
inline void TakeAnsweringReplaceQuestion(LFileDialog& dialog, Answer answer, int* asked)
{
    const QString question =
        text::ReplaceExistingFile.Str().left(text::ReplaceExistingFile.Str().indexOf(u'\n'));
    MessageScript* script = MessageScript::Current();
    SetMessageHook([&](const Message& message) {
        if (message.text.startsWith(question) && message.buttons == Buttons::YesNo) {
            ++*asked;
            EXPECT_EQ(message.icon, Icon::Question);
            return answer;
        }
        if (script)
            return script->Receive(message);
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
        return Answer::Cancel;
    });
    QTimer qtBox;
    QObject::connect(&qtBox, &QTimer::timeout, [asked, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                ++*asked;
                QAbstractButton* button =
                    box->button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
                button ? button->click() : box->reject();
                return;
            }
    });
    qtBox.start(10);
    QMetaObject::invokeMethod(&dialog, "accept");
    if (script)
        script->Install();
    else
        SetMessageHook({});
}

// Chooses the file in the next file dialog; with confirmReplacing, the question before a file
// is replaced is answered yes.
inline void ChooseInFileDialog(const QString& path, bool confirmReplacing = false)
{
    WhenShown<LFileDialog>([path, confirmReplacing](LFileDialog& dialog) {
        ChooseFile(dialog, path);
        if (!confirmReplacing) {
            QMetaObject::invokeMethod(&dialog, "accept");
            return;
        }
        int asked = 0;
        TakeAnsweringReplaceQuestion(dialog, Answer::Yes, &asked);
    });
}

// Chooses the file in the next save dialog and answers each question it asks while taking it
// (whether the file is to be replaced) yes; asked counts them.
inline void ChooseCountingReplaceQuestions(const QString& path, int* asked)
{
    *asked = 0;
    WhenShown<LFileDialog>([path, asked](LFileDialog& dialog) {
        ChooseFile(dialog, path);
        TakeAnsweringReplaceQuestion(dialog, Answer::Yes, asked);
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
// open without the question whether to replace the file (asked tells whether that came; it is
// answered no), and is then cancelled.
inline void ChooseRefusedInFileDialog(const QString& path, bool* asked)
{
    *asked = false;
    WhenShown<LFileDialog>([path, asked](LFileDialog& dialog) {
        ChooseFile(dialog, path);
        int questions = 0;
        TakeAnsweringReplaceQuestion(dialog, Answer::No, &questions);
        *asked = questions > 0;
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another choice";
        dialog.reject();
    });
}
