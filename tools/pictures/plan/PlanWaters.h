#pragma once

#include "PlanDescription.h"

class PictureCanvas;

// The water of a view from above: open sea, a narrow channel with shallows outside its
// edges, or a traffic separation scheme with its lanes, separation zone and arrows.
namespace plan_waters {

void paint(PictureCanvas &canvas, const PlanDescription &description);

// The two lanes of a traffic separation scheme, a mile wide each either side of a
// separation zone half a mile wide, all in miles across the scheme's axis.
inline constexpr double zoneHalfWidth = 0.25;
inline constexpr double laneWidth = 1.0;
// A narrow channel's width in miles.
inline constexpr double channelWidth = 1.0;

} // namespace plan_waters
