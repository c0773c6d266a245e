// The label-type table DBLAB_D.DAT of the program folder: the commercial label sheets and
// continuous labels with their sizes, read only. Kinds and types come in the order of its tag
// (kind, then type), and a type's layout is taken over whole.
#pragma once

#include "formats/EtikettenLayout.h"

#include <QString>

#include <optional>
#include <vector>

struct Etikettentyp
{
    QString kind;        // field 1, "Etiketten-Art"
    QString type;        // field 2, "Etiketten-Typ"
    QString description; // field 3
    QString paper;       // field 6
    bool laser = true;   // field 7: laser and ink-jet printers, else needle printers
    // Fields 8 to 15 as stored, in centimetres: the top margin, the side margin, the pitch down
    // and across (from one label's edge to the next one's), label height and width; counts.
    double top = 0, side = 0, pitchDown = 0, pitchAcross = 0, height = 0, width = 0;
    int perRow = 0, perColumn = 0;

    // The sheet layout the type gives: gaps are the pitches less the label's size.
    EtikettenLayout Layout() const;
};

class Etikettentypen
{
public:
    static QString DefaultPath();
    // Reads the table; nothing after the message (20368 missing, 20369 empty, or the table
    // opener's).
    static std::optional<Etikettentypen> Read(const QString& path);

    // The kinds offered for a printer kind, each once, in table order.
    QStringList Kinds(bool laser) const;
    // The types of a kind for a printer kind.
    QStringList Types(bool laser, const QString& kind) const;
    const Etikettentyp* Find(bool laser, const QString& kind, const QString& type) const;

    const std::vector<Etikettentyp>& All() const { return m_types; }

private:
    std::vector<Etikettentyp> m_types;
};

inline constexpr int EtikettentypFelder = 15;
