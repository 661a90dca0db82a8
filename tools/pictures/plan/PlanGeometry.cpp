/*
 * Turns miles and offsets from a vessel into picture points. toPicture() scales miles to pixels,
 * onVessel() adds offsets turned to her heading by direction(), and hull() builds her outline from
 * such points.
 */
#include "PlanGeometry.h"

#include <cmath>

namespace plan_geometry {

QPointF toPicture(QPointF miles, double scale)
{
    return {width / 2.0 + miles.x() * scale, height / 2.0 - miles.y() * scale};
}

QPointF direction(double degrees)
{
    const double radians = degrees * M_PI / 180;
    // 0 gives (0, -1), up the picture, and 90 gives (1, 0), to the right.
    return {std::sin(radians), -std::cos(radians)};
}

QPointF placeOf(QPointF ownAt, int ownHeading, int bearing, double distance)
{
    // The sum may pass 359: heading 300 and bearing 120 make 420, which is 060. The cosine stays
    // positive here, as the result is in miles north.
    const double radians = (ownHeading + bearing) * M_PI / 180;
    return ownAt + QPointF(std::sin(radians), std::cos(radians)) * distance;
}

double symbolLength(PlanDescription::Length length)
{
    switch (length) {
    case PlanDescription::Length::Small:
        return 26;
    case PlanDescription::Length::Medium:
        return 36;
    case PlanDescription::Length::Large:
        return 44;
    }
    return 36;
}

QPointF onVessel(const PlanDescription::Vessel &vessel, double scale, double ahead, double abeam)
{
    // The offsets are added after scaling, so symbols keep their size at any scale.
    return toPicture(vessel.position, scale) + direction(vessel.heading) * ahead +
           direction(vessel.heading + 90) * abeam;
}

double halfBeam(const PlanDescription::Vessel &vessel)
{
    const double ratio = vessel.kind == PlanDescription::Kind::Sail ? 0.3 : 0.36;
    return symbolLength(vessel.length) / 2 * ratio;
}

QPolygonF hull(const PlanDescription::Vessel &vessel, double scale)
{
    const double half = symbolLength(vessel.length) / 2;
    const double beam = halfBeam(vessel);
    // From the stem round the starboard side to the stern and back up the port side.
    const QList<QPointF> starboard = {
        {half, 0}, {half * 0.62, beam * 0.62}, {half * 0.28, beam}, {-half, beam * 0.86}};
    QPolygonF outline;
    for (const QPointF &p : starboard)
        outline << onVessel(vessel, scale, p.x(), p.y());
    // Stops before index 0: the stem lies on the centre line and would be repeated.
    for (qsizetype i = starboard.size() - 1; i > 0; --i)
        outline << onVessel(vessel, scale, starboard[i].x(), -starboard[i].y());
    return outline;
}

} // namespace plan_geometry
