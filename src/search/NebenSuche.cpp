/*
 * Prepares the secondary-address table for a search from the address window: the open table, its
 * relation, its schema under an alias and the fields the side bar shows. Open gives none as soon
 * as one of the required pieces is missing.
 */
#include "search/NebenSuche.h"

#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "sidewindows/secondary/NebenadresseFenster.h"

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
    // No list and an empty list differ: without the bar every field is usable, with a bar that
    // shows no fields none is.
    std::optional<QStringList> usable;
    QWidget* window = const_cast<FensterDoc&>(doc).Window();
    if (auto* bar = window ? window->findChild<NebenadresseFenster*>() : nullptr) {
        usable.emplace();
        for (const NebenadressFeld& field : bar->Fields())
            *usable << field.column.field.toUpper();
    }
    // The shared pointer keeps the table open as long as the result lives.
    return NebenSuche{.table = table,
                      .relation = *relation,
                      .schema = {.alias = alias, .fields = table->Table().Fields()},
                      .usable = usable};
}

bool NebenSuche::Usable(const QString& field) const
{
    // Without the bar nothing is hidden from the mask's protection.
    return !usable || usable->contains(field.toUpper());
}

QStringList NebenSuche::TextOperands() const
{
    QStringList operands;
    for (const dbase::Field& field : schema.fields) {
        // Only character fields qualify. NUMER and A_NUMER are left out even when the bar shows
        // them.
        if (field.type == dbase::FieldType::Character && field.name != "NUMER" &&
            field.name != "A_NUMER" && Usable(QString::fromStdString(field.name)))
            operands << schema.alias + QStringLiteral("->") + QString::fromStdString(field.name);
    }
    return operands;
}
