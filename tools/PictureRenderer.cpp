#include "PictureRenderer.h"

#include "../data/PictureValue.h"
#include "PictureLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using PD = PictureDescription;

namespace {

// The night scene: dark sky and sea, the vessel only faintly seen.
constexpr QRgb nightSkyTop = 0xFF040814, nightSkyMid = 0xFF081026, nightSkyLow = 0xFF0E1A36;
constexpr QRgb nightSea = 0xFF03070F, nightSeaNear = 0xFF060C18, nightHorizon = 0xFF1A2644;
constexpr QRgb nightHull = 0xFF101824, nightLine = 0xFF2A3850, nightHouse = 0xFF161F2E;
// What a light's glow fades into.
constexpr QRgb glowGround = 0xFF0C1630;

// The day scene.
constexpr QRgb daySkyTop = 0xFF7AAEDC, daySkyMid = 0xFF9CC4E8, daySkyLow = 0xFFC4DEF2;
constexpr QRgb daySea = 0xFF27527A, daySeaNear = 0xFF34638E, dayWave = 0xFF4E80AA;
constexpr QRgb dayHull = 0xFF343C46, dayHullLine = 0xFF1E242A, dayHouse = 0xFFE6E6DE;
constexpr QRgb dayHouseLine = 0xFFB4B8BC, dayWindows = 0xFF3A4652, dayMast = 0xFF4E5660;
constexpr QRgb dayFunnel = 0xFFC8782C, daySail = 0xFFF4F0E4, daySailLine = 0xFFA8A496;
constexpr QRgb dayGrey = 0xFF808890, daySkirt = 0xFF5A5046;

constexpr double coreRadius = 3.2;
constexpr double glowRadius = 11;

QRgb mix(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int x, int y) { return int(std::lround(x * t + y * (1 - t))); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Appends the colours strictly between a and b, in `steps` even steps.
void ramp(QList<QRgb> &colours, QRgb a, QRgb b, int steps)
{
    for (int i = 1; i <= steps; ++i)
        colours << mix(b, a, double(i) / (steps + 1));
}

QRgb coreColour(PictureLayout::Colour colour)
{
    switch (colour) {
    case PictureLayout::Colour::White:
        return PictureRenderer::white;
    case PictureLayout::Colour::Red:
        return PictureRenderer::red;
    case PictureLayout::Colour::Green:
        return PictureRenderer::green;
    case PictureLayout::Colour::Yellow:
        return PictureRenderer::yellow;
    }
    return PictureRenderer::white;
}

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

const QList<QRgb> &PictureRenderer::colourTable()
{
    static const QList<QRgb> table = [] {
        QList<QRgb> colours = {white,        red,         green,       yellow,       black,
                               nightSkyTop,  nightSkyMid, nightSkyLow, nightSea,     nightSeaNear,
                               nightHorizon, nightHull,   nightLine,   nightHouse,   daySkyTop,
                               daySkyMid,    daySkyLow,   daySea,      daySeaNear,   dayWave,
                               dayHull,      dayHullLine, dayHouse,    dayHouseLine, dayWindows,
                               dayMast,      dayFunnel,   daySail,     daySailLine,  dayGrey,
                               daySkirt,     flagBlue};
        // Steps between the ends of the sky and sea gradients, so that they do not
        // fall into a few broad bands.
        ramp(colours, nightSkyTop, nightSkyMid, 5);
        ramp(colours, nightSkyMid, nightSkyLow, 5);
        ramp(colours, nightSea, nightSeaNear, 3);
        ramp(colours, daySkyTop, daySkyMid, 7);
        ramp(colours, daySkyMid, daySkyLow, 7);
        ramp(colours, daySea, daySeaNear, 5);
        // Three steps of each light's glow, so that the glow fades instead of
        // turning into the nearest scene colour.
        for (QRgb core : {white, red, green, yellow}) {
            for (double t : {0.72, 0.45, 0.22})
                colours << mix(core, glowGround, t);
        }
        return colours;
    }();
    return table;
}

QImage PictureRenderer::render(const PictureDescription &description)
{
    QImage canvas(VesselGeometry::width, VesselGeometry::height, QImage::Format_RGB32);
    const PictureLayout layout(description);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        PictureRenderer renderer(painter, layout, description.time == PD::Time::Night);
        renderer.drawBackground();
        renderer.drawVessel();
        renderer.drawShapes();
        renderer.drawFlag();
        renderer.drawLights();
    }
    // Every pixel takes the nearest colour of the table: the centres of the lights keep
    // their exact colours, and the file stays small.
    return canvas.convertToFormat(QImage::Format_Indexed8, colourTable(), Qt::ThresholdDither);
}

QByteArray PictureRenderer::renderBmp(const PictureDescription &description)
{
    return picture_value::encodeBmp(render(description));
}

PictureRenderer::PictureRenderer(QPainter &painter, const PictureLayout &layout, bool night)
    : m_painter(painter), m_layout(layout), m_vessel(layout.description().vessel), m_night(night)
{}

QPointF PictureRenderer::at(double x, double y, double z) const
{
    return m_layout.geometry().at(x, y, z);
}

void PictureRenderer::drawBackground()
{
    const double w = VesselGeometry::width, h = VesselGeometry::height;
    const double horizon = VesselGeometry::horizon;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(m_night ? nightSkyTop : daySkyTop));
    sky.setColorAt(0.55, QColor(m_night ? nightSkyMid : daySkyMid));
    sky.setColorAt(1, QColor(m_night ? nightSkyLow : daySkyLow));
    m_painter.fillRect(QRectF(0, 0, w, horizon), sky);
    QLinearGradient sea(0, horizon, 0, h);
    sea.setColorAt(0, QColor(m_night ? nightSea : daySea));
    sea.setColorAt(1, QColor(m_night ? nightSeaNear : daySeaNear));
    m_painter.fillRect(QRectF(0, horizon, w, h - horizon), sea);
    m_painter.setPen(QPen(QColor(m_night ? nightHorizon : dayWave), 1));
    m_painter.drawLine(QPointF(0, horizon + 0.5), QPointF(w, horizon + 0.5));
    if (m_night)
        return;
    // A few wave crests, wider towards the viewer.
    m_painter.setPen(QPen(QColor(dayWave), 1.2));
    for (int row = 0; row < 9; ++row) {
        const double y = horizon + 10 + row * row * 2.6 + row * 4;
        const double length = 6 + row * 2.5;
        for (int i = 0; i < 4; ++i) {
            const double x = std::fmod(row * 37.0 + i * 53.0, w);
            m_painter.drawLine(QPointF(x, y), QPointF(x + length, y));
        }
    }
}

