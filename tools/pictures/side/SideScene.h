#pragma once

#include "../PictureDescription.h"

#include <QImage>
#include <QRgb>

class PictureCanvas;

// The side views: one vessel seen from ahead, astern or abeam, by night (her lights,
// the vessel faint) or by day (hull, masts, shapes and flag).
namespace side_scene {

QImage night(const PictureDescription &description);
QImage day(const PictureDescription &description);

// The sky in three tones down to the horizon, the sea below it, the horizon line.
struct Backdrop
{
    QRgb skyTop, skyMid, skyLow, sea, seaNear, horizon;
};
void paintBackdrop(PictureCanvas &canvas, const Backdrop &backdrop);

} // namespace side_scene
