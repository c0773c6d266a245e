// The message that a file cannot be replaced or deleted while a window of this program has it
// open: it names the file and what to do, so that the user is not left guessing which window.
#pragma once

#include "resources/Text.h"

#include <QString>

// Shows that the file is open in one of the user's own windows, with the remedy after it.
void ShowOpenInOwnWindow(const QString& path, const Text& remedy);
// Its text.
QString OpenInOwnWindowText(const QString& path, const Text& remedy);