void PictureRenderer::drawVessel()
{
    switch (m_vessel) {
    case PD::Vessel::Seaplane:
        drawSeaplane();
        drawSpars();
        return;
    case PD::Vessel::AirCushion:
        drawAirCushion();
        drawSpars();
        return;
    case PD::Vessel::Rowing:
        drawRowing();
        drawSpars();
        return;
    default:
        break;
    }
    drawGear();
    drawHull();
    drawSpars();
    drawFunnel();
    drawHouse();
    drawSails();
}

void PictureRenderer::fillPolygon(const QList<QPointF> &points, QRgb fill, QRgb outline)
{
    m_painter.setPen(QPen(QColor(outline), 1));
    m_painter.setBrush(QColor(fill));
    m_painter.drawPolygon(QPolygonF(points));
}

void PictureRenderer::drawHull()
{
    const VesselGeometry &g = m_layout.geometry();
    const double f = g.freeboard, r = g.bowRise;
    const QRgb fill = m_night ? nightHull : dayHull;
    const QRgb line = m_night ? nightLine : dayHullLine;
    if (g.sideOn()) {
        fillPolygon({at(-1, 0, f), at(0.4, 0, f + r * 0.15), at(1.0, 0, f + r), at(0.88, 0, 0),
                     at(-0.97, 0, 0)},
                    fill, line);
        return;
    }
    const bool bow = g.aspect() == PD::Aspect::Ahead;
    const double top = bow ? f + r : f;
    const double foot = bow ? 0.55 : 0.8; // a bow narrows to the stem, a stern does not
    fillPolygon({at(0, -1, top), at(0, 1, top), at(0, foot, 0), at(0, -foot, 0)}, fill, line);
    if (bow) {
        m_painter.setPen(QPen(QColor(line), 1));
        m_painter.drawLine(at(0, 0, top), at(0, 0, 0));
    }
}

