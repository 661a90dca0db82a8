/*
 * Paints with one QPainter that is moved between two images: the picture itself and, between
 * beginLayer() and endLayer(), a transparent layer. Each drawing step sets the pen and brush it
 * needs, so steps do not depend on each other's settings. finish() closes the painter and reduces
 * the picture to the colour table, so it comes last and outside a layer.
 */
#include "PictureCanvas.h"

#include "PicturePalette.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr double coreRadius = 3.2;
constexpr double glowRadius = 11;
// 96 dots per inch: 96 / 0.0254 is 3779.5, rounded up.
constexpr int dotsPerMetre = 3780;

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

// The painter opens on m_image in the initialiser list, so m_image must stay declared before
// m_painter.
PictureCanvas::PictureCanvas() : m_image(width, height, QImage::Format_RGB32), m_painter(&m_image)
{
    m_image.fill(palette::black);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void PictureCanvas::polygon(const QList<QPointF> &points, QRgb fill, QRgb outline, double lineWidth)
{
    m_painter.setPen(QPen(QColor(outline), lineWidth));
    m_painter.setBrush(QColor(fill));
    m_painter.drawPolygon(QPolygonF(points));
}

void PictureCanvas::path(const QPainterPath &path, QRgb fill, QRgb outline, double lineWidth)
{
    m_painter.setPen(QPen(QColor(outline), lineWidth));
    m_painter.setBrush(QColor(fill));
    m_painter.drawPath(path);
}

void PictureCanvas::outline(const QList<QPointF> &points, QRgb colour, double lineWidth)
{
    m_painter.setPen(QPen(QColor(colour), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(QPolygonF(points));
}

void PictureCanvas::line(QPointF from, QPointF to, QRgb colour, double lineWidth)
{
    m_painter.setPen(QPen(QColor(colour), lineWidth));
    m_painter.drawLine(from, to);
}

void PictureCanvas::disc(QPointF centre, double radius, QRgb colour)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(colour));
    m_painter.drawEllipse(centre, radius, radius);
}

void PictureCanvas::light(QPointF at, QRgb core, bool flashing)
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
        m_painter.setPen(QPen(QColor(palette::mix(core, palette::glowGround, 0.72)), 1.2));
        for (int i = 0; i < 8; ++i) {
            const double angle = i * M_PI / 4;
            const QPointF ray(std::cos(angle), std::sin(angle));
            // Rays start outside the core's radius of 3.2; the even ones, along the axes, are
            // longer than the diagonals.
            m_painter.drawLine(at + ray * 5.5, at + ray * (i % 2 ? 9.0 : 12.0));
        }
    }
    // Drawn last, so the glow and rays do not tint the core's exact colour.
    disc(at, coreRadius, core);
}

void PictureCanvas::beginLayer()
{
    // A painter must end on one device before it begins on another, and begin() resets its
    // settings, hence the repeated antialiasing hint.
    m_painter.end();
    m_layer = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    m_layer.fill(Qt::transparent);
    m_painter.begin(&m_layer);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void PictureCanvas::endLayer(double opacity)
{
    m_painter.end();
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setOpacity(opacity);
    m_painter.drawImage(0, 0, m_layer);
    // Otherwise later steps would be painted faintly too.
    m_painter.setOpacity(1);
    m_layer = QImage();
}

QImage PictureCanvas::finish(const QList<QRgb> &table)
{
    m_painter.end();
    // Threshold dithering picks the closest table colour for each pixel instead of scattering the
    // error over its neighbours.
    QImage indexed = m_image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    // The resolution stored in the header would otherwise follow the process (a GUI
    // application's screen, or none): fix it at 96 dots per inch.
    indexed.setDotsPerMeterX(dotsPerMetre);
    indexed.setDotsPerMeterY(dotsPerMetre);
    return indexed;
}
