/*
 * Draws a seaplane, an air-cushion vessel and a rowing boat from a few points in ship coordinates,
 * painting back to front so that later parts cover earlier ones. Each main method hands an oblique
 * view to its AtBearing counterpart, and otherwise picks a flat side-on or end-on figure. The
 * AtBearing methods build solids from much the same proportions, so a change to a craft's
 * dimensions has to be made in both places to keep her looking alike from every bearing.
 */
#include "../PictureCanvas.h"
#include "PictureLayout.h"
#include "ProjectedSolid.h"
#include "SideVessel.h"

#include <algorithm>
#include <cmath>

using PD = PictureDescription;

// The craft that are not ships: a seaplane on her floats, an air-cushion vessel on her
// skirt, a boat under oars.

void SideVessel::drawSeaplane()
{
    if (m_g.oblique())
        return drawSeaplaneAtBearing();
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
    // The wing goes before the fuselage ellipse, which then covers its middle.
    m_canvas.line(at(0, -2.5, top - 1), at(0, 2.5, top - 1), m_c.hullLine, 2.5);
    QPainter &p = m_canvas.painter();
    p.setBrush(QColor(m_c.body));
    p.drawEllipse(at(0, 0, f + h / 2), m_g.halfBeam * 0.4, h / 2);
}

void SideVessel::drawAirCushion()
{
    if (m_g.oblique())
        return drawAirCushionAtBearing();
    const double f = m_g.freeboard, top = f + m_g.house;
    const double across = m_g.sideOn() ? 1 : 0;
    // One set of corner numbers serves both views: side-on, u runs along her length, end-on across
    // her beam. For u = 0.95 that gives at(0.95, 0, z) or at(0, 0.95, z).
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
    // Side-on, a single ellipse 0.35 as wide as it is high stands for the ducts. From astern both
    // show as full circles; in the remaining end-on view neither branch runs and no duct is drawn.
    if (m_g.sideOn())
        p.drawEllipse(at(-0.85, 0, top + radius), radius * 0.35, radius);
    else if (m_g.seenFrom(PD::Aspect::Astern))
        for (double side : {-0.5, 0.5})
            p.drawEllipse(at(0, side, top + radius), radius, radius);
}

void SideVessel::drawRowing()
{
    if (m_g.oblique())
        return drawRowingAtBearing();
    const double f = m_g.freeboard;
    if (m_g.sideOn()) {
        m_canvas.line(at(0.05, 0, f + 2), at(-0.5, 0, -3), m_c.hullLine, 1.5);
        m_canvas.polygon({at(-1, 0, f), at(1, 0, f + m_g.bowRise), at(0.85, 0, 0), at(-0.9, 0, 0)},
                         m_c.hull, m_c.hullLine);
    } else {
        // The oars come before the hull, so the hull covers whatever part of them crosses it.
        // Their outer ends reach z = -3, below the hull's bottom edge at 0.
        m_canvas.line(at(0, -0.9, f), at(0, -2.6, -3), m_c.hullLine, 1.5);
        m_canvas.line(at(0, 0.9, f), at(0, 2.6, -3), m_c.hullLine, 1.5);
        m_canvas.polygon({at(0, -1, f), at(0, 1, f), at(0, 0.6, 0), at(0, -0.6, 0)}, m_c.hull,
                         m_c.hullLine);
    }
    drawRower();
}

void SideVessel::drawRower()
{
    const double f = m_g.freeboard;
    QPainter &p = m_canvas.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(m_c.rower));
    // The heights above the freeboard follow the vessel's scale, but the body (5 by 7) and the
    // head (radius 2.5) keep a fixed size in the picture. Both sit on her centre point, so the
    // same figure serves every bearing; call this after the hull, or the hull would paint over it.
    const QPointF body = at(0, 0, f + 5 * m_g.scale);
    p.drawRect(QRectF(body.x() - 2.5, body.y() - 5, 5, 7));
    p.drawEllipse(at(0, 0, f + 13 * m_g.scale), 2.5, 2.5);
}

