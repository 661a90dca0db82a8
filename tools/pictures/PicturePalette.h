#pragma once

#include <QList>
#include <QRgb>

// The colours of every picture the renderer draws. Each picture is reduced to a fixed
// table, one for side views and one for views from above, so that it is stored as a small 8-bit BMP
// and the exact colours of lights, shapes and symbols can be read back from the stored bitmap.
namespace palette {

// The light colours, exactly as they appear at the centre of each light.
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb red = 0xFFFF2020;
inline constexpr QRgb green = 0xFF20FF40;
inline constexpr QRgb yellow = 0xFFFFD400;
// The colour of the day shapes, and the blue of code flag A.
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb flagBlue = 0xFF1A40A8;

// Side view by night: dark sky and sea, the vessel only faintly seen.
inline constexpr QRgb nightSkyTop = 0xFF040814, nightSkyMid = 0xFF081026, nightSkyLow = 0xFF0E1A36;
inline constexpr QRgb nightSea = 0xFF03070F, nightSeaNear = 0xFF060C18, nightHorizon = 0xFF1A2644;
inline constexpr QRgb nightHull = 0xFF101824, nightLine = 0xFF2A3850, nightHouse = 0xFF161F2E;
// The vessel by night, painted in nightHull alone, is laid over the sky and sea at this
// opacity: no part of her stands out from them by more than a few levels of 255, so
// that her hull and rig tell nothing that her lights do not. (nightLine and nightHouse
// stay in the table, which every stored side view carries.)
inline constexpr double nightVesselOpacity = 0.06;
// What a light's glow fades into.
inline constexpr QRgb glowGround = 0xFF0C1630;

// Side view by day.
inline constexpr QRgb daySkyTop = 0xFF7AAEDC, daySkyMid = 0xFF9CC4E8, daySkyLow = 0xFFC4DEF2;
inline constexpr QRgb daySea = 0xFF27527A, daySeaNear = 0xFF34638E, dayWave = 0xFF4E80AA;
inline constexpr QRgb dayHull = 0xFF343C46, dayHullLine = 0xFF1E242A, dayHouse = 0xFFE6E6DE;
inline constexpr QRgb dayHouseLine = 0xFFB4B8BC, dayWindows = 0xFF3A4652, dayMast = 0xFF4E5660;
inline constexpr QRgb dayFunnel = 0xFFC8782C, daySail = 0xFFF4F0E4, daySailLine = 0xFFA8A496;
inline constexpr QRgb dayGrey = 0xFF808890, daySkirt = 0xFF5A5046, dayBarge = 0xFF6A4A36;
inline constexpr QRgb dayRope = 0xFFC8BC96; // a towline: pale against the sea

// View from above: a chart-like sea, the own vessel yellow, the others light grey.
inline constexpr QRgb planSea = 0xFF6E9CC6, planShallow = 0xFFA8D0BC, planEdge = 0xFF1E3C58;
inline constexpr QRgb planZone = 0xFFB08CC4, planLaneLine = 0xFFC45CB8, planArrow = 0xFF7A2078;
inline constexpr QRgb planOwn = 0xFFF5C400, planOther = 0xFFD4D8DC, planOutline = 0xFF141C26;
inline constexpr QRgb planInk = 0xFF0E2238; // heading lines, tracks, warps, wind arrow
inline constexpr QRgb planNet = 0xFF8A9096;
// A light sector is its light's colour laid thinly over the water.
inline constexpr double sectorAlpha = 0.22;
inline constexpr double sectorEdgeAlpha = 0.7; // its edges

// The radar picture.
inline constexpr QRgb radarScreen = 0xFF061410, radarRing = 0xFF2A7048, radarHeading = 0xFF9AD8A8;
inline constexpr QRgb radarEcho = 0xFFD0FF90, radarEchoFaint = 0xFF5E9A50;

// The colour `t` of the way from b to a.
QRgb mix(QRgb a, QRgb b, double t);

// A light sector of `light` over `ground`, as the table holds it.
QRgb sectorTint(QRgb light, QRgb ground);

// Every colour a side view may hold, and every colour a view from above may hold.
const QList<QRgb> &sideTable();
const QList<QRgb> &planTable();

} // namespace palette
