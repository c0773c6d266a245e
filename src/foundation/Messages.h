// Every message to the user goes through these: a box with the program's text, spoken as well
// when speech output is on, and the short refusal that only beeps or speaks. Tests install a
// hook that sees each message and gives the answer instead of a user.
#pragma once

#include "resources/Text.h"

#include <QString>

#include <exception>
#include <functional>

class QMessageBox;

enum class Buttons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel,
};

enum class Icon
{
    None,
    Information,
    Question,
    Warning,
    Error,
};

enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry,
};

// Why a command does not run: said as a beep, or in words when speech output is on.
enum class Refusal
{
    NotPossible, // "Nicht möglich"
    NotAllowed,  // "Nicht erlaubt"
    Refused,     // "Verweigert"
    Silent,
};

struct Message
{
    int id = 0; // the text's number, 0 for a composed text
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer preferred = Answer::Ok; // the button that Enter presses
};

Answer ShowMessageById(const Text& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                       Answer preferred = Answer::Ok);
Answer ShowMessageText(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                       Answer preferred = Answer::Ok);
Answer ShowMessage(const Message& message);

// Makes the box wide enough for the window manager to show its whole title, as every dialog is;
// Qt's own questions carry their dialog's title ("Dokument speichern/exportieren als").
void KeepTitleWhole(QMessageBox& box);

// Gives the box's "Nein" an icon of its own (the style gives it that of "Abbrechen", and beside it
// the two would read alike) and "Wiederholen" one where the other buttons have theirs. Also for
// the boxes that Qt's own dialogs ask with.
void GiveEveryButtonAnIcon(QMessageBox& box);

// The box's text can be selected with the mouse, and Strg+C copies the selection or, with nothing
// selected, the whole message, as the message gave it: a path whole, without the marks that lead
// the box's wrapping. Also for the boxes that Qt's own dialogs ask with.
void LetTheTextBeCopied(QMessageBox& box);

// A letter typed without Alt answers the box at once, as its button's key letter does: the keys
// typed right after it reach the window behind, not the box that is going. Also for the boxes
// that Qt's own dialogs ask with.
void AnswerKeyLettersAtOnce(QMessageBox& box);

// The text as a box shows it: a number joined to the word after it by a no-break space, so that
// a line never ends between a count and its noun. Lines that name a path are kept as they are.
QString KeepCountsWithNouns(const QString& text);

void ErrorFeedback(Refusal refusal);

// A message for a file that could not be read or written: the text of its cause, two line feeds
// and the file's name.
enum class FileProblem
{
    NotFound,
    AccessDenied,
    InUse,
    DiskFull,
    Other,
};
void ReportFileError(FileProblem problem, const QString& path);

// A failure nobody handled: "Zu wenig Speicher!" when memory ran out, else the message of an
// unexpected error.
void ReportException(std::exception_ptr error);

// Replaces the message box for every message, as tests do; an empty hook restores the box.
using MessageHook = std::function<Answer(const Message&)>;
void SetMessageHook(MessageHook hook);
// Receives each refusal instead of the beep; an empty hook restores the beep.
using RefusalHook = std::function<void(Refusal)>;
void SetRefusalHook(RefusalHook hook);
