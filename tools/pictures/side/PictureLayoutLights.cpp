#include "PictureLayout.h"

#include <algorithm>
#include <cmath>

using PD = PictureDescription;

void PictureLayout::placeLights()
{
    // The masthead lights stand above and clear of all other lights (Annex I §2(f)):
    // a vessel that shows them carries her all-round signal lights below them.
    const bool signalsBelow = hasMastheadLights() && !hasTopPair();
    const double signalsTop = signalsBelow ? placeSignalColumn(signalFloor()) : 0;
    placeTopPair();
    placeSailLights();
    // The least height of what goes above the signal column: the mine clearance lights,
    // then the masthead lights above them.
    const double aboveSignals = signalsTop > 0 ? signalsTop + signalClearance : 0;
    const double mineTop = placeMineClearanceLights(aboveSignals);
    placeMastheadLights(mineTop > 0 ? mineTop + groupGap + 4 : aboveSignals);
    placeAftMasthead();
    if (!signalsBelow) // where they can best be seen: at the fore masthead
        placeSignalColumn(m_foreTop > 0 ? m_foreTop + groupGap : m_geometry.foreTop);
    placeLowLights();
    placeSideColumns();
    for (const Mount &mount : std::as_const(m_mounts)) {
        if (visible(mount.arc))
            m_lights.append(
                {m_geometry.at(mount.x, mount.y, mount.z), mount.colour, mount.flashing});
    }
}

bool PictureLayout::hasMastheadLights() const
{
    const PD &d = m_description;
    return d.has(PD::Light::Masthead) || d.has(PD::Light::Masthead2) ||
           d.has(PD::Light::Masthead3) || d.has(PD::Light::MastheadAft);
}

bool PictureLayout::hasTopPair() const
{
    const PD &d = m_description;
    return d.has(PD::Light::Trawling) || d.has(PD::Light::Fishing) || d.has(PD::Light::Pilot);
}

// Fishing and pilot vessels show two all-round lights at the fore masthead.
void PictureLayout::placeTopPair()
{
    Colour upper, lower;
    if (m_description.has(PD::Light::Trawling))
        upper = Colour::Green, lower = Colour::White;
    else if (m_description.has(PD::Light::Fishing))
        upper = Colour::Red, lower = Colour::White;
    else if (m_description.has(PD::Light::Pilot))
        upper = Colour::White, lower = Colour::Red;
    else
        return;
    // The lower light stands above the sidelights by at least twice the spacing of
    // the two (Annex I §2(j)).
    const double lowest =
        std::max(m_geometry.foreTop - lightGap, m_geometry.sidelightZ + 2 * lightGap);
    addFore(lowest, lower);
    addFore(lowest + lightGap, upper);
}

void PictureLayout::placeSailLights()
{
    const double top = m_geometry.foreTop;
    if (m_description.has(PD::Light::SailTop)) {
        addFore(top - lightGap, Colour::Green);
        addFore(top, Colour::Red);
    }
    if (m_description.has(PD::Light::Tricolour)) {
        // One lantern: its two coloured sectors meet right ahead, so seen from ahead
        // the green half is on the viewer's left and the red half on the right.
        const double x = m_geometry.foreMastX;
        const double half = 3.3 / m_geometry.halfBeam; // the cores side by side
        addMount({x, half, top, Colour::Green, Arc::Starboard});
        addMount({x, -half, top, Colour::Red, Arc::Port});
        addMount({x, 0, top, Colour::White, Arc::Aft});
        m_foreTop = std::max(m_foreTop, top);
    }
}

// `lowest` is the least height of the forward masthead light: above a signal column.
void PictureLayout::placeMastheadLights(double lowest)
{
    const PD &d = m_description;
    const int forward = d.has(PD::Light::Masthead3)   ? 3
                        : d.has(PD::Light::Masthead2) ? 2
                        : d.has(PD::Light::Masthead)  ? 1
                                                      : 0;
    const bool topPair = hasTopPair();
    if (topPair && forward == 1 && !d.has(PD::Light::MastheadAft)) {
        // A trawler's or fishing vessel's masthead light stands abaft of and higher
        // than her all-round lights (Rule 26).
        m_aftTop = std::max(m_geometry.aftTop, m_foreTop + groupGap + 6);
        addMount({m_geometry.aftMastX, 0, m_aftTop, Colour::White, Arc::Forward});
    } else {
        const double base = topPair ? m_foreTop + groupGap : std::max(m_geometry.foreTop, lowest);
        for (int i = 0; i < forward; ++i)
            addFore(base + i * lightGap, Colour::White, Arc::Forward);
    }
    if (d.has(PD::Light::AllRoundWhite))
        addFore(m_foreTop > 0 ? m_foreTop + lightGap : m_geometry.foreTop, Colour::White);
}

