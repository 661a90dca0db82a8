#pragma once

#include "PlanDescription.h"

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QSizeF>

class PictureCanvas;

// One vessel seen from above: her hull with a pointed bow and a short heading line, what
// shows her kind (sail, gear, tow, cable) and, beside her, the day signals of her kind.
// The own vessel is yellow, the others light grey; an earlier or later position is drawn
// as an outline only.
class PlanSymbol
{
public:
    PlanSymbol(PictureCanvas &canvas, const PlanDescription::Vessel &vessel, double scale);

    void draw();
    // Where the centre of her label goes: beside her, opposite her day signals.
    QPointF labelAt() const;

    // The day signals of a kind, from the top down.
    enum class Signal { Ball, Diamond, Cylinder, ConeUp, ConeDown };
    static QList<Signal> signalsOf(PlanDescription::Kind kind);

private:
    void drawHull();
    void drawSail();
    void drawGear();
    void drawTow();
    void drawCable();
    void drawSignals();
    void drawSignal(Signal signal, QPointF centre);
    QPointF beside(double side, QSizeF box) const;
    double signalSide() const;
    QSizeF signalColumn() const;
    QPointF at(double ahead, double abeam) const;
    void shape(const QList<QPointF> &points, QRgb fill);

    PictureCanvas &m_canvas;
    const PlanDescription::Vessel &m_v;
    const double m_scale;
    const double m_half; // half her length, in pixels
    const double m_beam; // half her breadth
    const QRgb m_fill;
};
