#include "search/NebenSuche.h"

#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"

#include <QFileInfo>

std::optional<NebenSuche> NebenSuche::Open(const FensterDoc& doc)
{
    if (!doc.HasSecondaryAddresses() || !QFileInfo::exists(NebenadressTabelle::PathFor(doc.Path())))
        return std::nullopt;
    std::shared_ptr<NebenadressTabelle> table = NebenadressTabelle::Open(doc.Path());
    if (!table)
        return std::nullopt;
    const QString alias = NebenadressTabelle::SearchAlias(doc.Path());
    std::optional<dbase::QueryRelation> relation = table->SearchRelation(alias);
    if (!relation)
        return std::nullopt;
    return NebenSuche{.table = table,
                      .relation = *relation,
                      .schema = {.alias = alias, .fields = table->Table().Fields()}};
}

QStringList NebenSuche::TextOperands() const
{
    QStringList operands;
    for (const dbase::Field& field : schema.fields) {
        if (field.type == dbase::FieldType::Character && field.name != "NUMER" &&
            field.name != "A_NUMER")
            operands << schema.alias + QStringLiteral("->") + QString::fromStdString(field.name);
    }
    return operands;
}
