// Puts the searches and the search filter into an address window: their commands, enabled by
// the document's state, and their menu entries.
#pragma once

#include <QStringList>

class FensterDoc;

void InstallSearch(FensterDoc& doc);

// The operands of the full-text search for the chosen fields: each field as the form shows it, so
// that an address number is searched without the zeros the form leaves out.
QStringList FullTextOperands(FensterDoc& doc, const QStringList& fields);
