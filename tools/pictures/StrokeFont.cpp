/*
 * Draws single letters and figures as polylines. The glyph table holds a character as strokes on a
 * small grid; has() asks whether the table knows it, and draw() scales the strokes to pixels and
 * paints them twice, the rim first and the ink on top.
 */
#include "StrokeFont.h"

#include <QList>
#include <QPainter>
#include <QPolygonF>

namespace {

// Each glyph is a few strokes on a grid 4 wide and 6 tall, y downwards.
using Strokes = QList<QPolygonF>;

// One straight stroke (a brace list of two points would be ambiguous for QPolygonF).
QPolygonF stroke(QPointF from, QPointF to)
{
    return QPolygonF(QList<QPointF>{from, to});
}

Strokes glyph(QChar c)
{
    switch (c.unicode()) {
    case 'A':
        return {QPolygonF({{0, 6}, {0, 2}, {2, 0}, {4, 2}, {4, 6}}),
                stroke({0, 3.6}, {4, 3.6})};
    case 'B':
        return {QPolygonF({{0, 3},
                           {3, 3},
                           {4, 4},
                           {4, 5},
                           {3, 6},
                           {0, 6},
                           {0, 0},
                           {3, 0},
                           {4, 1},
                           {4, 2},
                           {3, 3}})};
    case 'C':
        return {QPolygonF({{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}})};
    case 'D':
        return {QPolygonF({{0, 0}, {0, 6}, {2.4, 6}, {4, 4.4}, {4, 1.6}, {2.4, 0}, {0, 0}})};
    case 'E':
        return {QPolygonF({{4, 0}, {0, 0}, {0, 6}, {4, 6}}), stroke({0, 3}, {3, 3})};
    case '1':
        return {QPolygonF({{0.8, 1.2}, {2.2, 0}, {2.2, 6}}), stroke({0.8, 6}, {3.6, 6})};
    case '2':
        return {QPolygonF({{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2}, {0, 6}, {4, 6}})};
    case '3':
        return {QPolygonF(
            {{0, 0}, {4, 0}, {1.8, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {1, 6}, {0, 5}})};
    case '4':
        return {QPolygonF({{3, 6}, {3, 0}, {0, 4}, {4, 4}})};
    default:
        // has() reads this empty list as false, and draw() paints nothing for it.
        return {};
    }
}

} // namespace

bool stroke_font::has(QChar c)
{
    return !glyph(c).isEmpty();
}

void stroke_font::draw(QPainter &painter, QChar c, QPointF centre, double height, QRgb ink,
                       QRgb halo)
{
    const double unit = height / 6;
    // A seventh of the height, but never thinner than 1.4 pixels, a floor that takes over below a
    // height of 9.8.
    const double stroke = qMax(1.4, height / 7);
    Strokes strokes = glyph(c);
    for (QPolygonF &s : strokes) {
        // Grid point (2, 3) is the middle and lands on the centre. At height 12 the unit is 2, so
        // (4, 0) goes 4 pixels right and 6 up.
        for (QPointF &p : s)
            p = centre + QPointF((p.x() - 2) * unit, (p.y() - 3) * unit);
    }
    painter.setBrush(Qt::NoBrush);
    // The whole rim goes down before any ink, so that the rim of one stroke cannot cut across the
    // ink of another. The extra 2.6 pixels show as 1.3 on either side.
    for (const auto &[colour, width] : {std::pair{halo, stroke + 2.6}, std::pair{ink, stroke}}) {
        painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF &s : std::as_const(strokes))
            painter.drawPolyline(s);
    }
}
