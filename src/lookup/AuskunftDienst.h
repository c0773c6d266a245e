// What the directory lookup offers the other windows: its map with the route, and its telephone
// directory. The directory lookup installs its implementation when it is plugged in; until then
// there is none, and the commands that need it are greyed. The checks and questions around the
// calls (a postal code, coordinates, whether an earlier route goes) are the callers' and are made
// before the lookup is asked to show anything.
#pragma once

#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

// One entry of the lookup: an address found in the directory, placed on the map or taken over
// into an address file.
struct Teilnehmer
{
    QString name; // surname, or the company of an entry without first name
    QString firstName;
    QString name2; // second name line
    QString title;
    QString profession;
    QString kind; // of the number: "Fax" or "Handy" in it for fax and mobile numbers
    QString postalCode;
    QString place;
    QString street;
    QString houseNumber;
    QString phone;
    QString areaCode;
    QPointF position; // map coordinates
};

class AuskunftDienst
{
public:
    enum class Route
    {
        MakeDestination,         // no route yet: the entry becomes its destination
        ClearAndMakeDestination, // the earlier route goes, the entry is the new destination
        Keep,                    // the earlier route and its destination stay
    };

    virtual ~AuskunftDienst() = default;

    // The place-name data are loaded and the map can be shown.
    virtual bool MapReady() const = 0;
    // The map coordinates of an address; none when it cannot be placed. The place is read up to
    // " (".
    virtual std::optional<QPointF> FindCoordinates(const QString& place, const QString& postalCode,
                                                   const QString& street) const = 0;
    // A route has been computed in the open lookup window.
    virtual bool HasRoute() const = 0;
    // Opens (or brings up) the lookup window on its map and marks the entry there.
    virtual bool ShowOnMap(const Teilnehmer& entry, Route route) = 0;
    // Opens (or brings up) the lookup window on its telephone directory, searching the name.
    virtual void SearchPhoneDirectory(const QString& name) = 0;

    // The installed lookup; null while there is none.
    static AuskunftDienst* Current();
    static void Install(std::unique_ptr<AuskunftDienst> service);
};
