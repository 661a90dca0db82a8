#include "PlanScene.h"

#include "../PicturePalette.h"
#include "../StrokeFont.h"
#include "PlanGeometry.h"
#include "PlanSymbol.h"
#include "PlanWaters.h"

using namespace palette;
using plan_geometry::direction;
using plan_geometry::toPicture;
using Vessel = PlanDescription::Vessel;

namespace {

constexpr double labelHeight = 11;
// How far a vessel's sectors reach beyond the farthest other vessel, in pixels.
constexpr double sectorBeyond = 30;

// A sector from `from` to `to` degrees true, as a polygon from its apex.
QList<QPointF> sector(QPointF apex, double from, double to, double reach)
{
    QList<QPointF> points = {apex};
    for (double a = from; a < to; a += 5)
        points << apex + direction(a) * reach;
    points << apex + direction(to) * reach;
    return points;
}

} // namespace

PlanScene::PlanScene(const PlanDescription &description) : m_d(description) {}

QImage PlanScene::render()
{
    if (m_d.radar) {
        paintRadar();
        return m_canvas.finish(planTable());
    }
    plan_waters::paint(m_canvas, m_d);
    for (const Vessel &v : m_d.vessels) {
        if (v.sectors)
            paintSectors(v);
    }
    for (const Vessel &v : m_d.vessels) {
        if (v.track)
            paintTrack(v);
    }
    paintVessels();
    if (m_d.wind)
        paintWind();
    return m_canvas.finish(planTable());
}

// Her sidelights' sectors, 112.5 degrees either side of right ahead, and her stern
// light's 135 degrees astern (Rule 21), laid thinly over the water, out to a little
// beyond the farthest other vessel: whoever sees her sees the sector he stands in.
void PlanScene::paintSectors(const Vessel &v)
{
    const QPointF apex = toPicture(v.position, m_d.scale);
    double reach = 2 * sectorBeyond;
    for (const Vessel &other : m_d.vessels)
        reach = std::max(reach, QLineF(apex, toPicture(other.position, m_d.scale)).length() +
                                    sectorBeyond);
    const double h = v.heading;
    QPainter &p = m_canvas.painter();
    for (const auto &[light, from, to] :
         {std::tuple{red, h - 112.5, h}, std::tuple{green, h, h + 112.5},
          std::tuple{white, h + 112.5, h + 247.5}}) {
        QColor tint(light), edge(light);
        tint.setAlphaF(sectorAlpha);
        edge.setAlphaF(sectorEdgeAlpha);
        p.setPen(QPen(edge, 1));
        p.setBrush(tint);
        p.drawPolygon(QPolygonF(sector(apex, from, to, reach)));
    }
}

// Her track over the ground, dashed, ahead of her.
void PlanScene::paintTrack(const Vessel &v)
{
    const QPointF from = toPicture(v.position, m_d.scale);
    const double length = std::max(70.0, 1.8 * m_d.scale);
    QPen pen(QColor(planInk), 1.3, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({4, 3});
    QPainter &p = m_canvas.painter();
    p.setPen(pen);
    p.drawLine(from, from + direction(*v.track) * length);
}

// The faint positions first, the own vessel last: she is never hidden.
void PlanScene::paintVessels()
{
    QList<const Vessel *> order;
    for (int pass = 0; pass < 3; ++pass) {
        for (const Vessel &v : m_d.vessels) {
            const int rank = v.faint ? 0 : (v.own ? 2 : 1);
            if (rank == pass)
                order << &v;
        }
    }
    for (const Vessel *v : std::as_const(order))
        PlanSymbol(m_canvas, *v, m_d.scale).draw();
    for (const Vessel *v : std::as_const(order)) {
        if (!v->label.isNull())
            paintLabel(v->label, PlanSymbol(m_canvas, *v, m_d.scale).labelAt(), false);
    }
}

void PlanScene::paintLabel(QChar label, QPointF centre, bool onRadar)
{
    stroke_font::draw(m_canvas.painter(), label, centre, labelHeight,
                      onRadar ? radarHeading : black, onRadar ? radarScreen : white);
}

// An arrow in the top right corner flying downwind, feathered at the end the wind
// comes from.
void PlanScene::paintWind()
{
    const QPointF centre(plan_geometry::width - 24, 26);
    const QPointF down = direction(*m_d.wind + 180), across = direction(*m_d.wind + 90);
    const QPointF tip = centre + down * 16, tail = centre - down * 16;
    m_canvas.line(tail, tip - down * 4, planInk, 2);
    m_canvas.polygon({tip, tip - down * 8 + across * 5, tip - down * 8 - across * 5}, planInk,
                     planInk, 0.8);
    for (double at : {0.0, 5.0}) {
        const QPointF root = tail + down * at;
        m_canvas.line(root, root - down * 5 + across * 6, planInk, 1.5);
        m_canvas.line(root, root - down * 5 - across * 6, planInk, 1.5);
    }
}
