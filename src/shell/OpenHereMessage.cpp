/*
 * Builds the warning about a file open in one of the program's windows, its path with native
 * separators, and shows it with OK alone.
 */
#include "shell/OpenHereMessage.h"

#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/Application.h"

#include <QDir>

QString OpenInOwnWindowText(const QString& path, const Text& remedy)
{
    return FileProblemText(text::FileOpenInOwnWindow, QDir::toNativeSeparators(path), {remedy});
}

void ShowOpenInOwnWindow(const QString& path, const Text& remedy)
{
    ShowMessageText(OpenInOwnWindowText(path, remedy), Buttons::Ok, Icon::Warning);
}
