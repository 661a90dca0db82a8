#pragma once

#include "PictureDescription.h"
#include "PicturePalette.h"

#include <QImage>
#include <QRgb>

// Draws a question's picture from its description: a side view by night or by day, or a
// view from above. Every picture is 174 x 464 pixels with a small fixed colour table, so
// that it is stored as an 8-bit BMP of about 82 KB, and the same description always gives
// the same bytes.
class PictureRenderer
{
public:
    // The light colours, exactly as they appear at the centre of each light.
    static constexpr QRgb white = palette::white;
    static constexpr QRgb red = palette::red;
    static constexpr QRgb green = palette::green;
    static constexpr QRgb yellow = palette::yellow;
    // The colour of the day shapes, and the blue of code flag A.
    static constexpr QRgb black = palette::black;
    static constexpr QRgb flagBlue = palette::flagBlue;

    // The picture, 8-bit indexed; the bank stores it as a BMP file image.
    static QImage render(const PictureDescription &description);
};
