#pragma once

#include "../PictureDescription.h"

#include <QPointF>
#include <QSize>

// Where things stand on a pictured vessel, and where they appear in the picture.
// A point of the vessel is given in ship coordinates: x along her length (bow +1,
// stern -1), y across her (starboard +1, port -1), z in pixels above the waterline.
// The viewer looks at her level from his bearing from her bow, and sees her without
// perspective: seen from ahead her starboard side is on the viewer's left, seen from her
// starboard side her bow is on the viewer's right, and between the two her length and
// breadth are foreshortened. A vessel with a barge pushed ahead or a vessel alongside is
// drawn shorter and off the middle, so that both fit the picture; the barge has its own
// place (bargeFrom...).
class VesselGeometry
{
public:
    static constexpr int width = 174;
    static constexpr int height = 464;
    static constexpr double horizon = 262;
    static constexpr double waterline = 372;

    explicit VesselGeometry(const PictureDescription &description);

    // The picture point of a ship point.
    QPointF at(double x, double y, double z) const;
    // The picture point of a point on the sea at ship coordinates x, y, away from her hull:
    // lower in the picture the nearer it lies to the viewer, so that a towline or a warp
    // reads as lying on the water.
    QPointF onSea(double x, double y) const;

    int bearing() const { return m_bearing; }
    bool seenFrom(PictureDescription::Aspect aspect) const { return m_bearing == int(aspect); }
    // Seen from one of the four aspects, she is drawn flat, as a profile or end-on; from
    // any other bearing, as a solid.
    bool oblique() const { return m_bearing % 90 != 0; }
    bool sideOn() const;
    // From one of the four aspects: +1 when her bow points to the viewer's right (seen from
    // starboard), -1 to the left (from port); seen end-on, +1 when her starboard side is on
    // the viewer's right.
    double facing() const;
    // How far to the viewer's right a step of one towards her bow (x) or her starboard
    // side (y) moves in the picture, in pixels.
    double rightPerX() const { return halfLength * m_sin; }
    double rightPerY() const { return -halfBeam * m_cos; }
    // The cosine of the bearing: 1 seen right ahead, 0 abeam, -1 right astern.
    double cosine() const { return m_cos; }
    bool bowTowardsViewer() const { return m_cos > 0; }
    bool starboardTowardsViewer() const { return m_sin > 0; }

    // Sizes in pixels; heights are above the waterline.
    double halfLength = 60;
    double halfBeam = 25;
    double scale = 1;      // of heights, by length
    double freeboard = 14; // deck amidships
    double bowRise = 5;    // the sheer forward
    double house = 22;     // superstructure (bridge, wheelhouse, cabin) above the deck
    double bridgeAft = -0.35, bridgeFore = 0.05; // x of the superstructure's ends

    double foreMastX = 0.25;
    double foreTop = 84; // height of the (forward) masthead light
    bool hasAftMast = false;
    double aftMastX = -0.55;
    double aftTop = 114; // lowest height of the after masthead light
    bool hasMast = true;

    // The sidelights: at the bridge wings, or as lanterns near the bow.
    double sidelightX = 0.05;
    double sidelightY = 1.05;
    double sidelightZ = 30;

    // The barge pushed ahead or the vessel alongside, in ship coordinates: from x
    // bargeFrom to bargeTo, across her from y bargeYFrom to bargeYTo.
    double bargeFrom = 0, bargeTo = 0, bargeYFrom = 0, bargeYTo = 0;
    double bargeFreeboard = 0;

private:
    void setLength(PictureDescription::Length length);
    void setRig(PictureDescription::Vessel vessel, PictureDescription::Length length);
    void keepAnnexSpacing(const PictureDescription &description);
    void setTow(PictureDescription::Tow tow);
    void setTowAtBearing(PictureDescription::Tow tow);
    void fitAtBearing();

    double m_centre = width / 2.0; // where her midships stands across the picture
    int m_bearing = 0;
    double m_sin = 0, m_cos = 1; // of the bearing; exact at the four aspects
};
