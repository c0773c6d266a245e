// How every export format tells the user that its file could not be built: the same text, the
// file the user chose, and why.
#pragma once

#include "dbase/Error.h"

#include <QString>

// Shows "Fehler während des Aufbaus der Exportdatei!" with the target and, when known, the
// reason (error icon).
void ShowExportFailure(const QString& target, const QString& reason = {});

// Why writing the file at `written` (the one being built, never an older file of the user's)
// failed: the disk being full in the program's words, a missing folder or right, else nothing.
// An engine error that says the disk is full settles it without a look at the file.
QString ExportFailureReason(const QString& written, const dbase::Error& error = {});
