/*
 * Paints the radar view of the plan onto the scene's canvas, back to front: screen colour, rings,
 * heading line, echoes, then labels. Each thing drawn later lies over what came before, so the
 * order of the steps decides what stays visible.
 */
#include "PicturePalette.h"
#include "PlanGeometry.h"
#include "PlanScene.h"

#include <cmath>

using namespace palette;
using Vessel = PlanDescription::Vessel;

// Restricted visibility: range rings round the own vessel, her heading line to the edge
// of the screen, and the other vessels as echoes only, their labels kept.
void PlanScene::paintRadar()
{
    QPainter &p = m_canvas.painter();
    p.fillRect(plan_geometry::frame(), QColor(radarScreen));
    const Vessel &own = m_d.own();
    const QPointF centre = plan_geometry::toPicture(own.position, m_d.scale);
    const double step = m_d.rings * m_d.scale;
    // The frame's diagonal: no corner is further from a centre inside the frame, so rings and
    // heading line reach the edge.
    const double reach = std::hypot(plan_geometry::width, plan_geometry::height);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(radarRing), 1));
    // The step must be above zero, or this loop never ends.
    for (double r = step; r < reach; r += step)
        p.drawEllipse(centre, r, r);
    m_canvas.line(centre, centre + plan_geometry::direction(own.heading) * reach, radarHeading, 1);
    m_canvas.disc(centre, 2.5, radarHeading);
    for (const Vessel &v : m_d.vessels) {
        if (v.own)
            continue;
        const QPointF echo = plan_geometry::toPicture(v.position, m_d.scale);
        // The wider disc goes first, so that the smaller one stays visible on top.
        m_canvas.disc(echo, 4, mix(v.faint ? radarEchoFaint : radarEcho, radarScreen, 0.5));
        m_canvas.disc(echo, 2.6, v.faint ? radarEchoFaint : radarEcho);
    }
    for (const Vessel &v : m_d.vessels) {
        if (!v.label.isNull())
            paintLabel(v.label, plan_geometry::toPicture(v.position, m_d.scale) + QPointF(11, -7),
                       true);
    }
}
