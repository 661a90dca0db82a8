/*
 * Projects ship points into the picture through VesselGeometry::at and wraps them in a convex
 * hull, which serves as the solid's silhouette. The box and lofted functions both go through
 * outline, and lofted joins the hulls of neighbouring sections into one path.
 */
#include "ProjectedSolid.h"

#include "VesselGeometry.h"

#include <QPolygonF>

#include <algorithm>

namespace projected_solid {

namespace {

double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

} // namespace

// Andrew's monotone chain.
QList<QPointF> convexHull(QList<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (points.size() < 3)
        return points;
    QList<QPointF> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPointF &p : std::as_const(points)) {
            // A turn of zero is dropped too, so collinear and repeated points vanish; start keeps
            // the second pass from removing points of the first chain.
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.last(), p) <= 0)
                hull.removeLast();
            hull << p;
        }
        hull.removeLast(); // the first point of the other chain
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

QList<QPointF> outline(const VesselGeometry &g, const QList<ShipPoint> &points)
{
    QList<QPointF> picture;
    for (const ShipPoint &p : points)
        picture << g.at(p.x, p.y, p.z);
    return convexHull(picture);
}

QList<QPointF> box(const VesselGeometry &g, double x0, double x1, double y0, double y1, double z0,
                   double z1)
{
    QList<ShipPoint> corners;
    for (double x : {x0, x1})
        for (double y : {y0, y1})
            for (double z : {z0, z1})
                corners.append({x, y, z});
    return outline(g, corners);
}

QPainterPath lofted(const VesselGeometry &g, const QList<QList<ShipPoint>> &sections)
{
    QPainterPath path;
    // Neighbouring pieces share a section and may overlap; the default odd-even rule would turn
    // that overlap into a hole before simplified() merges them.
    path.setFillRule(Qt::WindingFill);
    for (qsizetype i = 1; i < sections.size(); ++i) {
        QPolygonF piece(outline(g, sections[i - 1] + sections[i]));
        piece << piece.first();
        path.addPolygon(piece);
    }
    return path.simplified();
}

} // namespace projected_solid
