// Writes the label-type table DBLAB_D.DAT from its source list (see Etikettentypen.txt).
#pragma once

#include <QString>

// The number of types written; -1, with the problem, when the source or the table failed.
int WriteLabelTable(const QString& source, const QString& folder, QString* problem);
