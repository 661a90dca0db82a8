#include "PlanSymbol.h"

#include "../PictureCanvas.h"
#include "../PicturePalette.h"
#include "PlanGeometry.h"

#include <algorithm>
#include <cmath>

using Kind = PlanDescription::Kind;
using namespace palette;

namespace {

constexpr double headingLine = 11; // beyond the stem, in pixels
constexpr double signalWidth = 7, signalGap = 2;
constexpr double labelSize = 11;

double signalHeight(PlanSymbol::Signal s)
{
    switch (s) {
    case PlanSymbol::Signal::Ball:
        return 7;
    case PlanSymbol::Signal::Diamond:
    case PlanSymbol::Signal::Cylinder:
        return 10;
    case PlanSymbol::Signal::ConeUp:
    case PlanSymbol::Signal::ConeDown:
        return 6;
    }
    return 7;
}

} // namespace

PlanSymbol::PlanSymbol(PictureCanvas &canvas, const PlanDescription::Vessel &vessel, double scale)
    : m_canvas(canvas), m_v(vessel), m_scale(scale),
      m_half(plan_geometry::symbolLength(vessel.length) / 2),
      m_beam(plan_geometry::halfBeam(vessel)), m_fill(vessel.own ? planOwn : planOther)
{}

QList<PlanSymbol::Signal> PlanSymbol::signalsOf(Kind kind)
{
    switch (kind) {
    case Kind::Fishing: // two cones, apexes together
        return {Signal::ConeDown, Signal::ConeUp};
    case Kind::NotUnderCommand:
        return {Signal::Ball, Signal::Ball};
    case Kind::RestrictedManoeuvre:
        return {Signal::Ball, Signal::Diamond, Signal::Ball};
    case Kind::ConstrainedByDraught:
        return {Signal::Cylinder};
    case Kind::Anchored:
        return {Signal::Ball};
    default:
        return {};
    }
}

QPointF PlanSymbol::at(double ahead, double abeam) const
{
    return plan_geometry::onVessel(m_v, m_scale, ahead, abeam);
}

// A filled outline in the dark outline colour; an earlier or later position keeps only
// the outline, in her own colour.
void PlanSymbol::shape(const QList<QPointF> &points, QRgb fill)
{
    if (m_v.faint)
        m_canvas.outline(points, fill, 1.4);
    else
        m_canvas.polygon(points, fill, planOutline, 1.1);
}

void PlanSymbol::draw()
{
    switch (m_v.kind) {
    case Kind::Fishing:
        drawGear();
        break;
    case Kind::Towing:
        drawTow();
        break;
    case Kind::Anchored:
        drawCable();
        break;
    default:
        break;
    }
    drawHull();
    if (m_v.kind == Kind::Sail)
        drawSail();
    drawSignals();
}

void PlanSymbol::drawHull()
{
    if (m_v.kind != Kind::Anchored) // at anchor her cable shows where her bow is
        m_canvas.line(at(m_half, 0), at(m_half + headingLine, 0), m_v.faint ? m_fill : planInk,
                      1.5);
    shape(plan_geometry::hull(m_v, m_scale), m_fill);
    if (m_v.kind == Kind::Sail)
        return;
    // Her bridge, aft of midships: a ship's outline reads at once.
    const double b = m_beam * 0.7;
    const QList<QPointF> bridge = {at(-m_half * 0.25, -b), at(-m_half * 0.25, b),
                                   at(-m_half * 0.5, b), at(-m_half * 0.5, -b)};
    m_canvas.outline(bridge, m_v.faint ? m_fill : planOutline, 1);
}

// The mainsail, from the mast out over the side away from the wind (Rule 12(b)), its
// boom well clear of the hull so that the side reads at a glance.
void PlanSymbol::drawSail()
{
    const double lee = m_v.tack == PlanDescription::Tack::Port ? 1 : -1; // to starboard
    const double h = m_half;
    const QPointF mast = at(h * 0.25, 0), clew = at(-h * 0.72, lee * h * 0.7);
    // The sail bellies out to leeward of the boom.
    shape({mast, at(h * 0.02, lee * h * 0.5), at(-h * 0.38, lee * h * 0.74), clew}, white);
    m_canvas.line(mast, clew, m_v.faint ? m_fill : planOutline, 1.2); // the boom
    m_canvas.disc(mast, 2, m_v.faint ? m_fill : planOutline);
}

// A trawl or nets streamed astern on two warps.
void PlanSymbol::drawGear()
{
    const double stern = -m_half, reach = 20;
    const QRgb ink = m_v.faint ? m_fill : planInk;
    for (double side : {-1.0, 1.0})
        m_canvas.line(at(stern + 1, side * m_beam * 0.6), at(stern - reach, side * 3), ink, 1);
    const QList<QPointF> net = {at(stern - reach, -4), at(stern - reach, 4),
                                at(stern - reach - 9, 1.5), at(stern - reach - 9, -1.5)};
    if (m_v.faint)
        m_canvas.outline(net, m_fill, 1);
    else
        m_canvas.polygon(net, planNet, planInk, 1);
}

