// What the wizards check and build around an address file: whether a target (or a companion
// a writer would create beside it) belongs to an address file, and the fields an export or
// import offers, in the order of the form.
#pragma once

#include "exchange/ExportSpalte.h"

#include <QString>
#include <QStringList>

#include <vector>

class FensterDoc;

// True when the file, or one of the companions, is an address file or one of its companion
// files (the memo file "Kunden.dbt" of "Kunden.tvn", its index, mask, catalogues...).
bool BelongsToAddressFile(const QString& path, const QStringList& companions = {});

// The form's fields of the main mask, each once, in form order, then the notes. Address-number
// fields are marked; without notes when asked.
std::vector<ExportSpalte> FormFields(FensterDoc& doc, bool withNotes = true);

// The field of that name (compared as upper case), else of that display name; -1 when none.
int FindColumn(const std::vector<ExportSpalte>& fields, const QString& name);
