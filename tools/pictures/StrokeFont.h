#pragma once

#include <QChar>
#include <QPointF>
#include <QRgb>

class QPainter;

// The letters and figures that name vessels in a picture (A to E, 1 to 4), drawn as
// strokes rather than with a font: the pictures are painted without a display and must
// come out the same on every machine.
namespace stroke_font {

bool has(QChar c);

// Draws `c` centred on `centre`, `height` pixels tall, in `ink` over a rim of `halo`
// that keeps it readable on any ground.
void draw(QPainter &painter, QChar c, QPointF centre, double height, QRgb ink, QRgb halo);

} // namespace stroke_font
