#include "../PicturePalette.h"
#include "PlanGeometry.h"
#include "PlanScene.h"

#include <algorithm>
#include <cmath>

using namespace palette;
using Vessel = PlanDescription::Vessel;

namespace {

// How far a point lies from a line segment.
double distanceToLine(QPointF p, const QLineF &line)
{
    const QPointF d = line.p2() - line.p1();
    const double t =
        std::clamp(QPointF::dotProduct(p - line.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, line.p1() + d * t).length();
}

} // namespace

// Restricted visibility: range rings round the own vessel, her heading line to the edge
// of the screen, and the other vessels as echoes only, their labels kept.
void PlanScene::paintRadar()
{
    QPainter &p = m_canvas.painter();
    p.fillRect(plan_geometry::frame(), QColor(radarScreen));
    const Vessel &own = m_d.own();
    const QPointF centre = plan_geometry::toPicture(own.position, m_d.scale);
    const double step = m_d.rings * m_d.scale;
    const double reach = std::hypot(plan_geometry::width, plan_geometry::height);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(radarRing), 1));
    for (double r = step; r < reach; r += step)
        p.drawEllipse(centre, r, r);
    m_canvas.line(centre, centre + plan_geometry::direction(own.heading) * reach, radarHeading,
                  1.5);
    m_canvas.disc(centre, 2.5, radarHeading);
    for (const Vessel &v : m_d.vessels) {
        if (v.own)
            continue;
        const QPointF echo = plan_geometry::toPicture(v.position, m_d.scale);
        m_canvas.disc(echo, 4, mix(v.faint ? radarEchoFaint : radarEcho, radarScreen, 0.5));
        m_canvas.disc(echo, 2.6, v.faint ? radarEchoFaint : radarEcho);
    }
    for (const Vessel &v : m_d.vessels) {
        if (!v.label.isNull() && !(v.own && v.faint)) // the own vessel is only where she is
            paintLabel(v.label, radarLabelAt(v), true);
    }
}

// Beside the echo, clear of the own vessel's heading line and inside the screen.
QPointF PlanScene::radarLabelAt(const Vessel &v) const
{
    const Vessel &own = m_d.own();
    const QPointF centre = plan_geometry::toPicture(own.position, m_d.scale);
    const QPointF echo = plan_geometry::toPicture(v.position, m_d.scale);
    const QLineF heading(centre, centre + plan_geometry::direction(own.heading) * 1000);
    const QRectF inside = plan_geometry::frame().adjusted(6, 8, -6, -8);
    const QList<QPointF> offsets = {{11, -7}, {-11, -7}, {11, 9}, {-11, 9}};
    for (const QPointF &offset : offsets) {
        const QPointF at = echo + offset;
        if (inside.contains(at) && distanceToLine(at, heading) > 9)
            return at;
    }
    return echo + offsets.first();
}
