/*
 * Lays the water under a view from above, in layers where each later fill covers the one before.
 * Positions across an axis are given in miles to starboard of it and turned into pixels by the
 * scale, while the length along it is a fixed pixel distance. One strip builder serves the
 * channel, the separation zone and, at zero width, the single boundary lines.
 */
#include "PlanWaters.h"

#include "../PictureCanvas.h"
#include "../PicturePalette.h"
#include "PlanGeometry.h"

#include <QPainterPath>

#include <cmath>

using namespace palette;
using plan_geometry::direction;

namespace {

// Long enough to cross the picture in any direction.
constexpr double beyond = 600;

// The band of water between `from` and `to` miles to starboard of an axis through the
// centre running `degrees`.
QList<QPointF> band(double degrees, double from, double to, double scale)
{
    const QPointF centre = plan_geometry::toPicture({0, 0}, scale);
    // Only `across` is scaled: `beyond` is already in pixels, so the strip is equally long at
    // every scale.
    const QPointF along = direction(degrees) * beyond, across = direction(degrees + 90) * scale;
    return {centre + across * from - along, centre + across * from + along,
            centre + across * to + along, centre + across * to - along};
}

// With both offsets equal the strip has no width, and its first two corners are the ends of the
// line; this relies on the corner order in band().
QLineF edge(double degrees, double offset, double scale)
{
    const QList<QPointF> b = band(degrees, offset, offset, scale);
    return {b[0], b[1]};
}

// A broad arrow pointing `degrees`, centred on `centre`, as on a chart.
void arrow(PictureCanvas &canvas, QPointF centre, double degrees, double length)
{
    const QPointF a = direction(degrees), s = direction(degrees + 90);
    const double half = length / 2, head = length * 0.42, shaft = length * 0.1;
    const double wing = length * 0.26;
    const QPointF tip = centre + a * half, neck = tip - a * head, tail = centre - a * half;
    canvas.polygon({tip, neck + s * wing, neck + s * shaft, tail + s * shaft, tail - s * shaft,
                    neck - s * shaft, neck - s * wing},
                   planArrow, planArrow, 0.8);
}

void paintChannel(PictureCanvas &canvas, int degrees, double scale)
{
    const double half = plan_waters::channelWidth / 2;
    canvas.painter().fillRect(plan_geometry::frame(), QColor(planShallow));
    // The sea strip goes over the shallows, from -0.5 to 0.5 miles, and the edge lines then cover
    // its borders.
    canvas.polygon(band(degrees, -half, half, scale), planSea, planSea, 0);
    for (double side : {-half, half}) {
        const QLineF line = edge(degrees, side, scale);
        canvas.line(line.p1(), line.p2(), planEdge, 1.6);
    }
}

void paintScheme(PictureCanvas &canvas, int degrees, double scale)
{
    using namespace plan_waters;
    const double zone = zoneHalfWidth, outer = zoneHalfWidth + laneWidth;
    canvas.polygon(band(degrees, -zone, zone, scale), planZone, planLaneLine, 1);
    QPainter &p = canvas.painter();
    p.setPen(QPen(QColor(planLaneLine), 1.4, Qt::DashLine));
    for (double side : {-outer, outer})
        p.drawLine(edge(degrees, side, scale));
    // Arrows along the middle of each lane: with the traffic on its starboard side.
    const double length = std::min(30.0, 0.75 * scale * laneWidth);
    // 0.25 + 1.0 / 2 puts the arrows 0.75 miles from the axis.
    const double middle = zone + laneWidth / 2;
    const QPointF centre = plan_geometry::toPicture({0, 0}, scale);
    for (double at : {-4.5, 0.0, 4.5}) {
        const QPointF along = direction(degrees) * at * scale;
        const QPointF across = direction(degrees + 90) * middle * scale;
        arrow(canvas, centre + along + across, degrees, length);
        // The opposite lane is the first mirrored through the centre, so both offsets change sign
        // and the arrow turns by 180 degrees.
        arrow(canvas, centre - along - across, degrees + 180, length);
    }
}

} // namespace

void plan_waters::paint(PictureCanvas &canvas, const PlanDescription &d)
{
    canvas.painter().fillRect(plan_geometry::frame(), QColor(planSea));
    // Tests whether an axis is given, not its value, so 0 degrees counts.
    if (d.channel)
        paintChannel(canvas, *d.channel, d.scale);
    if (d.tss)
        paintScheme(canvas, *d.tss, d.scale);
}
