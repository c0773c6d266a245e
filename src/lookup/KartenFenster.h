// The map window of the lookup: the map with its commands, the address shown last as the
// destination, and the straight leg from the user's own location ("Standort") to it. It is
// also what the other windows reach the map through (AuskunftDienst).
#pragma once

#include "lookup/AuskunftDienst.h"
#include "shell/OwnWindowDocument.h"

#include <QWidget>

#include <optional>

class KartenAnsicht;
class QLabel;

class KartenFenster : public QWidget
{
    Q_OBJECT

public:
    explicit KartenFenster(QWidget* parent);
    static KartenFenster* Show();
    static KartenFenster* Open();

    // Marks the entry, replacing the marker of the one before.
    void Mark(const Teilnehmer& entry, AuskunftDienst::Route route);
    // The leg from the own location to the destination, timed by the route settings of the
    // open lookup window; false after a message.
    bool ComputeRoute();
    bool HasRoute() const;
    KartenAnsicht& Map() const { return *m_map; }
    // The length and times of the route; empty without one.
    QString RouteText() const;

private:
    KartenAnsicht* m_map;
    QLabel* m_leg;
    std::optional<Teilnehmer> m_destination;
    OwnWindowDocument m_document{*this, DocumentKind::Lookup};
};

// The lookup's services for the other windows, installed when the place-name database loaded.
void InstallMapService();
