#pragma once

#include "PictureDescription.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

class PictureLayout;
class QPainter;

// Draws a question's picture from its description: sky and sea, the vessel in the lower
// middle, and above her the lights she shows (night) or her shapes and flag (day).
// The picture is 174 x 464 pixels with a small fixed colour table, so that it is stored
// as an 8-bit BMP of about 82 KB.
class PictureRenderer
{
public:
    // The light colours, exactly as they appear at the centre of each light.
    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb red = 0xFFFF2020;
    static constexpr QRgb green = 0xFF20FF40;
    static constexpr QRgb yellow = 0xFFFFD400;
    // The colour of the day shapes, and the blue of code flag A.
    static constexpr QRgb black = 0xFF000000;
    static constexpr QRgb flagBlue = 0xFF1A40A8;

    // The picture, 8-bit indexed.
    static QImage render(const PictureDescription &description);
    // The picture as a BMP file image.
    static QByteArray renderBmp(const PictureDescription &description);

    static const QList<QRgb> &colourTable();

private:
    PictureRenderer(QPainter &painter, const PictureLayout &layout, bool night);

    void drawBackground();
    void drawVessel();
    void drawHull();
    void drawHouse();
    void drawFunnel();
    void drawSails();
    void drawGear();
    void drawSeaplane();
    void drawAirCushion();
    void drawRowing();
    void drawSpars();
    void drawShapes();
    void drawFlag();
    void drawLights();
    void drawLight(QPointF at, QRgb core, bool flashing);
    void fillPolygon(const QList<QPointF> &points, QRgb fill, QRgb outline);
    QPointF at(double x, double y, double z) const;

    QPainter &m_painter;
    const PictureLayout &m_layout;
    const PictureDescription::Vessel m_vessel;
    const bool m_night;
};
