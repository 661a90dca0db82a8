#include "WhistlePitch.h"

#include "SoundMaths.h"

#include <algorithm>

namespace whistle_pitch {
namespace {

// From `high` at the shortest length of a class to `low` at its longest, evenly in pitch.
double between(double high, double low, double fraction)
{
    return high * sound_maths::exponential(fraction * sound_maths::logarithm(low / high));
}

} // namespace

Limits limitsFor(double metres)
{
    if (metres >= 200)
        return {70, 200};
    if (metres >= 75)
        return {130, 350};
    return {250, 700};
}

double fundamentalFor(double metres)
{
    if (metres >= 200)
        return between(180, 85, (std::min(metres, 400.0) - 200) / 200);
    if (metres >= 75)
        return between(320, 150, (metres - 75) / 125);
    return between(600, 290, std::max(metres, 0.0) / 75);
}

} // namespace whistle_pitch
