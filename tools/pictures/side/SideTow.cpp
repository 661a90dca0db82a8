#include "../PictureCanvas.h"
#include "PictureLayout.h"
#include "ProjectedSolid.h"
#include "SideVessel.h"

using PD = PictureDescription;

// The towline of a tow astern: out of the picture astern of her, or towards the viewer
// when she is seen from astern. Seen from ahead she hides it.
void SideVessel::drawTowline()
{
    if (m_g.oblique())
        return drawTowlineAtBearing();
    const double hook = m_g.freeboard + 3;
    QList<QPointF> line;
    if (m_g.sideOn()) {
        const double edge = m_g.facing() > 0 ? -2.0 : PictureCanvas::width + 2.0;
        line = {at(-0.6, 0, hook), at(-1.2, 0, -1), QPointF(edge, VesselGeometry::waterline + 3)};
    } else if (m_g.seenFrom(PD::Aspect::Astern)) {
        line = {at(0, 0, hook), at(0, 0.1, -90)};
    }
    for (qsizetype i = 1; i < line.size(); ++i)
        m_canvas.line(line[i - 1], line[i], m_c.rope, m_c.gearWidth);
}

// The barge she pushes ahead, or the vessel made fast alongside her.
void SideVessel::drawBarge()
{
    if (m_g.oblique())
        return drawBargeAtBearing();
    const double f = m_g.bargeFreeboard;
    if (m_g.sideOn()) {
        const double from = m_g.bargeFrom, to = m_g.bargeTo;
        m_canvas.polygon({at(from, 0, f), at(to, 0, f), at(to - 0.12, 0, 0), at(from + 0.04, 0, 0)},
                         m_c.barge, m_c.hullLine);
        // Her deck edge, so that she reads as a hull and not as a block.
        m_canvas.line(at(from + 0.05, 0, f - 3), at(to - 0.05, 0, f - 3), m_c.hullLine, 1);
        return;
    }
    const double left = m_g.bargeYFrom, right = m_g.bargeYTo;
    m_canvas.polygon({at(0, left, f), at(0, right, f), at(0, right - 0.1, 0), at(0, left + 0.1, 0)},
                     m_c.barge, m_c.hullLine);
    m_canvas.line(at(0, left + 0.1, f - 3), at(0, right - 0.1, f - 3), m_c.hullLine, 1);
}

// Seen from a bearing between the four aspects, the towline runs astern of her on the
// water: towards the viewer when he is abaft her beam, away from him otherwise.
void SideVessel::drawTowlineAtBearing()
{
    const QList<QPointF> line = {at(-0.6, 0, m_g.freeboard + 3), m_g.onSea(-1.2, 0),
                                 m_g.onSea(-8, 0)};
    for (qsizetype i = 1; i < line.size(); ++i)
        m_canvas.line(line[i - 1], line[i], m_c.rope, m_c.gearWidth);
}

void SideVessel::drawBargeAtBearing()
{
    const double f = m_g.bargeFreeboard, from = m_g.bargeFrom, to = m_g.bargeTo;
    const double left = m_g.bargeYFrom, right = m_g.bargeYTo;
    QList<projected_solid::ShipPoint> corners;
    for (double y : {left, right})
        corners << projected_solid::ShipPoint{from, y, f} << projected_solid::ShipPoint{to, y, f}
                << projected_solid::ShipPoint{from + 0.04, y, 0}
                << projected_solid::ShipPoint{to - 0.12, y, 0};
    m_canvas.polygon(projected_solid::outline(m_g, corners), m_c.barge, m_c.hullLine);
    // The deck edges towards the viewer, so that she reads as a hull and not as a block.
    const double side = m_g.starboardTowardsViewer() ? right : left;
    const double end = m_g.bowTowardsViewer() ? to : from;
    m_canvas.line(at(from + 0.05, side, f - 3), at(to - 0.05, side, f - 3), m_c.hullLine, 1);
    m_canvas.line(at(end, left + 0.1, f - 3), at(end, right - 0.1, f - 3), m_c.hullLine, 1);
}
