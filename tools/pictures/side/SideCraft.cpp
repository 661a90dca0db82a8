#include "../PictureCanvas.h"
#include "PictureLayout.h"
#include "SideVessel.h"

using PD = PictureDescription;

// The craft that are not ships: a seaplane on her floats, an air-cushion vessel on her
// skirt, a boat under oars.

void SideVessel::drawSeaplane()
{
    const double f = m_g.freeboard, h = m_g.house, top = f + h;
    if (m_g.sideOn()) {
        m_canvas.polygon(
            {at(-0.7, 0, 1), at(0.75, 0, 1), at(0.85, 0, f * 0.6), at(-0.6, 0, f * 0.8)}, m_c.body,
            m_c.hullLine);
        m_canvas.polygon({at(-0.95, 0, top - 4), at(0.3, 0, top), at(0.95, 0, f + h * 0.5),
                          at(0.3, 0, f + 2), at(-0.9, 0, top - h * 0.7)},
                         m_c.body, m_c.hullLine);
        m_canvas.polygon(
            {at(-0.95, 0, top - 4), at(-0.8, 0, top), at(-0.88, 0, top + 14 * m_g.scale)}, m_c.body,
            m_c.hullLine);
        m_canvas.line(at(0.0, 0, top - 1), at(0.3, 0, top - 1), m_c.hullLine, 2.5);
        return;
    }
    for (double side : {-0.8, 0.8})
        m_canvas.polygon({at(0, side - 0.25, 0), at(0, side + 0.25, 0), at(0, side + 0.25, f * 0.7),
                          at(0, side - 0.25, f * 0.7)},
                         m_c.body, m_c.hullLine);
    m_canvas.line(at(0, -2.5, top - 1), at(0, 2.5, top - 1), m_c.hullLine, 2.5);
    QPainter &p = m_canvas.painter();
    p.setBrush(QColor(m_c.body));
    p.drawEllipse(at(0, 0, f + h / 2), m_g.halfBeam * 0.4, h / 2);
}

void SideVessel::drawAirCushion()
{
    const double f = m_g.freeboard, top = f + m_g.house;
    const double across = m_g.sideOn() ? 1 : 0;
    const auto point = [&](double u, double z) { return at(u * across, u * (1 - across), z); };
    m_canvas.polygon({point(-1, f), point(1, f), point(0.95, 0), point(-0.95, 0)}, m_c.skirt,
                     m_c.hullLine);
    if (m_g.sideOn())
        m_canvas.polygon({point(m_g.bridgeAft, f), point(m_g.bridgeFore, f),
                          point(m_g.bridgeFore - 0.1, top), point(m_g.bridgeAft, top)},
                         m_c.house, m_c.hullLine);
    else
        m_canvas.polygon({point(-0.8, f), point(0.8, f), point(0.7, top), point(-0.7, top)},
                         m_c.house, m_c.hullLine);
    // Her air propellers in their ducts, at the after end.
    QPainter &p = m_canvas.painter();
    p.setPen(QPen(QColor(m_c.hullLine), 2));
    p.setBrush(Qt::NoBrush);
    const double radius = 9 * m_g.scale;
    if (m_g.sideOn())
        p.drawEllipse(at(-0.85, 0, top + radius), radius * 0.35, radius);
    else if (m_g.aspect() == PD::Aspect::Astern)
        for (double side : {-0.5, 0.5})
            p.drawEllipse(at(0, side, top + radius), radius, radius);
}

void SideVessel::drawRowing()
{
    const double f = m_g.freeboard;
    if (m_g.sideOn()) {
        m_canvas.line(at(0.05, 0, f + 2), at(-0.5, 0, -3), m_c.hullLine, 1.5);
        m_canvas.polygon({at(-1, 0, f), at(1, 0, f + m_g.bowRise), at(0.85, 0, 0), at(-0.9, 0, 0)},
                         m_c.hull, m_c.hullLine);
    } else {
        m_canvas.line(at(0, -0.9, f), at(0, -2.6, -3), m_c.hullLine, 1.5);
        m_canvas.line(at(0, 0.9, f), at(0, 2.6, -3), m_c.hullLine, 1.5);
        m_canvas.polygon({at(0, -1, f), at(0, 1, f), at(0, 0.6, 0), at(0, -0.6, 0)}, m_c.hull,
                         m_c.hullLine);
    }
    // The rower.
    QPainter &p = m_canvas.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(m_c.rower));
    const QPointF body = at(0, 0, f + 5 * m_g.scale);
    p.drawRect(QRectF(body.x() - 2.5, body.y() - 5, 5, 7));
    p.drawEllipse(at(0, 0, f + 13 * m_g.scale), 2.5, 2.5);
}
