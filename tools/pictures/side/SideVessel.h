#pragma once

#include "../PictureDescription.h"

#include <QRgb>

class PictureCanvas;
class PictureLayout;
class VesselGeometry;

// The colours a side view paints a vessel in: dark and faint by night, full by day.
struct SideColours
{
    QRgb hull, hullLine, house, houseLine, windows, funnel, sail, sailLine, gear, body, skirt,
        rower, barge, rope;
    double gearWidth;
    bool night;

    static SideColours byNight();
    static SideColours byDay();
};

// Draws a vessel seen from one side: hull, superstructure, funnel, sails, masts and
// yards, the gear she trails (SideVessel.cpp), what she tows or pushes (SideTow.cpp),
// and the craft that are not ships: seaplane, air-cushion vessel, rowing boat
// (SideCraft.cpp). Seen from one of the four aspects she is drawn flat; from a bearing
// between them, as solids foreshortened (SideVesselAtBearing.cpp and the ...AtBearing
// functions of the other two).
class SideVessel
{
public:
    SideVessel(PictureCanvas &canvas, const PictureLayout &layout, const SideColours &colours);

    void draw();

private:
    void drawHull();
    void drawHouse();
    void drawFunnel();
    void drawSails();
    void drawGear();
    void drawSeaplane();
    void drawAirCushion();
    void drawRowing();
    void drawRower();
    void drawSpars();
    void drawTowline();
    void drawBarge();

    void drawHullAtBearing(double freeboard, double rise, QRgb fill);
    void drawHouseAtBearing();
    void drawFunnelAtBearing();
    void drawSailsAtBearing();
    void drawGearAtBearing();
    void drawSeaplaneAtBearing();
    void drawAirCushionAtBearing();
    void drawRowingAtBearing();
    void drawTowlineAtBearing();
    void drawBargeAtBearing();
    bool bargeInFront() const;

    QPointF at(double x, double y, double z) const;

    PictureCanvas &m_canvas;
    const PictureLayout &m_layout;
    const VesselGeometry &m_g;
    const SideColours m_c;
    const PictureDescription::Vessel m_vessel;
};
