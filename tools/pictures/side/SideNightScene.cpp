#include "../PictureCanvas.h"
#include "../PicturePalette.h"
#include "PictureLayout.h"
#include "SideScene.h"
#include "SideVessel.h"

using namespace palette;

namespace {

QRgb coreColour(PictureLayout::Colour colour)
{
    switch (colour) {
    case PictureLayout::Colour::White:
        return white;
    case PictureLayout::Colour::Red:
        return red;
    case PictureLayout::Colour::Green:
        return green;
    case PictureLayout::Colour::Yellow:
        return yellow;
    }
    return white;
}

// Each light's reflection on the water below it, in short strokes, then the lights.
void paintLights(PictureCanvas &canvas, const QList<PictureLayout::Light> &lights)
{
    for (const PictureLayout::Light &light : lights) {
        const QRgb reflection = mix(coreColour(light.colour), glowGround, 0.22);
        for (int i = 0; i < 6; ++i) {
            const double y = VesselGeometry::waterline + 5 + i * 8, half = 3 - i * 0.3;
            canvas.line(QPointF(light.at.x() - half, y), QPointF(light.at.x() + half, y),
                        reflection, 1);
        }
    }
    for (const PictureLayout::Light &light : lights)
        canvas.light(light.at, coreColour(light.colour), light.flashing);
}

} // namespace

// By night the vessel is so faintly seen that only her lights tell what she is and which
// way she heads.
QImage side_scene::night(const PictureDescription &description)
{
    const PictureLayout layout(description);
    PictureCanvas canvas;
    paintBackdrop(canvas,
                  {nightSkyTop, nightSkyMid, nightSkyLow, nightSea, nightSeaNear, nightHorizon});
    canvas.beginLayer();
    SideVessel(canvas, layout, SideColours::byNight()).draw();
    canvas.endLayer(nightVesselOpacity);
    paintLights(canvas, layout.lights());
    return canvas.finish(sideTable());
}
