/*
 * Paints one vessel back to front, each part covering what was painted before it, so the order of
 * calls in draw() decides what hides what. The parts take their positions from the layout's
 * geometry in ship coordinates, turned into picture points by at(), and their colours from the
 * palette chosen at construction. The ship's parts have a flat form for the four aspects and hand
 * over to an ...AtBearing function when the view is oblique. Nothing here changes the geometry or
 * the colours, so the parts depend on one another through painting order alone.
 */
#include "SideVessel.h"

#include "../PictureCanvas.h"
#include "../PicturePalette.h"
#include "PictureLayout.h"

using PD = PictureDescription;
using namespace palette;

// By night the whole vessel is one dark shape, without outlines, laid faintly over the
// sky and sea (palette::nightVesselOpacity).
SideColours SideColours::byNight()
{
    // Designated initialisers must follow the order in which SideColours declares its fields, and
    // a colour left out would be 0, which is fully transparent. The night flag, not the colours,
    // is what drops the windows and thins the spars.
    return {.hull = nightHull,
            .hullLine = nightHull,
            .house = nightHull,
            .houseLine = nightHull,
            .windows = nightHull,
            .funnel = nightHull,
            .sail = nightHull,
            .sailLine = nightHull,
            .gear = nightHull,
            .body = nightHull,
            .skirt = nightHull,
            .rower = nightHull,
            .barge = nightHull,
            .rope = nightHull,
            .gearWidth = 1.0,
            .night = true};
}

SideColours SideColours::byDay()
{
    return {.hull = dayHull,
            .hullLine = dayHullLine,
            .house = dayHouse,
            .houseLine = dayHouseLine,
            .windows = dayWindows,
            .funnel = dayFunnel,
            .sail = daySail,
            .sailLine = daySailLine,
            .gear = dayMast,
            .body = dayHouse,
            .skirt = daySkirt,
            .rower = dayHull,
            .barge = dayBarge,
            .rope = dayRope,
            .gearWidth = 1.5,
            .night = false};
}

// The canvas and layout are held by reference and must outlive this object; the colours are
// copied, so a temporary palette will do.
SideVessel::SideVessel(PictureCanvas &canvas, const PictureLayout &layout,
                       const SideColours &colours)
    : m_canvas(canvas), m_layout(layout), m_g(layout.geometry()), m_c(colours),
      m_vessel(layout.description().vessel)
{}

// x runs from -1 at the stern to 1 at the stem, y from -1 to port to 1 to starboard, z in pixels
// up from the waterline. For a medium vessel seen from starboard, x = 1 lands 60 pixels right of
// the centre and y drops out; seen from ahead, x drops out and y = 1 lands 25 pixels to the left.
QPointF SideVessel::at(double x, double y, double z) const
{
    return m_g.at(x, y, z);
}

void SideVessel::draw()
{
    const PD::Tow tow = m_layout.description().tow;
    const bool inFront = bargeInFront();
    if (tow == PD::Tow::Ahead || tow == PD::Tow::Alongside) {
        if (!inFront)
            drawBarge();
    }
    switch (m_vessel) {
    case PD::Vessel::Seaplane:
        drawSeaplane();
        break;
    case PD::Vessel::AirCushion:
        drawAirCushion();
        break;
    case PD::Vessel::Rowing:
        drawRowing();
        break;
    default:
        // Gear and towline come before the hull, which then covers whatever part of them crosses
        // it.
        drawGear();
        if (tow == PD::Tow::Astern)
            drawTowline();
        drawHull();
        break;
    }
    // These run for all vessels; the funnel, house and sails return at once where she has none.
    drawSpars();
    drawFunnel();
    drawHouse();
    drawSails();
    // True just for a tow ahead or alongside, so the tow needs no second check and the barge is
    // painted once.
    if (inFront)
        drawBarge();
}

