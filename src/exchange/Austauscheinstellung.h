// The named settings of an export or import, kept per address file and wizard in up to ten
// slots: one string of items joined by "@" (name, path, table, format position, character set,
// the three separator positions, then the fields). "@" and "=" inside an item are escaped, so a
// path or field name may hold them.
#pragma once

#include "exchange/Textoptionen.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Austauscheinstellung
{
    QString name;
    QString path;
    QString table;
    int formatPosition = 0;
    Textoptionen text;
    // Export: the display names of the fields in order; import: "FIELD=SOURCE" pairs.
    QStringList fields;

    QString ToString() const;
    // Nothing when the string holds fewer than the eight leading items.
    static std::optional<Austauscheinstellung> FromString(const QString& stored);

    // Escapes the separators of the string inside one item, and back.
    static QString Escaped(const QString& item);
    static QString Unescaped(const QString& item);
    // Splits at the separator outside escapes.
    static QStringList Split(const QString& text, QChar separator);
};

// The profiles of one section ("Export\Kunden.tvn", "Serienbrief\...", "Import\...").
class Austauschprofile
{
public:
    static constexpr int kSlots = 10;

    explicit Austauschprofile(QString section);

    // The names in slot order, and the one used last.
    QStringList Names() const;
    QString LastName() const;
    // The profile of that name, compared exactly.
    std::optional<Austauscheinstellung> Find(const QString& name) const;
    // True when the first slot of that name holds too few items to be read.
    bool Damaged(const QString& name) const;
    // Overwrites the slot of the name, or puts a new name first and moves every other one down
    // a slot, the tenth dropping out.
    bool Save(const Austauscheinstellung& settings);

private:
    QString Slot(int k) const;
    // The string of the first slot with that name, or nothing.
    QString Stored(const QString& name) const;

    QString m_section;
};