void PictureRenderer::drawHouse()
{
    const VesselGeometry &g = m_layout.geometry();
    if (g.house <= 0 || m_vessel == PD::Vessel::Sail)
        return;
    const double f = g.freeboard, top = f + g.house;
    const QRgb fill = m_night ? nightHouse : dayHouse;
    const QRgb line = m_night ? nightLine : dayHouseLine;
    const double aft = g.bridgeAft, fore = g.bridgeFore;
    if (g.sideOn()) {
        fillPolygon({at(aft, 0, f), at(fore, 0, f), at(fore, 0, top), at(aft, 0, top)}, fill, line);
        if (!m_night)
            fillPolygon(
                {at(aft + 0.03, 0, top - g.house * 0.3), at(fore - 0.03, 0, top - g.house * 0.3),
                 at(fore - 0.03, 0, top - g.house * 0.15), at(aft + 0.03, 0, top - g.house * 0.15)},
                dayWindows, dayWindows);
        return;
    }
    const double base = g.aspect() == PD::Aspect::Ahead ? f + g.bowRise : f;
    fillPolygon({at(0, -0.85, base), at(0, 0.85, base), at(0, 0.85, top), at(0, -0.85, top)}, fill,
                line);
    // The bridge wings, where the sidelights of a larger vessel stand.
    const double wing = f + g.house * 0.75;
    fillPolygon({at(0, -1.08, wing - 2), at(0, 1.08, wing - 2), at(0, 1.08, wing + 2),
                 at(0, -1.08, wing + 2)},
                fill, line);
    if (!m_night)
        fillPolygon({at(0, -0.75, top - g.house * 0.3), at(0, 0.75, top - g.house * 0.3),
                     at(0, 0.75, top - g.house * 0.15), at(0, -0.75, top - g.house * 0.15)},
                    dayWindows, dayWindows);
}

void PictureRenderer::drawFunnel()
{
    const VesselGeometry &g = m_layout.geometry();
    const bool hasFunnel = m_vessel == PD::Vessel::Power || m_vessel == PD::Vessel::Tug ||
                           m_vessel == PD::Vessel::Dredger || m_vessel == PD::Vessel::Pilot;
    if (!hasFunnel || m_layout.description().length == PD::Length::Small)
        return;
    const double base = g.freeboard + g.house * 0.8, top = g.freeboard + g.house + 14 * g.scale;
    const QRgb fill = m_night ? nightHouse : dayFunnel;
    const QRgb line = m_night ? nightLine : dayHullLine;
    if (g.sideOn()) {
        const double width = g.bridgeFore - g.bridgeAft;
        const double aft = g.bridgeAft + 0.2 * width, fore = g.bridgeAft + 0.5 * width;
        fillPolygon(
            {at(aft, 0, base), at(fore, 0, base), at(fore - 0.03, 0, top), at(aft - 0.03, 0, top)},
            fill, line);
        return;
    }
    fillPolygon({at(0, -0.3, base), at(0, 0.3, base), at(0, 0.3, top), at(0, -0.3, top)}, fill,
                line);
}

