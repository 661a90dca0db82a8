#pragma once

// Reading a rendered picture back: patches of one exact colour, counts of colours, and
// the picture exactly as the program gets it from the bank.

#include "tools/pictures/PictureDescription.h"
#include "tools/pictures/PictureRenderer.h"

#include "../../data/PictureValue.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>

namespace picture_probe {

// A patch of one exact colour: a light's centre or a shape.
struct Blob
{
    QRect box;
    int pixels = 0;
    QPointF centre() const { return QRectF(box).center(); }
    // How much of its box it fills: a ball about 0.8, a diamond or cone about 0.5.
    double fill() const { return double(pixels) / (box.width() * box.height()); }
};

// The 4-connected patches of a colour, from the top of the picture down.
inline QList<Blob> blobs(const QImage &image, QRgb colour)
{
    QList<Blob> found;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != colour)
                continue;
            Blob blob;
            QList<QPoint> stack{{x, y}};
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++blob.pixels;
                blob.box |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] ||
                        image.pixel(q) != colour)
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    stack.append(q);
                }
            }
            found.append(blob);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Blob &a, const Blob &b) { return a.centre().y() < b.centre().y(); });
    return found;
}

// Any pixel with a red or a green tint, glow and reflections included.
inline int tintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const bool red = r > 60 && r > 2 * g && r > 2 * b;
            const bool green = g > 60 && g > 2 * r && g > 1.3 * b;
            count += red || green;
        }
    }
    return count;
}

inline int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// The patches in a vertical line at column x, from the top down.
inline QList<Blob> column(const QList<Blob> &found, double x)
{
    QList<Blob> inColumn;
    for (const Blob &blob : found) {
        if (qAbs(blob.centre().x() - x) <= 1.5)
            inColumn << blob;
    }
    return inColumn;
}

inline bool inLine(const QList<Blob> &found)
{
    for (const Blob &blob : found) {
        if (qAbs(blob.centre().x() - found.first().centre().x()) > 1.5)
            return false;
    }
    return found.size() > 1;
}

// The picture as the bank stores it: a BMP file image.
inline QByteArray bitmap(const QString &description)
{
    return picture_value::encodeBmp(
        PictureRenderer::render(PictureDescription::parse(description)));
}

// The picture exactly as the program gets it: a BMP value behind the header, decoded.
inline QImage stored(const QString &description)
{
    return picture_value::decode(picture_value::withHeader(bitmap(description)));
}

} // namespace picture_probe
