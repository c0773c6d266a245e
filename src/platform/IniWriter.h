// Writes settings in the INI format that QSettings reads: the same sections, key escapes and
// value notation, so that files written by either read the same in both.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The whole file for the values, keyed as QSettings keys them ("Dialogs/2bc/X"). Keys without a
// group are written in [General].
QByteArray IniText(const QMap<QString, QVariant>& values);
