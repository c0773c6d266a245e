// Writes the sample address file Kunden.tvn with its mask and index into a folder, replacing an
// earlier one there.
#pragma once

#include <QString>

// The path of the file written; empty, with the problem, when it could not be written.
QString WriteSampleFile(const QString& folder, int count, QString* problem = nullptr);
