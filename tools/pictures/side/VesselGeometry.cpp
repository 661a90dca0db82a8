#include "VesselGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

using PD = PictureDescription;

namespace {

// Sine and cosine of a bearing in degrees, exact at the four aspects so that a picture
// seen from one of them does not depend on rounding.
std::pair<double, double> sineAndCosine(int bearing)
{
    switch (bearing) {
    case 0:
        return {0, 1};
    case 90:
        return {1, 0};
    case 180:
        return {0, -1};
    case 270:
        return {-1, 0};
    default: {
        const double radians = bearing * std::numbers::pi / 180;
        return {std::sin(radians), std::cos(radians)};
    }
    }
}

constexpr double seaDepth = 0.35; // picture rows per pixel towards the viewer, on the sea
constexpr double margin = 6;      // kept free at either side of the picture

} // namespace

VesselGeometry::VesselGeometry(const PictureDescription &description)
    : m_bearing(description.bearing)
{
    std::tie(m_sin, m_cos) = sineAndCosine(m_bearing);
    setLength(description.length);
    setRig(description.vessel, description.length);
    keepAnnexSpacing(description);
    if (oblique()) {
        setTowAtBearing(description.tow);
        fitAtBearing();
    } else {
        setTow(description.tow);
    }
}

QPointF VesselGeometry::at(double x, double y, double z) const
{
    // Seen from ahead her starboard side is on the viewer's left; seen from her
    // starboard side her bow is on the viewer's right.
    return {m_centre + (x * halfLength * m_sin - y * halfBeam * m_cos), waterline - z};
}

QPointF VesselGeometry::onSea(double x, double y) const
{
    const double towardsViewer = x * halfLength * m_cos + y * halfBeam * m_sin;
    const double row = std::max(waterline + seaDepth * towardsViewer, horizon + margin);
    return {at(x, y, 0).x(), row};
}

bool VesselGeometry::sideOn() const
{
    return seenFrom(PD::Aspect::Starboard) || seenFrom(PD::Aspect::Port);
}

double VesselGeometry::facing() const
{
    return seenFrom(PD::Aspect::Starboard) || seenFrom(PD::Aspect::Astern) ? 1 : -1;
}

// A pushed barge lies ahead of her bow, as broad as she is and a little broader; a vessel
// alongside lies on her side away from the viewer (on her port side seen end-on), longer
// than she is. Both are drawn with her shortened and moved aside so that the pair fits.
void VesselGeometry::setTow(PD::Tow tow)
{
    const double middle = width / 2.0;
    // A barge lies low; a vessel alongside stands higher than the tug, seen over her.
    bargeFreeboard = freeboard * (tow == PD::Tow::Alongside ? 2 : 0.8);
    if (tow == PD::Tow::Ahead) {
        bargeYFrom = -1.35, bargeYTo = 1.35;
        if (sideOn()) {
            halfLength *= 0.55;
            bargeFrom = 1.0, bargeTo = 3.1;
            m_centre = middle - facing() * 1.05 * halfLength; // the pair's middle
        } else {
            bargeFrom = 1.0, bargeTo = 1.0;
        }
    } else if (tow == PD::Tow::Alongside) {
        if (sideOn()) {
            halfLength *= 0.6;
            bargeFrom = -1.4, bargeTo = 2.1, bargeYFrom = -1, bargeYTo = 1;
            m_centre = middle - facing() * 0.35 * halfLength;
        } else {
            bargeFrom = -1.1, bargeTo = 2.2, bargeYFrom = -3.55, bargeYTo = -1.05;
            // y runs to the viewer's right when facing() is +1.
            m_centre = middle + facing() * 1.275 * halfBeam;
        }
    }
}

// Where Annex I puts her masthead lights and sidelights along her. Two masthead lights
// stand at least half her length apart, the forward one within a quarter of her length
// from the stem (§3(a)). A power-driven vessel of 20 m or more (medium and large) carries
// her sidelights not forward of her forward masthead light (§3(b)): where her bridge
// stands forward of that light (a tug, an air-cushion vessel, a trawler whose masthead
// light stands on her after mast), just abaft it.
void VesselGeometry::keepAnnexSpacing(const PD &d)
{
    const bool forwardMasthead =
        d.has(PD::Light::Masthead) || d.has(PD::Light::Masthead2) || d.has(PD::Light::Masthead3);
    if (forwardMasthead && d.has(PD::Light::MastheadAft)) {
        foreMastX = std::max(foreMastX, 0.5);
        aftMastX = std::min(aftMastX, foreMastX - 1.0);
    }
    // A vessel fishing shows her masthead light abaft her all-round pair, on her after mast
    // (Rule 26(b)(ii)); so does the layout for a pilot vessel given one.
    const bool topPair =
        d.has(PD::Light::Trawling) || d.has(PD::Light::Fishing) || d.has(PD::Light::Pilot);
    const bool mastheadAft = topPair && d.has(PD::Light::Masthead) &&
                             !d.has(PD::Light::Masthead2) && !d.has(PD::Light::Masthead3) &&
                             !d.has(PD::Light::MastheadAft);
    const bool powerDriven = d.vessel != PD::Vessel::Sail || forwardMasthead;
    if (hasMast && powerDriven && d.length != PD::Length::Small)
        sidelightX = std::min(sidelightX, (mastheadAft ? aftMastX : foreMastX) - 0.05);
}