// A sailing vessel's mainsail and headsail; seen end-on from ahead or astern.
void PictureRenderer::drawSails()
{
    if (m_vessel != PD::Vessel::Sail)
        return;
    const VesselGeometry &g = m_layout.geometry();
    const double mast = g.foreMastX, top = g.foreTop - 4, boom = g.freeboard + g.house + 4;
    const QRgb fill = m_night ? nightHouse : daySail;
    const QRgb line = m_night ? nightLine : daySailLine;
    if (g.sideOn()) {
        fillPolygon({at(mast - 0.02, 0, top), at(mast - 0.02, 0, boom), at(-0.8, 0, boom)}, fill,
                    line);
        fillPolygon({at(mast + 0.03, 0, top * 0.85), at(0.97, 0, g.freeboard + g.bowRise + 3),
                     at(mast + 0.05, 0, g.freeboard + g.bowRise + 5)},
                    fill, line);
        return;
    }
    fillPolygon({at(0, 0.05, top), at(0, 0.05, boom), at(0, -0.55, boom)}, fill, line);
    fillPolygon({at(0, 0.1, top * 0.85), at(0, 0.35, g.freeboard + g.bowRise + 4),
                 at(0, 0.05, g.freeboard + g.bowRise + 4)},
                fill, line);
}

// What trails from a working vessel: a trawl's warps, a tow line, a dredger's ladder.
void PictureRenderer::drawGear()
{
    const VesselGeometry &g = m_layout.geometry();
    const QRgb line = m_night ? nightLine : dayMast;
    m_painter.setPen(QPen(QColor(line), m_night ? 1 : 1.5));
    const double f = g.freeboard;
    const bool astern = g.aspect() == PD::Aspect::Astern;
    switch (m_vessel) {
    case PD::Vessel::Fishing:
        if (g.sideOn()) {
            m_painter.drawLine(at(-0.92, 0, f), at(-0.92, 0, f + g.house * 0.9));
            m_painter.drawLine(at(-0.92, 0, f + g.house * 0.8), at(-1.7, 0, -2));
            m_painter.drawLine(at(-0.92, 0, f + g.house * 0.7), at(-1.8, 0, -6));
        } else if (astern) {
            m_painter.drawLine(at(0, -0.5, f + g.house * 0.8), at(0, -0.9, -70));
            m_painter.drawLine(at(0, 0.5, f + g.house * 0.8), at(0, 0.9, -70));
        }
        break;
    case PD::Vessel::Tug:
        if (g.sideOn())
            m_painter.drawLine(at(-0.6, 0, f + 3), at(-1.9, 0, -1));
        else if (astern)
            m_painter.drawLine(at(0, 0, f + 3), at(0, 0.1, -90));
        break;
    case PD::Vessel::Dredger:
        if (g.sideOn()) {
            m_painter.setPen(QPen(QColor(line), 3 * g.scale));
            m_painter.drawLine(at(0.1, 0, f + g.house), at(-0.35, 0, -4));
        }
        break;
    default:
        break;
    }
}

void PictureRenderer::drawSeaplane()
{
    const VesselGeometry &g = m_layout.geometry();
    const QRgb fill = m_night ? nightHull : dayHouse;
    const QRgb line = m_night ? nightLine : dayHullLine;
    const double f = g.freeboard, top = f + g.house;
    if (g.sideOn()) {
        fillPolygon({at(-0.7, 0, 1), at(0.75, 0, 1), at(0.85, 0, f * 0.6), at(-0.6, 0, f * 0.8)},
                    fill, line);
        fillPolygon({at(-0.95, 0, top - 4), at(0.3, 0, top), at(0.95, 0, f + g.house * 0.5),
                     at(0.3, 0, f + 2), at(-0.9, 0, top - g.house * 0.7)},
                    fill, line);
        fillPolygon({at(-0.95, 0, top - 4), at(-0.8, 0, top), at(-0.88, 0, top + 14 * g.scale)},
                    fill, line);
        m_painter.setPen(QPen(QColor(line), 2.5));
        m_painter.drawLine(at(0.0, 0, top - 1), at(0.3, 0, top - 1));
        return;
    }
    for (double side : {-0.8, 0.8})
        fillPolygon({at(0, side - 0.25, 0), at(0, side + 0.25, 0), at(0, side + 0.25, f * 0.7),
                     at(0, side - 0.25, f * 0.7)},
                    fill, line);
    m_painter.setPen(QPen(QColor(line), 2.5));
    m_painter.drawLine(at(0, -2.5, top - 1), at(0, 2.5, top - 1));
    m_painter.setBrush(QColor(fill));
    const QPointF centre = at(0, 0, f + g.house / 2);
    m_painter.drawEllipse(centre, g.halfBeam * 0.4, g.house / 2);
}

