/*
 * Paints the daytime picture in layers: sky and sea, waves, the vessel, her shapes and finally her
 * flag. A PictureLayout built first from the description supplies the positions of the shapes and
 * the flag, and the vessel is drawn from the same layout, so they line up with her masts.
 */
#include "../PictureCanvas.h"
#include "../PicturePalette.h"
#include "PictureLayout.h"
#include "SideScene.h"
#include "SideVessel.h"

#include <cmath>

using namespace palette;
using Glyph = PictureLayout::Glyph;

namespace {

// A few wave crests, wider towards the viewer.
void paintWaves(PictureCanvas &canvas)
{
    for (int row = 0; row < 9; ++row) {
        // The squared term spreads the rows out as they near the viewer: row 0 lies 10 below the
        // horizon, row 1 16.6 and row 8 208.4.
        const double y = VesselGeometry::horizon + 10 + row * row * 2.6 + row * 4;
        const double length = 6 + row * 2.5;
        for (int i = 0; i < 4; ++i) {
            const double x = std::fmod(row * 37.0 + i * 53.0, VesselGeometry::width);
            canvas.line(QPointF(x, y), QPointF(x + length, y), dayWave, 1.2);
        }
    }
}

void paintShape(QPainter &p, const PictureLayout::Shape &shape)
{
    const double w = shape.size, x = shape.at.x(), y = shape.at.y();
    // This 1.5 factor must agree with PictureLayout::glyphHeight, which spaces the column;
    // otherwise shapes would overlap or drift apart. Since shape.at is the centre, a diamond of
    // size 20 reaches 15 above and below it.
    const double h = shape.glyph == Glyph::Diamond || shape.glyph == Glyph::Cylinder ? 1.5 * w : w;
    switch (shape.glyph) {
    case Glyph::Ball:
        p.drawEllipse(shape.at, w / 2, w / 2);
        break;
    case Glyph::Cylinder:
        p.drawRect(QRectF(x - w / 2, y - h / 2, w, h));
        break;
    case Glyph::Diamond:
        p.drawPolygon(QPolygonF({{x, y - h / 2}, {x + w / 2, y}, {x, y + h / 2}, {x - w / 2, y}}));
        break;
    case Glyph::ConeUp:
        p.drawPolygon(QPolygonF({{x, y - h / 2}, {x + w / 2, y + h / 2}, {x - w / 2, y + h / 2}}));
        break;
    case Glyph::ConeDown:
        p.drawPolygon(QPolygonF({{x, y + h / 2}, {x + w / 2, y - h / 2}, {x - w / 2, y - h / 2}}));
        break;
    }
}

// Code flag A: white at the hoist, a blue swallow-tailed fly, flown astern of the mast.
void paintFlag(PictureCanvas &canvas, const PictureLayout &layout)
{
    const std::optional<QPointF> hoist = layout.flagAt();
    if (!hoist)
        return;
    // To the left when her bow points right.
    const double direction = layout.geometry().starboardTowardsViewer() ? -1 : 1;
    const double x = hoist->x(), y = hoist->y(), width = 24, height = 16;
    // Measures from the hoist towards the fly, so one set of corners serves both directions: with
    // the hoist at x = 100 and direction -1, the fly ends at 76.
    const auto point = [&](double along, double down) {
        return QPointF(x + direction * along, y + down);
    };
    canvas.polygon({point(0, 0), point(width / 2, 0), point(width / 2, height), point(0, height)},
                   white, dayMast, 0.8);
    canvas.polygon({point(width / 2, 0), point(width, 0), point(width * 0.72, height / 2),
                    point(width, height), point(width / 2, height)},
                   flagBlue, dayMast, 0.8);
}

} // namespace

// By day the vessel is seen in full, with the shapes and flag she shows.
QImage side_scene::day(const PictureDescription &description)
{
    const PictureLayout layout(description);
    PictureCanvas canvas;
    paintBackdrop(canvas, {daySkyTop, daySkyMid, daySkyLow, daySea, daySeaNear, dayWave});
    paintWaves(canvas);
    SideVessel(canvas, layout, SideColours::byDay()).draw();
    QPainter &p = canvas.painter();
    // Set after the vessel is drawn, since her drawing changes the painter's pen and brush;
    // paintShape relies on this outline-free black fill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(black));
    for (const PictureLayout::Shape &shape : layout.shapes())
        paintShape(p, shape);
    paintFlag(canvas, layout);
    return canvas.finish(sideTable());
}
