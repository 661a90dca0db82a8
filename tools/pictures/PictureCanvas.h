#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

// The surface a scene is painted on, with the drawing steps every scene shares. Painting
// is smooth (antialiased) in full colour; `finish` then gives every pixel the nearest
// colour of the scene's fixed table, so that exact colours survive and the file is small.
class PictureCanvas
{
public:
    static constexpr int width = 174;
    static constexpr int height = 464;

    PictureCanvas();

    QPainter &painter() { return m_painter; }

    void polygon(const QList<QPointF> &points, QRgb fill, QRgb outline, double lineWidth = 1);
    void path(const QPainterPath &path, QRgb fill, QRgb outline, double lineWidth = 1);
    void outline(const QList<QPointF> &points, QRgb colour, double lineWidth);
    void line(QPointF from, QPointF to, QRgb colour, double lineWidth);
    void disc(QPointF centre, double radius, QRgb colour);
    // A light: its glow, rays when it flashes, and its core in the exact colour.
    void light(QPointF at, QRgb core, bool flashing);

    // What is painted between the two is laid over the picture at `opacity`, as one layer:
    // where its parts overlap they do not add up.
    void beginLayer();
    void endLayer(double opacity);

    // The picture, 8-bit indexed with the colours of `table`. Ends the painting.
    QImage finish(const QList<QRgb> &table);

private:
    QImage m_image;
    QImage m_layer;
    QPainter m_painter;
};
