#include "PictureLayout.h"

#include <algorithm>

using PD = PictureDescription;

namespace {

constexpr double lightGap = 17;    // between lights in a vertical line, in pixels
constexpr double groupGap = 24;    // between two groups of lights on one mast
constexpr double mastAbove = 6;    // mast length above its highest mark
constexpr double sideShift = 0.14; // fore-and-aft offset of the side columns seen abeam

} // namespace

PictureLayout::PictureLayout(const PictureDescription &description)
    : m_description(description), m_geometry(description)
{
    m_shapeSize = 6 + 6 * m_geometry.scale;
    if (description.time == PD::Time::Night) {
        placeLights();
    } else {
        placeShapes();
        placeFlag();
    }
    placeMasts();
}

// ---- lights -------------------------------------------------------------------------

void PictureLayout::placeLights()
{
    placeTopPair();
    placeSailLights();
    placeMastheadLights();
    placeMineClearanceLights();
    placeAftMasthead();
    placeSignalColumn();
    placeLowLights();
    placeSideColumns();
    for (const Mount &mount : std::as_const(m_mounts)) {
        if (visible(mount.arc))
            m_lights.append(
                {m_geometry.at(mount.x, mount.y, mount.z), mount.colour, mount.flashing});
    }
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
    addFore(m_geometry.foreTop - lightGap, lower);
    addFore(m_geometry.foreTop, upper);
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

void PictureLayout::placeMastheadLights()
{
    const PD &d = m_description;
    const int forward = d.has(PD::Light::Masthead3)   ? 3
                        : d.has(PD::Light::Masthead2) ? 2
                        : d.has(PD::Light::Masthead)  ? 1
                                                      : 0;
    const bool topPair = m_foreTop > 0;
    if (topPair && forward == 1 && !d.has(PD::Light::MastheadAft)) {
        // A trawler's or fishing vessel's masthead light stands abaft of and higher
        // than her all-round lights (Rule 26).
        m_aftTop = std::max(m_geometry.aftTop, m_foreTop + groupGap + 6);
        addMount({m_geometry.aftMastX, 0, m_aftTop, Colour::White, Arc::Forward});
    } else {
        const double base = topPair ? m_foreTop + groupGap : m_geometry.foreTop;
        for (int i = 0; i < forward; ++i)
            addFore(base + i * lightGap, Colour::White, Arc::Forward);
    }
    if (d.has(PD::Light::AllRoundWhite))
        addFore(m_foreTop > 0 ? m_foreTop + lightGap : m_geometry.foreTop, Colour::White);
}

// One all-round green light at the foremast head and one at each end of the fore yard.
void PictureLayout::placeMineClearanceLights()
{
    if (!m_description.has(PD::Light::MineClearance))
        return;
    const double head = m_foreTop > 0 ? m_foreTop + groupGap + 4 : m_geometry.foreTop;
    const double yard = head - lightGap;
    const double x = m_geometry.foreMastX;
    addFore(head, Colour::Green);
    addMount({x, 0.9, yard, Colour::Green});
    addMount({x, -0.9, yard, Colour::Green});
    addSpar(x, -1, yard + 3, x, 1, yard + 3);
}

// The after masthead light stands higher than everything on the fore mast.
void PictureLayout::placeAftMasthead()
{
    if (!m_description.has(PD::Light::MastheadAft))
        return;
    m_aftTop = std::max({m_geometry.aftTop, m_foreTop + groupGap + 6, m_aftTop});
    addMount({m_geometry.aftMastX, 0, m_aftTop, Colour::White, Arc::Forward});
}

// The all-round lights of Rules 27, 28, 30(d) and 23(c), "where they can best be seen":
// in a vertical line above the highest masthead light, so that no light hides another.
void PictureLayout::placeSignalColumn()
{
    QList<QList<Colour>> groups; // each group from its top light down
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
    if (groups.isEmpty())
        return;
    const bool onAftMast = m_aftTop > 0;
    const double below = onAftMast ? m_aftTop : m_foreTop;
    double z = below > 0 ? below + groupGap : m_geometry.foreTop;
    const double x = onAftMast ? m_geometry.aftMastX : m_geometry.foreMastX;
    for (const QList<Colour> &group : std::as_const(groups)) {
        for (auto colour = group.crbegin(); colour != group.crend(); ++colour) {
            const bool flashing = *colour == Colour::Yellow;
            addMount({x, 0, z, *colour, Arc::AllRound, flashing});
            z += lightGap;
        }
        z += groupGap - lightGap;
    }
    const double top = z - groupGap;
    (onAftMast ? m_aftTop : m_foreTop) = top;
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
    if (d.has(PD::Light::Anchor))
        addMount({0.92, 0, g.freeboard + g.bowRise + 16 * g.scale, Colour::White});
    if (d.has(PD::Light::AnchorAft))
        addMount({-0.92, 0, g.freeboard + 4 * g.scale, Colour::White});
    if (d.has(PD::Light::SpecialFlashing))
        addMount(
            {0.99, 0, g.freeboard + g.bowRise + 6 * g.scale, Colour::Yellow, Arc::Forward, true});
    if (d.has(PD::Light::Torch))
        addMount({0.2, 0, g.freeboard + 14 * g.scale, Colour::White});
}

// Rule 27(d): two red on the side of the obstruction (drawn to port), two green on the
// side where another vessel may pass (to starboard).
void PictureLayout::placeSideColumns()
{
    const VesselGeometry &g = m_geometry;
    const double low = g.freeboard + g.house + 10 * g.scale;
    const double shift = g.sideOn() ? sideShift : 0;
    const double x = g.foreMastX;
    if (m_description.has(PD::Light::ObstructionSide)) {
        addMount({x - shift, -1.15, low, Colour::Red});
        addMount({x - shift, -1.15, low + lightGap, Colour::Red});
        addSpar(x - shift, -1.15, low - 4, x - shift, -1.15, low + lightGap + 6);
    }
    if (m_description.has(PD::Light::PassSide)) {
        addMount({x + shift, 1.15, low, Colour::Green});
        addMount({x + shift, 1.15, low + lightGap, Colour::Green});
        addSpar(x + shift, 1.15, low - 4, x + shift, 1.15, low + lightGap + 6);
    }
}

bool PictureLayout::visible(Arc arc) const
{
    const PD::Aspect aspect = m_geometry.aspect();
    switch (arc) {
    case Arc::AllRound:
        return true;
    case Arc::Forward: // 225 degrees: from right ahead to 22.5 degrees abaft either beam
        return aspect != PD::Aspect::Astern;
    case Arc::Starboard:
        return aspect == PD::Aspect::Ahead || aspect == PD::Aspect::Starboard;
    case Arc::Port:
        return aspect == PD::Aspect::Ahead || aspect == PD::Aspect::Port;
    case Arc::Aft: // 135 degrees astern
        return aspect == PD::Aspect::Astern;
    }
    return false;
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

// ---- shapes and flag ----------------------------------------------------------------

void PictureLayout::placeShapes()
{
    const double d = m_shapeSize;
    const VesselGeometry &g = m_geometry;
    const double x = g.foreMastX;
    const double columnTop = placeShapeColumn();
    if (m_description.has(PD::Shape::MineBalls)) {
        const double head = columnTop > 0 ? columnTop + 1.6 * d : g.foreTop;
        const double yard = head - 1.8 * d;
        addShape(x, 0, head, Glyph::Ball);
        addShape(x, 0.85, yard, Glyph::Ball);
        addShape(x, -0.85, yard, Glyph::Ball);
        addSpar(x, -1, yard + d * 0.5 + 1, x, 1, yard + d * 0.5 + 1);
        m_foreTop = std::max(m_foreTop, head + d / 2);
    }
    placeSideShapes();
}

// The shapes of the central column, each group from the top down.
QList<QList<PictureLayout::Glyph>> PictureLayout::shapeGroups() const
{
    QList<QList<Glyph>> groups;
    for (PD::Shape shape : m_description.shapes) {
        switch (shape) {
        case PD::Shape::TwoBalls:
            groups.append({Glyph::Ball, Glyph::Ball});
            break;
        case PD::Shape::ThreeBalls:
            groups.append({Glyph::Ball, Glyph::Ball, Glyph::Ball});
            break;
        case PD::Shape::BallDiamondBall:
            groups.append({Glyph::Ball, Glyph::Diamond, Glyph::Ball});
            break;
        case PD::Shape::Cylinder:
            groups.append({Glyph::Cylinder});
            break;
        case PD::Shape::Diamond:
            groups.append({Glyph::Diamond});
            break;
        case PD::Shape::TwoCones: // apexes together: the upper cone points down
            groups.append({Glyph::ConeDown, Glyph::ConeUp});
            break;
        case PD::Shape::ConeDown:
            groups.append({Glyph::ConeDown});
            break;
        default:
            break;
        }
    }
    return groups;
}

double PictureLayout::glyphHeight(Glyph glyph) const
{
    return glyph == Glyph::Diamond || glyph == Glyph::Cylinder ? 1.5 * m_shapeSize : m_shapeSize;
}

// The space below a shape of a group: none between two cones whose apexes meet.
double PictureLayout::glyphGap(const QList<Glyph> &group, int index) const
{
    const bool apexesMeet =
        group.size() == 2 && index == 0 && group[0] == Glyph::ConeDown && group[1] == Glyph::ConeUp;
    return apexesMeet ? 0 : 0.8 * m_shapeSize;
}

// The shapes "in a vertical line where they can best be seen", hung from the fore mast;
// returns the top of the column (0 when there is none).
double PictureLayout::placeShapeColumn()
{
    const PD &d = m_description;
    const double s = m_shapeSize;
    const VesselGeometry &g = m_geometry;
    const QList<QList<Glyph>> groups = shapeGroups();
    double total = 0;
    for (const QList<Glyph> &group : groups) {
        for (int i = 0; i < group.size(); ++i)
            total += glyphHeight(group[i]) + glyphGap(group, i);
    }
    // Clear of the superstructure, of the anchor ball and of the outlying-gear cone.
    double bottom = g.freeboard + g.house + s;
    if (d.has(PD::Shape::Ball)) {
        const double ballZ = g.freeboard + g.bowRise + 2.2 * s;
        addShape(0.8, 0, ballZ, Glyph::Ball);
        bottom = std::max(bottom, ballZ + 1.4 * s);
    }
    if (d.has(PD::Shape::ConeUp))
        bottom = std::max(bottom, g.freeboard + g.house + 2.6 * s);
    const double preferred = d.vessel == PD::Vessel::Sail ? g.foreTop * 0.55 : g.foreTop;
    const double top = groups.isEmpty() ? bottom : std::max(preferred, bottom + total);
    double z = top;
    for (const QList<Glyph> &group : groups) {
        for (int i = 0; i < group.size(); ++i) {
            addShape(g.foreMastX, 0, z - glyphHeight(group[i]) / 2, group[i]);
            z -= glyphHeight(group[i]) + glyphGap(group, i);
        }
    }
    if (d.has(PD::Shape::ConeUp)) {
        // Outlying gear: a cone, apex up, lower than the column and towards the gear.
        const double coneZ = std::max(z - 0.4 * s, g.freeboard + g.house + s);
        const double x = g.foreMastX - (g.sideOn() ? 0.3 : 0);
        const double y = g.sideOn() ? 0 : 0.7;
        addShape(x, y, coneZ, Glyph::ConeUp);
        addSpar(g.foreMastX, 0, coneZ + 1.6 * s, x, y, coneZ + s / 2);
    }
    if (d.has(PD::Shape::Ball)) // the forestay the anchor ball hangs from
        addSpar(g.foreMastX, 0, std::max(top, g.foreTop), 1.0, 0, g.freeboard + g.bowRise);
    if (groups.isEmpty())
        return 0;
    m_foreTop = std::max(m_foreTop, top);
    return top;
}

// Rule 27(d) by day: two balls on the obstruction's side, two diamonds on the other.
void PictureLayout::placeSideShapes()
{
    const VesselGeometry &g = m_geometry;
    const double s = m_shapeSize;
    const double low = g.freeboard + g.house + 1.2 * s;
    const double high = low + 2.4 * s;
    const double shift = g.sideOn() ? sideShift : 0;
    const double x = g.foreMastX;
    if (m_description.has(PD::Shape::ObstructionSide)) {
        addShape(x - shift, -1.15, low, Glyph::Ball);
        addShape(x - shift, -1.15, high, Glyph::Ball);
        addSpar(x - shift, -1.15, high + s, x - shift, -1.15, low + s / 2);
    }
    if (m_description.has(PD::Shape::PassSide)) {
        addShape(x + shift, 1.15, low, Glyph::Diamond);
        addShape(x + shift, 1.15, high, Glyph::Diamond);
        addSpar(x + shift, 1.15, high + s, x + shift, 1.15, low + s);
    }
    if (m_description.has(PD::Shape::ObstructionSide) || m_description.has(PD::Shape::PassSide))
        addSpar(x, -1.2, high + s, x, 1.2, high + s);
}

// Code flag A at the head of the highest mast (or of a staff when she has no mast).
void PictureLayout::placeFlag()
{
    if (!m_description.has(PD::Flag::A))
        return;
    const VesselGeometry &g = m_geometry;
    if (!g.hasMast) {
        const double top = g.freeboard + 34 * g.scale;
        addSpar(-0.6, 0, g.freeboard, -0.6, 0, top);
        m_flag = g.at(-0.6, 0, top);
        return;
    }
    const bool aft = g.hasAftMast && g.aftTop > std::max(m_foreTop, g.foreTop);
    const double x = aft ? g.aftMastX : g.foreMastX;
    const double top = aft ? g.aftTop : std::max(m_foreTop, g.foreTop);
    m_flag = g.at(x, 0, top + mastAbove);
}

void PictureLayout::addShape(double x, double y, double z, Glyph glyph)
{
    m_shapes.append({m_geometry.at(x, y, z), glyph, m_shapeSize});
}

// ---- masts ----------------------------------------------------------------------------

void PictureLayout::placeMasts()
{
    const VesselGeometry &g = m_geometry;
    if (g.hasMast)
        addMast(g.foreMastX, std::max(g.foreTop, m_foreTop) + mastAbove);
    if (g.hasAftMast || m_aftTop > 0)
        addMast(g.aftMastX, std::max(g.aftTop, m_aftTop) + mastAbove);
}

void PictureLayout::addMast(double x, double top)
{
    // Masts go first, so that the yards and stays drawn later lie over them.
    const QLineF mast(m_geometry.at(x, 0, m_geometry.freeboard), m_geometry.at(x, 0, top));
    m_spars.prepend(mast);
}

void PictureLayout::addSpar(double x1, double y1, double z1, double x2, double y2, double z2)
{
    m_spars.append(QLineF(m_geometry.at(x1, y1, z1), m_geometry.at(x2, y2, z2)));
}
