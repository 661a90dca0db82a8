#include "../PictureCanvas.h"
#include "PictureLayout.h"
#include "SideVessel.h"

using PD = PictureDescription;

// The towline of a tow astern: out of the picture astern of her, or towards the viewer
// when she is seen from astern. Seen from ahead she hides it.
void SideVessel::drawTowline()
{
    const double hook = m_g.freeboard + 3;
    QList<QPointF> line;
    if (m_g.sideOn()) {
        const double edge = m_g.facing() > 0 ? -2.0 : PictureCanvas::width + 2.0;
        line = {at(-0.6, 0, hook), at(-1.2, 0, -1), QPointF(edge, VesselGeometry::waterline + 3)};
    } else if (m_g.aspect() == PD::Aspect::Astern) {
        line = {at(0, 0, hook), at(0, 0.1, -90)};
    }
    for (qsizetype i = 1; i < line.size(); ++i)
        m_canvas.line(line[i - 1], line[i], m_c.rope, m_c.gearWidth);
}

// The barge she pushes ahead, or the vessel made fast alongside her.
void SideVessel::drawBarge()
{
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
