#include "shell/OpenHereMessage.h"

#include "foundation/Messages.h"
#include "resources/texts/Application.h"

#include <QDir>

void ShowOpenInOwnWindow(const QString& path, const Text& remedy)
{
    ShowMessageText(text::FileOpenInOwnWindow.Str() + QDir::toNativeSeparators(path) +
                        QStringLiteral("\n\n") + remedy.Str(),
                    Buttons::Ok, Icon::Warning);
}