// One all-round green light near the foremast head and one at each end of the fore yard,
// from `lowest` up; the masthead lights go above them (Annex I §2(f)). Returns the height
// of the light at the head, 0 when she shows none.
double PictureLayout::placeMineClearanceLights(double lowest)
{
    if (!m_description.has(PD::Light::MineClearance))
        return 0;
    const double head =
        std::max({m_geometry.foreTop, lowest, m_foreTop > 0 ? m_foreTop + groupGap : 0.0});
    const double yard = head - lightGap;
    const double x = m_geometry.foreMastX;
    addFore(head, Colour::Green);
    addMount({x, 0.9, yard, Colour::Green});
    addMount({x, -0.9, yard, Colour::Green});
    addSpar(x, -1, yard + 3, x, 1, yard + 3);
    return head;
}

// The after masthead light stands higher than everything on the fore mast, and 4.5 m
// above the forward masthead light.
void PictureLayout::placeAftMasthead()
{
    if (!m_description.has(PD::Light::MastheadAft))
        return;
    m_aftTop = std::max({m_geometry.aftTop, m_foreTop + mastheadRise, m_aftTop});
    addMount({m_geometry.aftMastX, 0, m_aftTop, Colour::White, Arc::Forward});
}

// The all-round lights of Rules 27, 28, 30(d) and 23(c), each group from its top
// light down.
QList<QList<PictureLayout::Colour>> PictureLayout::signalGroups() const
{
    QList<QList<Colour>> groups;
    for (PD::Light light : m_description.lights) {
        switch (light) {
        case PD::Light::NotUnderCommand:
        case PD::Light::Aground:
            groups.append({Colour::Red, Colour::Red});
            break;
        case PD::Light::RestrictedManoeuvre:
            groups.append({Colour::Red, Colour::White, Colour::Red});
            break;
        case PD::Light::ConstrainedByDraught:
            groups.append({Colour::Red, Colour::Red, Colour::Red});
            break;
        case PD::Light::AirCushion:
            groups.append({Colour::Yellow});
            break;
        default:
            break;
        }
    }
    return groups;
}

// Places the signal groups in a vertical line on the fore mast, upwards from `bottom`;
// returns the height of the top light (0 when there is none).
double PictureLayout::placeSignalColumn(double bottom)
{
    double z = bottom, top = 0;
    for (const QList<Colour> &group : signalGroups()) {
        m_signalLowest = std::min(m_signalLowest.value_or(z), z);
        for (auto colour = group.crbegin(); colour != group.crend(); ++colour) {
            addFore(z, *colour, Arc::AllRound, *colour == Colour::Yellow);
            top = z;
            z += lightGap;
        }
        z += groupGap - lightGap;
    }
    return top;
}

// The lowest light of a signal column below the masthead lights: clear above the
// superstructure, and a light's spacing above the upper lights of the side columns of
// Rule 27(d), which may stand no higher than it (Annex I §4(b)).
double PictureLayout::signalFloor() const
{
    const VesselGeometry &g = m_geometry;
    double floor = g.freeboard + std::max(g.house + 10 * g.scale, 2 * lightGap);
    if (m_description.has(PD::Light::ObstructionSide) || m_description.has(PD::Light::PassSide))
        floor = std::max(floor, sideColumnLow() + 2 * lightGap);
    return floor;
}

double PictureLayout::sideColumnLow() const
{
    return m_geometry.freeboard + m_geometry.house + 10 * m_geometry.scale;
}

void PictureLayout::placeLowLights()
{
    const PD &d = m_description;
    const VesselGeometry &g = m_geometry;
    if (d.has(PD::Light::Sidelights)) {
        addMount({g.sidelightX, g.sidelightY, g.sidelightZ, Colour::Green, Arc::Starboard});
        addMount({g.sidelightX, -g.sidelightY, g.sidelightZ, Colour::Red, Arc::Port});
    }
    const double sternZ = g.freeboard * 0.7 + 2;
    if (d.has(PD::Light::Stern))
        addMount({-1, 0, sternZ, Colour::White, Arc::Aft});
    if (d.has(PD::Light::Towing))
        addMount({-1, 0, sternZ + lightGap, Colour::Yellow, Arc::Aft});
    placeAnchorLights();
    if (d.has(PD::Light::SpecialFlashing)) {
        // At the forward end of what is pushed ahead: the barge when she pushes one.
        const bool barge = d.tow == PD::Tow::Ahead && (g.sideOn() || g.oblique());
        const double x = barge ? g.bargeTo - 0.1 : 0.99;
        const double z = (barge ? g.bargeFreeboard : g.freeboard + g.bowRise) + 6 * g.scale;
        addMount({x, 0, z, Colour::Yellow, Arc::Forward, true});
    }
    if (d.has(PD::Light::Torch))
        addMount({0.2, 0, g.freeboard + 14 * g.scale, Colour::White});
    if (d.has(PD::Light::TowLights))
        placeTowLights();
}