// From a bearing between the four aspects: her floats, fuselage, fin and wings as solids.
void SideVessel::drawSeaplaneAtBearing()
{
    const double f = m_g.freeboard, h = m_g.house, top = f + h;
    // Puts the farther float first in the loop: with starboard towards the viewer the order is
    // -0.8, then 0.8, so the nearer float overlaps the farther one.
    const double nearSide = m_g.starboardTowardsViewer() ? 1 : -1;
    for (double side : {-0.8 * nearSide, 0.8 * nearSide})
        m_canvas.polygon(
            projected_solid::box(m_g, -0.7, 0.85, side - 0.25, side + 0.25, 0, f * 0.7), m_c.body,
            m_c.hullLine);
    QList<projected_solid::ShipPoint> fuselage;
    // The five side-on profile points are repeated at y = -0.35 and 0.35, giving the fuselage
    // thickness. The order of the ten points does not matter, because outline takes their hull.
    for (double y : {-0.35, 0.35}) {
        fuselage.append({{-0.95, y, top - 4},
                         {0.3, y, top},
                         {0.95, y, f + h * 0.5},
                         {0.3, y, f + 2},
                         {-0.9, y, top - h * 0.7}});
    }
    m_canvas.polygon(projected_solid::outline(m_g, fuselage), m_c.body, m_c.hullLine);
    m_canvas.polygon({at(-0.95, 0, top - 4), at(-0.8, 0, top), at(-0.88, 0, top + 14 * m_g.scale)},
                     m_c.body, m_c.hullLine);
    // The box is 2.5 high and centred on top - 1, matching the 2.5-wide wing line of the flat
    // views.
    m_canvas.polygon(projected_solid::box(m_g, 0, 0.3, -2.5, 2.5, top - 2.25, top + 0.25),
                     m_c.hullLine, m_c.hullLine);
}

// Her skirt and cabin as solids, and her two air propellers in their ducts aft, each seen
// narrower as the viewer comes abeam.
void SideVessel::drawAirCushionAtBearing()
{
    const double f = m_g.freeboard, top = f + m_g.house;
    QList<projected_solid::ShipPoint> skirt, cabin;
    // Lengths come from the side-on figure and widths from the end-on one: the cabin narrows from
    // 0.8 at the deck to 0.7 at its top.
    for (double y : {-1.0, 1.0}) {
        skirt.append({{-1, y, f}, {1, y, f}, {0.95, 0.95 * y, 0}, {-0.95, 0.95 * y, 0}});
        cabin.append({{m_g.bridgeAft, 0.8 * y, f},
                      {m_g.bridgeFore, 0.8 * y, f},
                      {m_g.bridgeFore - 0.1, 0.7 * y, top},
                      {m_g.bridgeAft, 0.7 * y, top}});
    }
    m_canvas.polygon(projected_solid::outline(m_g, skirt), m_c.skirt, m_c.hullLine);
    m_canvas.polygon(projected_solid::outline(m_g, cabin), m_c.house, m_c.hullLine);
    QPainter &p = m_canvas.painter();
    p.setPen(QPen(QColor(m_c.hullLine), 2));
    p.setBrush(Qt::NoBrush);
    const double radius = 9 * m_g.scale;
    // The width follows the cosine of the bearing but stops at the side-on ratio: a cosine of 0.7
    // gives 0.7 of the radius, while 0.2 gives 0.35.
    const double across = radius * std::max(0.35, std::abs(m_g.cosine()));
    for (double side : {-0.5, 0.5})
        p.drawEllipse(at(-0.85, side, top + radius), across, radius);
}

void SideVessel::drawRowingAtBearing()
{
    const double f = m_g.freeboard;
    for (double side : {-1.0, 1.0})
        m_canvas.line(at(0, 0.9 * side, f), at(-0.3, 2.6 * side, -3), m_c.hullLine, 1.5);
    drawHullAtBearing(f, m_g.bowRise, m_c.hull);
    drawRower();
}