void PictureRenderer::drawAirCushion()
{
    const VesselGeometry &g = m_layout.geometry();
    const QRgb skirt = m_night ? nightHull : daySkirt;
    const QRgb line = m_night ? nightLine : dayHullLine;
    const QRgb cabin = m_night ? nightHouse : dayHouse;
    const double f = g.freeboard, top = f + g.house;
    const double across = g.sideOn() ? 1 : 0;
    const auto point = [&](double u, double z) { return at(u * across, u * (1 - across), z); };
    fillPolygon({point(-1, f), point(1, f), point(0.95, 0), point(-0.95, 0)}, skirt, line);
    if (g.sideOn())
        fillPolygon({point(g.bridgeAft, f), point(g.bridgeFore, f), point(g.bridgeFore - 0.1, top),
                     point(g.bridgeAft, top)},
                    cabin, line);
    else
        fillPolygon({point(-0.8, f), point(0.8, f), point(0.7, top), point(-0.7, top)}, cabin,
                    line);
    // Her air propellers in their ducts, at the after end.
    m_painter.setPen(QPen(QColor(line), 2));
    m_painter.setBrush(Qt::NoBrush);
    const double radius = 9 * g.scale;
    if (g.sideOn())
        m_painter.drawEllipse(at(-0.85, 0, top + radius), radius * 0.35, radius);
    else if (g.aspect() == PD::Aspect::Astern)
        for (double side : {-0.5, 0.5})
            m_painter.drawEllipse(at(0, side, top + radius), radius, radius);
}

void PictureRenderer::drawRowing()
{
    const VesselGeometry &g = m_layout.geometry();
    const QRgb fill = m_night ? nightHull : dayHull;
    const QRgb line = m_night ? nightLine : dayHullLine;
    const double f = g.freeboard;
    m_painter.setPen(QPen(QColor(line), 1.5));
    if (g.sideOn()) {
        m_painter.drawLine(at(0.05, 0, f + 2), at(-0.5, 0, -3));
        fillPolygon({at(-1, 0, f), at(1, 0, f + g.bowRise), at(0.85, 0, 0), at(-0.9, 0, 0)}, fill,
                    line);
    } else {
        m_painter.drawLine(at(0, -0.9, f), at(0, -2.6, -3));
        m_painter.drawLine(at(0, 0.9, f), at(0, 2.6, -3));
        fillPolygon({at(0, -1, f), at(0, 1, f), at(0, 0.6, 0), at(0, -0.6, 0)}, fill, line);
    }
    // The rower.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(m_night ? nightHouse : dayHull));
    const QPointF body = at(0, 0, f + 5 * g.scale);
    m_painter.drawRect(QRectF(body.x() - 2.5, body.y() - 5, 5, 7));
    m_painter.drawEllipse(at(0, 0, f + 13 * g.scale), 2.5, 2.5);
}

void PictureRenderer::drawSpars()
{
    const double width = m_night ? 1.0 : 1.2 + 0.6 * m_layout.geometry().scale;
    m_painter.setPen(QPen(QColor(m_night ? nightLine : dayMast), width));
    for (const QLineF &spar : m_layout.spars())
        m_painter.drawLine(spar);
}

