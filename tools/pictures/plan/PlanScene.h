#pragma once

#include "../PictureCanvas.h"
#include "PlanDescription.h"

#include <QImage>

// The view from above: the water, the vessels' faint light sectors and tracks, the
// vessels with their day signals, their labels and the wind arrow; or, in restricted
// visibility, a radar picture of the same situation.
class PlanScene
{
public:
    explicit PlanScene(const PlanDescription &description);

    QImage render();

private:
    void paintSectors(const PlanDescription::Vessel &vessel);
    void paintTrack(const PlanDescription::Vessel &vessel);
    void paintVessels();
    void paintWind();
    void paintRadar();
    QPointF radarLabelAt(const PlanDescription::Vessel &vessel) const;
    void paintLabel(QChar label, QPointF centre, bool onRadar);

    const PlanDescription &m_d;
    PictureCanvas m_canvas;
};
