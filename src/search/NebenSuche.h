// The secondary addresses of an address file as one search reads them: every secondary address
// of an address is tried with it, its fields named through the table's alias ("KUNDEN_->ORT").
#pragma once

#include "dbase/Field.h"
#include "dbase/Query.h"
#include "search/SuchAusdruck.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class FensterDoc;
class NebenadressTabelle;

struct NebenSuche
{
    std::shared_ptr<NebenadressTabelle> table;
    dbase::QueryRelation relation;
    NebenSchema schema;
    // The fields the user may see, as the secondary-address bar lists them; none without the bar.
    std::optional<QStringList> usable;

    // None when the file has no secondary addresses or their table cannot be opened.
    static std::optional<NebenSuche> Open(const FensterDoc& doc);
    // The character fields of the user that are not hidden, each as the search names it.
    QStringList TextOperands() const;
    bool Usable(const QString& field) const;
};
