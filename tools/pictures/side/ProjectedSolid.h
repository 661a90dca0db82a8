#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

class VesselGeometry;

// The outlines of solid parts of a vessel seen from a bearing between the four aspects:
// what the viewer sees of a box or of a run of cross-sections is the convex hull of
// their corners in the picture.
namespace projected_solid {

// A point of the vessel in ship coordinates (VesselGeometry).
struct ShipPoint
{
    double x, y, z;
};

// The convex hull of picture points, in order round it.
QList<QPointF> convexHull(QList<QPointF> points);

// The outline of the solid spanned by ship points, in the picture.
QList<QPointF> outline(const VesselGeometry &g, const QList<ShipPoint> &points);

// A box from x0 to x1 along her, y0 to y1 across her, z0 to z1 in height.
QList<QPointF> box(const VesselGeometry &g, double x0, double x1, double y0, double y1, double z0,
                   double z1);

// The union of the solids between each cross-section and the next: a hull whose outline
// need not be convex (her sheer).
QPainterPath lofted(const VesselGeometry &g, const QList<QList<ShipPoint>> &sections);

} // namespace projected_solid
