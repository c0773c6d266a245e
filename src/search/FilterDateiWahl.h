// The open and save dialog of filter files and templates: "*.flt" first, started in the folder
// used last for them (per user), which it remembers when the file lies on a local drive.
#pragma once

#include "resources/Text.h"
#include "search/Filterdatei.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// The chosen path, or empty after Cancel.
QString ChooseFilterFile(QWidget* parent, bool open, const Text& title);

// Writes the bytes as the filter file or template at the path, in place of one stored there only
// once they are complete; false after a message laid out as every failed save's: 20238, the path,
// why, that a file stored there stays as it was, and what to do.
bool WriteFilterFile(const QString& path, const QByteArray& bytes);

// The filter file at the path, made for the address file; none after the message that says
// why not (20182 no filter file, 20183 made for another address file).
std::optional<Filterdatei> ReadFilterFileFor(const QString& path, const QString& addressFile);
