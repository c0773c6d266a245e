#include "lookup/Luftlinie.h"

#include "lookup/RoutingEinstellungenDialog.h"

#include <cmath>

namespace {

// Average speeds over the straight line, in km/h: fast car, slow car, fast lorry, slow lorry.
constexpr double kSpeeds[] = {100.0, 80.0, 70.0, 60.0};

} // namespace

Luftlinie Luftlinie::Between(QPoint from, QPoint to, const RoutenEinstellung& settings, QTime now)
{
    Luftlinie leg;
    leg.kilometres = std::hypot(double(to.x()) - from.x(), double(to.y()) - from.y()) / 1000.0;
    const int vehicle = settings.vehicle >= 0 && settings.vehicle < 4 ? settings.vehicle : 0;
    leg.minutes = int(std::lround(leg.kilometres / kSpeeds[vehicle] * 60.0));
    const QTime time = settings.time.value_or(now);
    leg.departure = settings.departure ? time : time.addSecs(-60 * leg.minutes);
    leg.arrival = leg.departure.addSecs(60 * leg.minutes);
    return leg;
}
