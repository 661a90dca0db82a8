#pragma once

#include "PlanDescription.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// Where things stand in a view from above. The picture is north-up: its centre is the
// point (0, 0) in miles, east to the right. A vessel's own frame has `ahead` along her
// heading and `abeam` to her starboard side, both in pixels.
namespace plan_geometry {

inline constexpr int width = 174;
inline constexpr int height = 464;

// The picture point of a place `miles` east and north of the centre.
QPointF toPicture(QPointF miles, double scale);

// One pixel in a true direction, in picture coordinates (y grows downwards).
QPointF direction(double degrees);

// Where a vessel stands in miles, from the own vessel's place and heading and her
// relative bearing and distance.
QPointF placeOf(QPointF ownAt, int ownHeading, int bearing, double distance);

// The length of a vessel's symbol in pixels: not to scale with the distances.
double symbolLength(PlanDescription::Length length);

// Half the breadth of her symbol: sailing vessels are slimmer.
double halfBeam(const PlanDescription::Vessel &vessel);

// A point of a vessel's own frame, in the picture.
QPointF onVessel(const PlanDescription::Vessel &vessel, double scale, double ahead, double abeam);

// Her hull's outline: a pointed bow, parallel sides and a square stern.
QPolygonF hull(const PlanDescription::Vessel &vessel, double scale);

// The picture itself, as a rectangle.
inline QRectF frame()
{
    return {0, 0, width, height};
}

} // namespace plan_geometry