// Rule 24(f): a vessel pushed ahead shows sidelights at her forward end; a vessel towed
// alongside shows them too, and a sternlight. Seen end-on the pushed barge is as broad as
// the pair, the vessel alongside lies on the tug's port side.
void PictureLayout::placeTowLights()
{
    const VesselGeometry &g = m_geometry;
    const double inset = 0.1; // from the barge's ends and sides
    const bool lengthSeen = g.sideOn() || g.oblique();
    const double forward = lengthSeen ? g.bargeTo - inset : g.bargeTo;
    const double after = lengthSeen ? g.bargeFrom + inset : g.bargeFrom;
    const double starboard = g.bargeYTo - inset, port = g.bargeYFrom + inset;
    const double z = g.bargeFreeboard + 3 * g.scale;
    addMount({forward, starboard, z, Colour::Green, Arc::Starboard});
    addMount({forward, port, z, Colour::Red, Arc::Port});
    if (m_description.tow == PD::Tow::Alongside)
        addMount({after, (starboard + port) / 2, g.bargeFreeboard * 0.7, Colour::White, Arc::Aft});
}

// The forward anchor light stands at least 4.5 m above the after one, and on a vessel
// of 50 m or more at least 6 m above the hull (Annex I §2(k)); two lights in a vertical
// line stand 2 m apart (lightGap).
void PictureLayout::placeAnchorLights()
{
    const PD &d = m_description;
    const VesselGeometry &g = m_geometry;
    const double metre = lightGap / 2;
    const double aft = g.freeboard + 4 * g.scale;
    double forward = g.freeboard + g.bowRise + 16 * g.scale;
    if (d.has(PD::Light::AnchorAft))
        forward = std::max(forward, aft + 4.5 * metre);
    if (d.length == PD::Length::Large)
        forward = std::max(forward, g.freeboard + 6 * metre);
    if (d.has(PD::Light::Anchor))
        addMount({0.92, 0, forward, Colour::White});
    if (d.has(PD::Light::AnchorAft))
        addMount({-0.92, 0, aft, Colour::White});
}

// Rule 27(d): two red on the side of the obstruction (drawn to port), two green on the
// side where another vessel may pass (to starboard).
void PictureLayout::placeSideColumns()
{
    double low = sideColumnLow();
    if (m_signalLowest) // the upper light no higher than the column's lowest
        low = std::min(low, *m_signalLowest - lightGap);
    if (m_description.has(PD::Light::ObstructionSide))
        placeSideColumn(-1.15, low, Colour::Red);
    if (m_description.has(PD::Light::PassSide))
        placeSideColumn(1.15, low, Colour::Green);
}

void PictureLayout::placeSideColumn(double y, double low, Colour colour)
{
    const double x = sideColumnX(y, lightGap);
    addMount({x, y, low, colour});
    addMount({x, y, low + lightGap, colour});
    addSpar(x, y, low - 4, x, y, low + lightGap + 6);
}

// Whether a light that shines over `arc` is seen from the viewer's bearing. Each sector
// of Rule 21 is drawn with its edges and a degree beyond them: Annex I §9 puts the cut-off
// of a sector between 1 and 3 degrees outside it, so a light is still seen 1 degree
// outside its sector and no further. From right ahead (000) to 001 on either bow both
// sidelights show; at 112 and 113, 247 and 248 a sidelight and the masthead lights show
// with the stern light.
bool PictureLayout::visible(Arc arc) const
{
    switch (arc) {
    case Arc::AllRound:
        return true;
    case Arc::Forward: // 225 degrees: from right ahead to 22.5 degrees abaft either beam
        return withinSector(247.5, 112.5);
    case Arc::Starboard: // 112.5 degrees each, from right ahead
        return withinSector(0, 112.5);
    case Arc::Port:
        return withinSector(247.5, 360);
    case Arc::Aft: // 135 degrees, 67.5 each side of right astern
        return withinSector(112.5, 247.5);
    }
    return false;
}

// Whether the viewer's bearing lies in the sector clockwise from `from` to `to`, or at
// most the cut-off beyond either edge.
bool PictureLayout::withinSector(double from, double to) const
{
    const auto clockwise = [](double a, double b) { return std::fmod(b - a + 720, 360); };
    const double bearing = m_geometry.bearing();
    const double span = clockwise(from, to) == 0 ? 360 : clockwise(from, to);
    if (clockwise(from, bearing) <= span)
        return true;
    return std::min(clockwise(to, bearing), clockwise(bearing, from)) <= sectorCutOff;
}

void PictureLayout::addMount(const Mount &mount)
{
    m_mounts.append(mount);
}

void PictureLayout::addFore(double z, Colour colour, Arc arc, bool flashing)
{
    addMount({m_geometry.foreMastX, 0, z, colour, arc, flashing});
    m_foreTop = std::max(m_foreTop, z);
}
