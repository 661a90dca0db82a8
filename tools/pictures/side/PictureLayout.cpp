#include "PictureLayout.h"

#include <algorithm>
#include <cmath>

using PD = PictureDescription;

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

// The masts are placed after the lights or shapes, which set how tall they are.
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

// Where along her a side column of Rule 27(d) stands, on the yard at `y`: at the fore
// mast, moved fore or aft where the mast's column would otherwise hide it, so that it
// stands at least `minimum` pixels aside of that column in the picture. Seen right abeam
// the obstruction's column (to port) stands abaft the mast and the other forward of it.
double PictureLayout::sideColumnX(double y, double minimum) const
{
    const VesselGeometry &g = m_geometry;
    const double x = g.foreMastX;
    const double aside = y * g.rightPerY();
    if (std::abs(aside) >= minimum || std::abs(g.rightPerX()) < 1e-9)
        return x;
    if (aside == 0)
        return x + (y > 0 ? 1 : -1) * minimum / std::abs(g.rightPerX());
    return x + ((aside > 0 ? 1 : -1) * minimum - aside) / g.rightPerX();
}
