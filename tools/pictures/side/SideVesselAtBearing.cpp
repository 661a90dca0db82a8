#include "../PictureCanvas.h"
#include "PictureLayout.h"
#include "ProjectedSolid.h"
#include "SideVessel.h"

#include <algorithm>

using PD = PictureDescription;
using projected_solid::ShipPoint;

// A vessel seen from a bearing between the four aspects: her hull, superstructure, funnel
// and sails as solids, foreshortened, with the faces towards the viewer drawn.

namespace {

// Cross-sections of a hull from her stern to her stem: where along her the deck edge and
// the bottom stand, how broad each is (of her half beam), and how much of the sheer the
// deck has risen. Seen abeam, the hull has the profile of the flat side view.
struct Station
{
    double deckX, deckBreadth, sheer, bottomX, bottomBreadth;
};
constexpr Station stations[] = {
    {-1.00, 0.95, 0.000, -0.97, 0.75}, {-0.60, 1.00, 0.043, -0.60, 0.80},
    {0.00, 1.00, 0.107, 0.00, 0.80},   {0.40, 0.96, 0.150, 0.40, 0.72},
    {0.70, 0.74, 0.575, 0.66, 0.42},   {0.90, 0.40, 0.858, 0.80, 0.14},
    {1.00, 0.00, 1.000, 0.88, 0.00}};

// The halves of the superstructure and funnel across her, of her half beam.
constexpr double houseHalf = 0.85, funnelHalf = 0.3, wingHalf = 1.08;

} // namespace

// The hull from her sections, then her stem when the bow is towards the viewer, or her
// transom when her stern is.
void SideVessel::drawHullAtBearing(double freeboard, double rise, QRgb fill)
{
    QList<QList<ShipPoint>> sections;
    for (const Station &s : stations) {
        const double deck = freeboard + s.sheer * rise;
        sections.append({{s.deckX, -s.deckBreadth, deck},
                         {s.deckX, s.deckBreadth, deck},
                         {s.bottomX, -s.bottomBreadth, 0},
                         {s.bottomX, s.bottomBreadth, 0}});
    }
    m_canvas.path(projected_solid::lofted(m_g, sections), fill, m_c.hullLine);
    if (m_g.bowTowardsViewer()) {
        m_canvas.line(at(1, 0, freeboard + rise), at(0.88, 0, 0), m_c.hullLine, 1);
        return;
    }
    const Station &stern = stations[0];
    m_canvas.polygon({at(stern.deckX, -stern.deckBreadth, freeboard),
                      at(stern.deckX, stern.deckBreadth, freeboard),
                      at(stern.bottomX, stern.bottomBreadth, 0),
                      at(stern.bottomX, -stern.bottomBreadth, 0)},
                     fill, m_c.hullLine);
}

// Her side and the end of the superstructure that face the viewer, and the bridge wings,
// where the sidelights of a larger vessel stand. Its foot rises with the bow's sheer as
// the bow turns towards the viewer, as the bow hides more of it.
void SideVessel::drawHouseAtBearing()
{
    const double f = m_g.freeboard, top = f + m_g.house, h = m_g.house;
    const double aft = m_g.bridgeAft, fore = m_g.bridgeFore;
    const double base = f + m_g.bowRise * std::max(0.0, m_g.cosine());
    const double side = m_g.starboardTowardsViewer() ? houseHalf : -houseHalf;
    const double end = m_g.bowTowardsViewer() ? fore : aft;
    const auto sideFace = [&](double from, double to, double z0, double z1, double y) {
        return QList<QPointF>{at(from, y, z0), at(to, y, z0), at(to, y, z1), at(from, y, z1)};
    };
    const auto endFace = [&](double half, double z0, double z1) {
        return QList<QPointF>{at(end, -half, z0), at(end, half, z0), at(end, half, z1),
                              at(end, -half, z1)};
    };
    m_canvas.polygon(sideFace(aft, fore, base, top, side), m_c.house, m_c.houseLine);
    m_canvas.polygon(endFace(houseHalf, base, top), m_c.house, m_c.houseLine);
    const double wing = f + h * 0.75;
    m_canvas.polygon(
        projected_solid::box(m_g, fore - 0.06, fore, -wingHalf, wingHalf, wing - 2, wing + 2),
        m_c.house, m_c.houseLine);
    if (!m_c.night) {
        const double z0 = top - h * 0.3, z1 = top - h * 0.15;
        m_canvas.polygon(sideFace(aft + 0.03, fore - 0.03, z0, z1, side), m_c.windows, m_c.windows);
        m_canvas.polygon(endFace(houseHalf - 0.1, z0, z1), m_c.windows, m_c.windows);
    }
}

// The funnel stands on the after part of the superstructure, raked aft.
void SideVessel::drawFunnelAtBearing()
{
    const double base = m_g.freeboard + m_g.house * 0.8;
    const double top = m_g.freeboard + m_g.house + 14 * m_g.scale;
    const double width = m_g.bridgeFore - m_g.bridgeAft;
    const double aft = m_g.bridgeAft + 0.2 * width, fore = m_g.bridgeAft + 0.5 * width;
    QList<ShipPoint> corners;
    for (double y : {-funnelHalf, funnelHalf}) {
        corners << ShipPoint{aft, y, base} << ShipPoint{fore, y, base}
                << ShipPoint{aft - 0.03, y, top} << ShipPoint{fore - 0.03, y, top};
    }
    m_canvas.polygon(projected_solid::outline(m_g, corners), m_c.funnel, m_c.hullLine);
}

// Mainsail and headsail, both sheeted out a little to port.
void SideVessel::drawSailsAtBearing()
{
    const double mast = m_g.foreMastX, top = m_g.foreTop - 4;
    const double boom = m_g.freeboard + m_g.house + 4, foot = m_g.freeboard + m_g.bowRise;
    m_canvas.polygon({at(mast - 0.02, 0, top), at(mast - 0.02, 0, boom), at(-0.8, -0.45, boom)},
                     m_c.sail, m_c.sailLine);
    m_canvas.polygon(
        {at(mast + 0.03, 0, top * 0.85), at(0.97, 0, foot + 3), at(mast + 0.05, -0.3, foot + 5)},
        m_c.sail, m_c.sailLine);
}

// A trawl's warps from her gantry into the sea astern; a dredger's ladder.
void SideVessel::drawGearAtBearing()
{
    const double f = m_g.freeboard, h = m_g.house;
    const QRgb c = m_c.gear;
    const double w = m_c.gearWidth;
    if (m_vessel == PD::Vessel::Fishing) {
        m_canvas.line(at(-0.92, 0, f), at(-0.92, 0, f + h * 0.9), c, w);
        for (double y : {-0.5, 0.5})
            m_canvas.line(at(-0.92, y, f + h * 0.8), m_g.onSea(-1.75, 1.2 * y), c, w);
    } else if (m_vessel == PD::Vessel::Dredger) {
        m_canvas.line(at(0.1, 0, f + h), at(-0.35, 0, -4), c, 3 * m_g.scale);
    }
}
