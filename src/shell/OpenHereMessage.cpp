#include "shell/OpenHereMessage.h"

#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/Application.h"

#include <QDir>

void ShowOpenInOwnWindow(const QString& path, const Text& remedy)
{
    ShowMessageText(
        FileProblemText(text::FileOpenInOwnWindow, QDir::toNativeSeparators(path), {remedy}),
        Buttons::Ok, Icon::Warning);
}