// The vessel she tows, astern of her on a towline.
void PlanSymbol::drawTow()
{
    const double stern = -m_half, line = 18, tow = 20, b = m_beam * 0.8;
    m_canvas.line(at(stern, 0), at(stern - line, 0), m_v.faint ? m_fill : planInk, 1.2);
    const double from = stern - line;
    shape({at(from, -b), at(from, b), at(from - tow, b), at(from - tow, -b)}, planOther);
}

// At anchor: her cable out ahead of her to the anchor.
void PlanSymbol::drawCable()
{
    const QPointF anchor = at(m_half + 12, 0);
    m_canvas.line(at(m_half - 2, 0), anchor, m_v.faint ? m_fill : planInk, 1.3);
    m_canvas.line(anchor + (at(0, 3) - at(0, 0)), anchor - (at(0, 3) - at(0, 0)),
                  m_v.faint ? m_fill : planInk, 1.3);
}

QSizeF PlanSymbol::signalColumn() const
{
    const QList<Signal> column = signalsOf(m_v.kind);
    double height = 0;
    for (qsizetype i = 0; i < column.size(); ++i)
        height += signalHeight(column[i]) + (i > 0 && column[i] != Signal::ConeUp ? signalGap : 0);
    return {signalWidth, height};
}

// The centre of a box of `box` size beside her, clear of her hull, to starboard (+1) or
// to port (-1).
QPointF PlanSymbol::beside(double side, QSizeF box) const
{
    const QPointF across = plan_geometry::direction(m_v.heading + 90 * side);
    const double extent =
        std::abs(across.x()) * box.width() / 2 + std::abs(across.y()) * box.height() / 2;
    return plan_geometry::toPicture(m_v.position, m_scale) + across * (m_beam + 5 + extent);
}

// Her signals go to starboard and her label to port, or the other way round where that
// keeps both inside the picture. A sailing vessel's label stays on the side of her
// that is away from her sail.
double PlanSymbol::signalSide() const
{
    const double preferred =
        m_v.kind == Kind::Sail && m_v.tack == PlanDescription::Tack::Starboard ? -1 : 1;
    const QSizeF label(labelSize, labelSize + 4);
    const auto fits = [&](double side) {
        const QSizeF column = signalColumn();
        const QRectF inner = plan_geometry::frame().adjusted(1, 1, -1, -1);
        const QPointF s = beside(side, column), l = beside(-side, label);
        return inner.contains(QRectF(s - QPointF(column.width(), column.height()) / 2, column)) &&
               inner.contains(QRectF(l - QPointF(label.width(), label.height()) / 2, label));
    };
    return fits(preferred) || !fits(-preferred) ? preferred : -preferred;
}

QPointF PlanSymbol::labelAt() const
{
    // Kept inside the picture even when the vessel stands at its edge.
    const QPointF at = beside(-signalSide(), QSizeF(labelSize, labelSize + 4));
    const double x = labelSize / 2 + 2, y = labelSize / 2 + 3;
    return {std::clamp(at.x(), x, plan_geometry::width - x),
            std::clamp(at.y(), y, plan_geometry::height - y)};
}

void PlanSymbol::drawSignals()
{
    const QList<Signal> column = signalsOf(m_v.kind);
    if (column.isEmpty())
        return;
    const QPointF centre = beside(signalSide(), signalColumn());
    double y = centre.y() - signalColumn().height() / 2;
    for (qsizetype i = 0; i < column.size(); ++i) {
        if (i > 0 && column[i] != Signal::ConeUp) // two cones meet at their apexes
            y += signalGap;
        const double h = signalHeight(column[i]);
        drawSignal(column[i], QPointF(centre.x(), y + h / 2));
        y += h;
    }
}

void PlanSymbol::drawSignal(Signal signal, QPointF c)
{
    const double w = signalWidth / 2, h = signalHeight(signal) / 2;
    const double x = c.x(), y = c.y();
    QList<QPointF> outline;
    switch (signal) {
    case Signal::Ball:
        for (int i = 0; i < 16; ++i)
            outline << c + QPointF(std::cos(i * M_PI / 8), std::sin(i * M_PI / 8)) * w;
        break;
    case Signal::Diamond:
        outline = {{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}};
        break;
    case Signal::Cylinder:
        outline = {
            {x - w * 0.8, y - h}, {x + w * 0.8, y - h}, {x + w * 0.8, y + h}, {x - w * 0.8, y + h}};
        break;
    case Signal::ConeUp:
        outline = {{x, y - h}, {x + w, y + h}, {x - w, y + h}};
        break;
    case Signal::ConeDown:
        outline = {{x, y + h}, {x + w, y - h}, {x - w, y - h}};
        break;
    }
    if (m_v.faint)
        m_canvas.outline(outline, black, 1);
    else
        m_canvas.polygon(outline, black, black, 0.6);
}
