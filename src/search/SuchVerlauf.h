// The texts searched last in a search dialog, newest first, kept per user under a value name
// (at most 20).
#pragma once

#include <QString>
#include <QStringList>

QStringList LoadSearchHistory(const QString& name);
// Puts the text at the front (an equal entry moves there) and stores the list.
void SaveSearchHistory(const QString& name, const QString& text);
