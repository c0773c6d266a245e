// The one leg of a route between two points of the map, straight from the start to the
// destination: its length, the time the vehicle of the route settings takes for it, and the
// clock times of leaving and arriving.
#pragma once

#include <QPoint>
#include <QTime>

struct RoutenEinstellung;

struct Luftlinie
{
    double kilometres = 0;
    int minutes = 0;
    QTime departure;
    QTime arrival;

    // Map points are in metres. With departure the leg starts at the settings' time, with
    // arrival it ends there; now stands in for a time the settings leave open.
    static Luftlinie Between(QPoint from, QPoint to, const RoutenEinstellung& settings, QTime now);
};