void PictureRenderer::drawShapes()
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(black));
    for (const PictureLayout::Shape &shape : m_layout.shapes()) {
        const double w = shape.size, x = shape.at.x(), y = shape.at.y();
        const double h = shape.glyph == PictureLayout::Glyph::Diamond ||
                                 shape.glyph == PictureLayout::Glyph::Cylinder
                             ? 1.5 * w
                             : w;
        switch (shape.glyph) {
        case PictureLayout::Glyph::Ball:
            m_painter.drawEllipse(shape.at, w / 2, w / 2);
            break;
        case PictureLayout::Glyph::Cylinder:
            m_painter.drawRect(QRectF(x - w / 2, y - h / 2, w, h));
            break;
        case PictureLayout::Glyph::Diamond:
            m_painter.drawPolygon(
                QPolygonF({{x, y - h / 2}, {x + w / 2, y}, {x, y + h / 2}, {x - w / 2, y}}));
            break;
        case PictureLayout::Glyph::ConeUp:
            m_painter.drawPolygon(
                QPolygonF({{x, y - h / 2}, {x + w / 2, y + h / 2}, {x - w / 2, y + h / 2}}));
            break;
        case PictureLayout::Glyph::ConeDown:
            m_painter.drawPolygon(
                QPolygonF({{x, y + h / 2}, {x + w / 2, y - h / 2}, {x - w / 2, y - h / 2}}));
            break;
        }
    }
}

// Code flag A: white at the hoist, a blue swallow-tailed fly.
void PictureRenderer::drawFlag()
{
    const std::optional<QPointF> hoist = m_layout.flagAt();
    if (!hoist)
        return;
    // She flies it astern of the mast: to the left when her bow points right.
    const VesselGeometry &g = m_layout.geometry();
    const double direction = g.aspect() == PD::Aspect::Starboard ? -1 : 1;
    const double x = hoist->x(), y = hoist->y(), width = 24, height = 16;
    const auto point = [&](double along, double down) {
        return QPointF(x + direction * along, y + down);
    };
    m_painter.setPen(QPen(QColor(dayMast), 0.8));
    m_painter.setBrush(QColor(white));
    m_painter.drawPolygon(
        QPolygonF({point(0, 0), point(width / 2, 0), point(width / 2, height), point(0, height)}));
    m_painter.setBrush(QColor(flagBlue));
    m_painter.drawPolygon(
        QPolygonF({point(width / 2, 0), point(width, 0), point(width * 0.72, height / 2),
                   point(width, height), point(width / 2, height)}));
}

void PictureRenderer::drawLights()
{
    for (const PictureLayout::Light &light : m_layout.lights()) {
        const QRgb core = coreColour(light.colour);
        // Its reflection on the water below, in short strokes.
        m_painter.setPen(QPen(QColor(mix(core, glowGround, 0.22)), 1));
        for (int i = 0; i < 6; ++i) {
            const double y = VesselGeometry::waterline + 5 + i * 8, half = 3 - i * 0.3;
            m_painter.drawLine(QPointF(light.at.x() - half, y), QPointF(light.at.x() + half, y));
        }
    }
    for (const PictureLayout::Light &light : m_layout.lights())
        drawLight(light.at, coreColour(light.colour), light.flashing);
}

void PictureRenderer::drawLight(QPointF at, QRgb core, bool flashing)
{
    QRadialGradient glow(at, glowRadius);
    glow.setColorAt(0, withAlpha(core, 190));
    glow.setColorAt(0.45, withAlpha(core, 70));
    glow.setColorAt(1, withAlpha(core, 0));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(glow);
    m_painter.drawEllipse(at, glowRadius, glowRadius);
    if (flashing) {
        // Rays mark a flashing light.
        m_painter.setPen(QPen(QColor(mix(core, glowGround, 0.72)), 1.2));
        for (int i = 0; i < 8; ++i) {
            const double angle = i * M_PI / 4;
            const QPointF ray(std::cos(angle), std::sin(angle));
            m_painter.drawLine(at + ray * 5.5, at + ray * (i % 2 ? 9.0 : 12.0));
        }
        m_painter.setPen(Qt::NoPen);
    }
    m_painter.setBrush(QColor(core));
    m_painter.drawEllipse(at, coreRadius, coreRadius);
}