// A barge ahead seen from ahead lies between her and the viewer; any other lies beyond
// her or beside her. From a bearing between the four aspects, the barge ahead is in front
// when her bow is towards the viewer, the vessel alongside when her port side is.
bool SideVessel::bargeInFront() const
{
    const PD::Tow tow = m_layout.description().tow;
    // Seen end-on, a vessel alongside spans y from -3.55 to -1.05, clear of the hull's edge at -1,
    // so the order does not matter there.
    if (!m_g.oblique())
        return tow == PD::Tow::Ahead && m_g.seenFrom(PD::Aspect::Ahead);
    return (tow == PD::Tow::Ahead && m_g.bowTowardsViewer()) ||
           (tow == PD::Tow::Alongside && !m_g.starboardTowardsViewer());
}

void SideVessel::drawHull()
{
    const double f = m_g.freeboard, r = m_g.bowRise;
    if (m_g.oblique())
        return drawHullAtBearing(f, r, m_c.hull);
    if (m_g.sideOn()) {
        // The deck rises by 15% of the bow's rise up to x = 0.4, then steeply: 14, 14.75 and 19
        // pixels for a medium power vessel. The stations in SideVesselAtBearing.cpp repeat this
        // profile; change both, or her shape jumps between bearings.
        m_canvas.polygon({at(-1, 0, f), at(0.4, 0, f + r * 0.15), at(1.0, 0, f + r), at(0.88, 0, 0),
                          at(-0.97, 0, 0)},
                         m_c.hull, m_c.hullLine);
        return;
    }
    const bool bow = m_g.seenFrom(PD::Aspect::Ahead);
    const double top = bow ? f + r : f;
    const double foot = bow ? 0.55 : 0.8; // a bow narrows to the stem, a stern does not
    m_canvas.polygon({at(0, -1, top), at(0, 1, top), at(0, foot, 0), at(0, -foot, 0)}, m_c.hull,
                     m_c.hullLine);
    if (bow)
        m_canvas.line(at(0, 0, top), at(0, 0, 0), m_c.hullLine, 1);
}

void SideVessel::drawHouse()
{
    // A sailing vessel has a house height although no house is painted: drawSails sets the boom by
    // it.
    if (m_g.house <= 0 || m_vessel == PD::Vessel::Sail || m_vessel == PD::Vessel::Seaplane ||
        m_vessel == PD::Vessel::AirCushion || m_vessel == PD::Vessel::Rowing)
        return;
    if (m_g.oblique())
        return drawHouseAtBearing();
    const double f = m_g.freeboard, top = f + m_g.house, h = m_g.house;
    const double aft = m_g.bridgeAft, fore = m_g.bridgeFore;
    // y0 goes with from and y1 with to, so one helper serves both views: side-on the x range gives
    // the width, end-on the y range does.
    const auto band = [&](double from, double to, double y0, double y1, double z0, double z1,
                          QRgb fill, QRgb line) {
        m_canvas.polygon({at(from, y0, z0), at(to, y1, z0), at(to, y1, z1), at(from, y0, z1)}, fill,
                         line);
    };
    if (m_g.sideOn()) {
        band(aft, fore, 0, 0, f, top, m_c.house, m_c.houseLine);
        if (!m_c.night)
            band(aft + 0.03, fore - 0.03, 0, 0, top - h * 0.3, top - h * 0.15, m_c.windows,
                 m_c.windows);
        return;
    }
    // The house is painted after the hull, so from ahead it must start at the top of the raised
    // bow or it would cover it.
    const double base = m_g.seenFrom(PD::Aspect::Ahead) ? f + m_g.bowRise : f;
    band(0, 0, -0.85, 0.85, base, top, m_c.house, m_c.houseLine);
    // The bridge wings, where the sidelights of a larger vessel stand.
    const double wing = f + h * 0.75;
    // The wings' middle height matches sidelightZ in VesselGeometry, and their reach of 1.08 takes
    // in the lights at 1.05.
    band(0, 0, -1.08, 1.08, wing - 2, wing + 2, m_c.house, m_c.houseLine);
    if (!m_c.night)
        band(0, 0, -0.75, 0.75, top - h * 0.3, top - h * 0.15, m_c.windows, m_c.windows);
}

