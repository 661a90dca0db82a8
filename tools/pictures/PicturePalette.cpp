#include "PicturePalette.h"

#include <cmath>

namespace palette {

namespace {

// Appends the colours strictly between a and b, in `steps` even steps.
void ramp(QList<QRgb> &colours, QRgb a, QRgb b, int steps)
{
    for (int i = 1; i <= steps; ++i)
        colours << mix(b, a, double(i) / (steps + 1));
}

} // namespace

const QList<QRgb> &sideTable()
{
    static const QList<QRgb> table = [] {
        QList<QRgb> colours = {white,        red,          green,       yellow,      black,
                               flagBlue,     nightSkyTop,  nightSkyMid, nightSkyLow, nightSea,
                               nightSeaNear, nightHorizon, nightHull,   nightLine,   nightHouse,
                               daySkyTop,    daySkyMid,    daySkyLow,   daySea,      daySeaNear,
                               dayWave,      dayHull,      dayHullLine, dayHouse,    dayHouseLine,
                               dayWindows,   dayMast,      dayFunnel,   daySail,     daySailLine,
                               dayGrey,      daySkirt,     dayBarge,    dayRope};
        // Steps between the ends of the sky and sea gradients, so that they do not
        // fall into a few broad bands.
        ramp(colours, nightSkyTop, nightSkyMid, 5);
        ramp(colours, nightSkyMid, nightSkyLow, 5);
        ramp(colours, nightSea, nightSeaNear, 3);
        ramp(colours, daySkyTop, daySkyMid, 7);
        ramp(colours, daySkyMid, daySkyLow, 7);
        ramp(colours, daySea, daySeaNear, 5);
        // Three steps of each light's glow, so that the glow fades instead of
        // turning into the nearest scene colour.
        for (QRgb core : {white, red, green, yellow}) {
            for (double t : {0.72, 0.45, 0.22})
                colours << mix(core, glowGround, t);
        }
        return colours;
    }();
    return table;
}

const QList<QRgb> &planTable()
{
    static const QList<QRgb> table = [] {
        QList<QRgb> colours = {black,        white,        planSea,       planShallow, planEdge,
                               planZone,     planLaneLine, planArrow,     planOwn,     planOther,
                               planOutline,  planInk,      planNet,       radarScreen, radarRing,
                               radarHeading, radarEcho,    radarEchoFaint};
        // The light sectors over each kind of water, and over each other where two
        // vessels' sectors overlap.
        const QList<QRgb> lights = {red, green, white};
        QList<QRgb> grounds = {planSea, planShallow, planZone};
        for (QRgb light : lights)
            grounds << sectorTint(light, planSea);
        for (QRgb light : lights) {
            for (QRgb ground : std::as_const(grounds))
                colours << sectorTint(light, ground);
            colours << mix(light, planSea, sectorEdgeAlpha);
        }
        // Half steps at the edges of what lies on the sea, so that outlines stay smooth.
        for (QRgb on : {planOwn, planOther, planOutline, planInk, planEdge, black, white})
            colours << mix(on, planSea, 0.5);
        for (QRgb on : {radarRing, radarHeading, radarEcho})
            colours << mix(on, radarScreen, 0.5);
        return colours;
    }();
    return table;
}

QRgb sectorTint(QRgb light, QRgb ground)
{
    return mix(light, ground, sectorAlpha);
}

QRgb mix(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int x, int y) { return int(std::lround(x * t + y * (1 - t))); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

} // namespace palette
