/*
 * Fills the picture with two vertical gradients that meet at the horizon, sky above and sea below,
 * as the ground for everything painted later.
 */
#include "../PictureCanvas.h"
#include "SideScene.h"
#include "VesselGeometry.h"

#include <QLinearGradient>

void side_scene::paintBackdrop(PictureCanvas &canvas, const Backdrop &backdrop)
{
    QPainter &p = canvas.painter();
    const double w = VesselGeometry::width, h = VesselGeometry::height;
    const double horizon = VesselGeometry::horizon;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(backdrop.skyTop));
    sky.setColorAt(0.55, QColor(backdrop.skyMid));
    sky.setColorAt(1, QColor(backdrop.skyLow));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    QLinearGradient sea(0, horizon, 0, h);
    sea.setColorAt(0, QColor(backdrop.sea));
    sea.setColorAt(1, QColor(backdrop.seaNear));
    p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
    // Drawn after the sea, which would cover it; the half-unit offset makes the stroke span
    // horizon to horizon + 1.
    canvas.line(QPointF(0, horizon + 0.5), QPointF(w, horizon + 0.5), backdrop.horizon, 1);
}