void SideVessel::drawFunnel()
{
    const bool hasFunnel = m_vessel == PD::Vessel::Power || m_vessel == PD::Vessel::Tug ||
                           m_vessel == PD::Vessel::Dredger || m_vessel == PD::Vessel::Pilot;
    if (!hasFunnel || m_layout.description().length == PD::Length::Small)
        return;
    if (m_g.oblique())
        return drawFunnelAtBearing();
    // The foot starts below the house top, and the house, painted later, hides it: at medium size
    // a power vessel's funnel runs from 31.6 to 50, her house up to 36.
    const double base = m_g.freeboard + m_g.house * 0.8;
    const double top = m_g.freeboard + m_g.house + 14 * m_g.scale;
    if (m_g.sideOn()) {
        const double width = m_g.bridgeFore - m_g.bridgeAft;
        const double aft = m_g.bridgeAft + 0.2 * width, fore = m_g.bridgeAft + 0.5 * width;
        m_canvas.polygon(
            {at(aft, 0, base), at(fore, 0, base), at(fore - 0.03, 0, top), at(aft - 0.03, 0, top)},
            m_c.funnel, m_c.hullLine);
        return;
    }
    m_canvas.polygon({at(0, -0.3, base), at(0, 0.3, base), at(0, 0.3, top), at(0, -0.3, top)},
                     m_c.funnel, m_c.hullLine);
}

// A sailing vessel's mainsail and headsail; seen end-on from ahead or astern.
void SideVessel::drawSails()
{
    if (m_vessel != PD::Vessel::Sail)
        return;
    if (m_g.oblique())
        return drawSailsAtBearing();
    const double mast = m_g.foreMastX, top = m_g.foreTop - 4;
    const double boom = m_g.freeboard + m_g.house + 4, foot = m_g.freeboard + m_g.bowRise;
    if (m_g.sideOn()) {
        m_canvas.polygon({at(mast - 0.02, 0, top), at(mast - 0.02, 0, boom), at(-0.8, 0, boom)},
                         m_c.sail, m_c.sailLine);
        m_canvas.polygon(
            {at(mast + 0.03, 0, top * 0.85), at(0.97, 0, foot + 3), at(mast + 0.05, 0, foot + 5)},
            m_c.sail, m_c.sailLine);
        return;
    }
    // End-on the sails get their breadth from y: the mainsail reaches to port, the headsail to
    // starboard, so neither covers the other.
    m_canvas.polygon({at(0, 0.05, top), at(0, 0.05, boom), at(0, -0.55, boom)}, m_c.sail,
                     m_c.sailLine);
    m_canvas.polygon({at(0, 0.1, top * 0.85), at(0, 0.35, foot + 4), at(0, 0.05, foot + 4)},
                     m_c.sail, m_c.sailLine);
}

void SideVessel::drawSpars()
{
    const double width = m_c.night ? 1.0 : 1.2 + 0.6 * m_g.scale;
    // Spars come from the layout already in picture coordinates and must not go through at().
    for (const QLineF &spar : m_layout.spars())
        m_canvas.line(spar.p1(), spar.p2(), m_c.gear, width);
}

// What trails from a working vessel: a trawl's warps, a dredger's ladder.
void SideVessel::drawGear()
{
    if (m_g.oblique())
        return drawGearAtBearing();
    const double f = m_g.freeboard, h = m_g.house;
    const QRgb c = m_c.gear;
    const double w = m_c.gearWidth;
    switch (m_vessel) {
    case PD::Vessel::Fishing:
        if (m_g.sideOn()) {
            // The gantry post, with both warps made fast below its top. A negative z lies below
            // the waterline in the picture, on the sea nearer the viewer.
            m_canvas.line(at(-0.92, 0, f), at(-0.92, 0, f + h * 0.9), c, w);
            m_canvas.line(at(-0.92, 0, f + h * 0.8), at(-1.7, 0, -2), c, w);
            m_canvas.line(at(-0.92, 0, f + h * 0.7), at(-1.8, 0, -6), c, w);
        } else if (m_g.seenFrom(PD::Aspect::Astern)) {
            m_canvas.line(at(0, -0.5, f + h * 0.8), at(0, -0.9, -70), c, w);
            m_canvas.line(at(0, 0.5, f + h * 0.8), at(0, 0.9, -70), c, w);
        }
        break;
    case PD::Vessel::Dredger:
        if (m_g.sideOn())
            m_canvas.line(at(0.1, 0, f + h), at(-0.35, 0, -4), c, 3 * m_g.scale);
        break;
    default:
        break;
    }
}
