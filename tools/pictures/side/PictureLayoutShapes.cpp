#include "PictureLayout.h"

#include <algorithm>

using PD = PictureDescription;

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

// The space below a shape of a group: none between two cones whose apexes meet; below
// the last shape of a group that another follows (a tow's diamond under the ball, diamond,
// ball of Rule 27(c)), twice the usual space, so that each group reads as a signal of its
// own.
double PictureLayout::glyphGap(const QList<Glyph> &group, int index, bool groupFollows) const
{
    const bool apexesMeet =
        group.size() == 2 && index == 0 && group[0] == Glyph::ConeDown && group[1] == Glyph::ConeUp;
    if (apexesMeet)
        return 0;
    const bool lastOfGroup = index == group.size() - 1;
    return (lastOfGroup && groupFollows ? groupGapShapes : 1.0) * shapeGap * m_shapeSize;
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
    for (qsizetype g = 0; g < groups.size(); ++g) {
        for (int i = 0; i < groups[g].size(); ++i)
            total += glyphHeight(groups[g][i]) + glyphGap(groups[g], i, g + 1 < groups.size());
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
    double top = groups.isEmpty() ? bottom : std::max(preferred, bottom + total);
    if (!groups.isEmpty() && hasSideShapes()) {
        // High enough for the side shapes to hang below its lowest shape, clear of the deck.
        const Glyph last = groups.last().last();
        const double lowestTop = top - total + glyphHeight(last) +
                                 glyphGap(groups.last(), int(groups.last().size() - 1), false);
        const double needed = g.freeboard + sideShapeHeight() + 2.9 * s;
        top += std::max(0.0, needed - lowestTop);
    }
    double z = top;
    for (qsizetype n = 0; n < groups.size(); ++n) {
        const QList<Glyph> &group = groups[n];
        for (int i = 0; i < group.size(); ++i) {
            m_shapeLowestTop = z;
            addShape(g.foreMastX, 0, z - glyphHeight(group[i]) / 2, group[i]);
            z -= glyphHeight(group[i]) + glyphGap(group, i, n + 1 < groups.size());
        }
    }
    if (d.has(PD::Shape::ConeUp)) {
        // Outlying gear: a cone, apex up, lower than the column and towards the gear.
        const double coneZ = std::max(z - 0.4 * s, g.freeboard + g.house + s);
        // Seen abeam, abaft the mast; end-on, to starboard; from between, both.
        const double x = g.foreMastX - (g.sideOn() || g.oblique() ? 0.3 : 0);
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

bool PictureLayout::hasSideShapes() const
{
    return m_description.has(PD::Shape::ObstructionSide) || m_description.has(PD::Shape::PassSide);
}

// The height of the side shapes' upper shapes: the diamonds' when there are any.
double PictureLayout::sideShapeHeight() const
{
    return glyphHeight(m_description.has(PD::Shape::PassSide) ? Glyph::Diamond : Glyph::Ball);
}

// Rule 27(d) by day: two balls on the obstruction's side, two diamonds on the other, their
// upper shapes no higher than the lowest shape of the column (Annex I §4(b)).
void PictureLayout::placeSideShapes()
{
    const VesselGeometry &g = m_geometry;
    const double s = m_shapeSize;
    double high = g.freeboard + g.house + 3.6 * s;
    if (m_shapeLowestTop)
        high = std::min(high, *m_shapeLowestTop - sideShapeHeight() / 2);
    const double low = high - 2.4 * s;
    const double x = g.foreMastX;
    const double minimum = std::max(lightGap, 1.6 * s);
    if (m_description.has(PD::Shape::ObstructionSide)) {
        const double at = sideColumnX(-1.15, minimum);
        addShape(at, -1.15, low, Glyph::Ball);
        addShape(at, -1.15, high, Glyph::Ball);
        addSpar(at, -1.15, high + s, at, -1.15, low + s / 2);
    }
    if (m_description.has(PD::Shape::PassSide)) {
        const double at = sideColumnX(1.15, minimum);
        addShape(at, 1.15, low, Glyph::Diamond);
        addShape(at, 1.15, high, Glyph::Diamond);
        addSpar(at, 1.15, high + s, at, 1.15, low + s);
    }
    if (hasSideShapes())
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
