#include "SoundMaths.h"
#include "SoundVoices.h"

#include <algorithm>
#include <cmath>

namespace sound_voices {
namespace {

constexpr double attack = 0.06;  // seconds, centred on the blast's start
constexpr double release = 0.10; // seconds, centred on its end
constexpr double level = 0.5;
constexpr double highestHarmonic = 5000; // Hz: below half the rate, with room
constexpr double brightness = 1500;      // Hz above which the harmonics fall away fast
constexpr int mostHarmonics = 24;
constexpr double scoop = 0.04;     // the pitch starts 4 % low...
constexpr double scoopTime = 0.05; // ...and reaches the fundamental in about this time
constexpr double breath = 0.012;   // the air in the horn, against the fundamental

// 0 to 1 over `width` seconds centred on 0: a raised cosine.
double rise(double t, double width)
{
    if (t <= -width / 2)
        return 0;
    if (t >= width / 2)
        return 1;
    return 0.5 - 0.5 * sound_maths::cosineOfTurns((t + width / 2) / width / 2);
}

} // namespace

void addBlast(std::vector<double> &out, int rate, const SoundDescription::Event &blast)
{
    const double f0 = blast.fundamental;
    const int harmonics = std::clamp(int(highestHarmonic / f0), 1, mostHarmonics);
    double weights[mostHarmonics];
    double total = 0;
    for (int n = 1; n <= harmonics; ++n) {
        const double above = double(n) * f0 / brightness;
        weights[n - 1] = 1.0 / double(n) / (1.0 + above * above);
        total += weights[n - 1];
    }
    const auto first = std::max<long>(0, long(std::floor((blast.start - attack / 2) * rate)));
    const auto last = std::min<long>(
        long(out.size()), long(std::ceil((blast.start + blast.duration + release / 2) * rate)) + 1);
    sound_maths::Noise air(std::uint64_t(first) * 7919 + 17);
    const double scoopDecay = sound_maths::exponential(-1.0 / (scoopTime * rate));
    const double airSmoothing = 0.35; // the breath noise, softened above about 1.5 kHz
    double lowScoop = scoop, phase = 0, airLevel = 0;
    for (long i = first; i < last; ++i) {
        const double t = double(i) / rate;
        const double envelope =
            rise(t - blast.start, attack) * (1 - rise(t - blast.start - blast.duration, release));
        double sample = 0;
        for (int n = 1; n <= harmonics; ++n)
            sample += weights[n - 1] * sound_maths::sineOfTurns(double(n) * phase);
        airLevel += airSmoothing * (air.next() - airLevel);
        sample = sample / total + breath * airLevel;
        out[std::size_t(i)] += level * envelope * sample;
        phase += f0 * (1 - lowScoop) / rate;
        phase -= std::floor(phase);
        lowScoop *= scoopDecay;
    }
}

} // namespace sound_voices