// From a bearing between the four aspects the barge lies where it lies seen abeam, and
// the vessel alongside where it lies seen end-on: both are drawn as solids.
void VesselGeometry::setTowAtBearing(PD::Tow tow)
{
    bargeFreeboard = freeboard * (tow == PD::Tow::Alongside ? 2 : 0.8);
    if (tow == PD::Tow::Ahead) {
        halfLength *= 0.55;
        bargeFrom = 1.0, bargeTo = 3.1, bargeYFrom = -1.35, bargeYTo = 1.35;
    } else if (tow == PD::Tow::Alongside) {
        halfLength *= 0.6;
        bargeFrom = -1.4, bargeTo = 2.1, bargeYFrom = -3.55, bargeYTo = -1.05;
    }
}

// Her hull and what she has alongside or ahead, foreshortened, in the middle of the
// picture; drawn smaller where the pair would not fit.
void VesselGeometry::fitAtBearing()
{
    QList<QPointF> corners = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    if (bargeTo > bargeFrom)
        corners << QPointF(bargeFrom, bargeYFrom) << QPointF(bargeFrom, bargeYTo)
                << QPointF(bargeTo, bargeYFrom) << QPointF(bargeTo, bargeYTo);
    double low = std::numeric_limits<double>::max(), high = -low;
    for (const QPointF &corner : std::as_const(corners)) {
        const double right = corner.x() * rightPerX() + corner.y() * rightPerY();
        low = std::min(low, right), high = std::max(high, right);
    }
    const double room = width - 2 * margin;
    if (high - low > room) {
        const double k = room / (high - low);
        halfLength *= k, halfBeam *= k, low *= k, high *= k;
    }
    m_centre = width / 2.0 - (low + high) / 2;
}

void VesselGeometry::setLength(PD::Length length)
{
    switch (length) {
    case PD::Length::Small:
        halfLength = 36, halfBeam = 15, scale = 0.6;
        break;
    case PD::Length::Medium:
        halfLength = 60, halfBeam = 25, scale = 1.0;
        break;
    case PD::Length::Large:
        halfLength = 78, halfBeam = 32, scale = 1.25;
        break;
    }
}

// Proportions per kind of vessel, drawn at medium size and scaled.
void VesselGeometry::setRig(PD::Vessel vessel, PD::Length length)
{
    const bool large = length == PD::Length::Large;
    const bool small = length == PD::Length::Small;
    double deck = 14, rise = 5, houseHeight = 22, top = 84;
    switch (vessel) {
    case PD::Vessel::Power:
    case PD::Vessel::Dredger:
    case PD::Vessel::Pilot:
        bridgeAft = large ? -0.8 : -0.35;
        bridgeFore = large ? -0.48 : 0.05;
        foreMastX = large ? 0.45 : (small ? -0.05 : 0.25);
        hasAftMast = large;
        aftMastX = large ? -0.62 : -0.55;
        break;
    case PD::Vessel::Tug:
        bridgeAft = -0.05, bridgeFore = 0.4, houseHeight = 26, deck = 12, rise = 7;
        foreMastX = 0.2, aftMastX = -0.35, hasAftMast = large, top = 80;
        break;
    case PD::Vessel::Fishing:
        bridgeAft = 0.1, bridgeFore = 0.45, houseHeight = 20, deck = 12, rise = 7;
        foreMastX = 0.55, aftMastX = -0.35, hasAftMast = true, top = 78;
        break;
    case PD::Vessel::Sail:
        bridgeAft = -0.45, bridgeFore = -0.05, houseHeight = 7, deck = 10, rise = 4;
        foreMastX = 0.12, top = 150;
        break;
    case PD::Vessel::AirCushion:
        bridgeAft = -0.7, bridgeFore = 0.6, houseHeight = 16, deck = 10, rise = 2;
        foreMastX = 0.2, top = 56, aftMastX = -0.45, hasAftMast = large;
        break;
    case PD::Vessel::Seaplane:
        bridgeAft = -0.6, bridgeFore = 0.7, houseHeight = 14, deck = 8, rise = 0;
        foreMastX = 0.0, top = 34, hasMast = false;
        break;
    case PD::Vessel::Rowing:
        bridgeAft = 0, bridgeFore = 0, houseHeight = 0, deck = 6, rise = 3;
        top = 20, hasMast = false;
        break;
    }
    freeboard = deck * scale;
    bowRise = rise * scale;
    house = houseHeight * scale;
    foreTop = top * scale;
    aftTop = foreTop + 30 * scale;
    const bool bowLanterns = small || vessel == PD::Vessel::Sail || vessel == PD::Vessel::Rowing;
    sidelightX = bowLanterns ? 0.75 : bridgeFore;
    sidelightY = bowLanterns ? 0.5 : 1.05;
    sidelightZ = bowLanterns ? freeboard + bowRise : freeboard + house * 0.75;
}
