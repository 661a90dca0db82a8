#include "SoundMaths.h"
#include "SoundVoices.h"

#include <algorithm>
#include <cmath>

namespace sound_voices {
namespace {

struct Partial
{
    double ratio; // to the metal's reference frequency
    double amplitude;
    double ringing; // seconds to fall by 60 dB
};

struct Body
{
    double reference; // Hz
    std::vector<Partial> partials;
    double level;
    double clickLevel, clickTime; // the hammer or clapper meeting the metal
    double clickCorner;           // Hz: a soft mallet's click has no high frequencies
    double split;                 // Hz between the two close modes of each partial: the bell's beat
};

// A ship's bell of about 300 mm: the hum below the strike note, the tierce and quint
// above it, the nominal an octave up, bright and quickly gone upper partials.
const Body &bell()
{
    static const Body metal{650,
                            {{0.5, 0.30, 6.0},
                             {1.0, 0.55, 4.5},
                             {1.183, 0.45, 3.5},
                             {1.506, 0.22, 2.8},
                             {2.0, 0.80, 3.0},
                             {2.51, 0.28, 2.0},
                             {2.66, 0.25, 1.8},
                             {3.01, 0.22, 1.5},
                             {4.07, 0.12, 1.0},
                             {5.12, 0.08, 0.7},
                             {6.3, 0.05, 0.5}},
                            0.6,
                            0.25,
                            0.002,
                            8000,
                            0.9};
    return metal;
}

// A gong: much lower than the bell, its partials far from harmonic, long ringing, and a
// soft mallet, so that it cannot be mistaken for the bell (Rule 33(a)).
const Body &gong()
{
    static const Body metal{180,
                            {{1.0, 1.0, 4.5},
                             {1.47, 0.55, 3.8},
                             {2.09, 0.50, 3.0},
                             {2.56, 0.35, 2.6},
                             {2.98, 0.30, 2.2},
                             {3.63, 0.22, 1.8},
                             {4.28, 0.16, 1.5},
                             {5.09, 0.11, 1.2},
                             {6.01, 0.07, 0.9}},
                            0.7,
                            0.08,
                            0.008,
                            700,
                            0.3};
    return metal;
}

// One mode of the metal: a phasor turning at its frequency and shrinking at its decay,
// which each stroke pushes. A struck body is linear, so strokes add.
struct Mode
{
    double turnRe, turnIm; // the phasor's step: decay times e^(i omega)
    double amplitude;
    double re = 0, im = 0;
};

std::vector<Mode> modesOf(const Body &metal, int rate)
{
    std::vector<Mode> modes;
    for (const Partial &p : metal.partials) {
        for (const double offset : {-metal.split / 2, metal.split / 2}) {
            const double turns = (metal.reference * p.ratio + offset) / rate;
            const double decay = sound_maths::decayPerSample(p.ringing, rate);
            modes.push_back({decay * sound_maths::cosineOfTurns(turns),
                             decay * sound_maths::sineOfTurns(turns), p.amplitude / 2});
        }
    }
    return modes;
}

} // namespace

void addStrokes(std::vector<double> &out, int rate, Metal which,
                const QList<SoundDescription::Event> &strokes)
{
    if (strokes.isEmpty())
        return;
    const Body &metal = which == Metal::Bell ? bell() : gong();
    std::vector<Mode> modes = modesOf(metal, rate);
    const auto clickSamples = long(metal.clickTime * rate) + 1;
    sound_maths::Noise click(which == Metal::Bell ? 4099 : 6151);
    const double clickSmoothing =
        1 - sound_maths::exponential(-2 * sound_maths::pi * metal.clickCorner / rate);
    qsizetype next = 0;
    long clickLeft = 0;
    double clickForce = 0, clickNoise = 0;
    for (auto i = std::max<long>(0, long(strokes.first().start * rate)); i < long(out.size());
         ++i) {
        while (next < strokes.size() && long(strokes[next].start * rate) <= i) {
            for (Mode &mode : modes)
                mode.re += mode.amplitude * strokes[next].strength;
            clickLeft = clickSamples;
            clickForce = strokes[next].strength;
            ++next;
        }
        double sample = 0;
        for (Mode &mode : modes) {
            const double re = mode.re * mode.turnRe - mode.im * mode.turnIm;
            mode.im = mode.re * mode.turnIm + mode.im * mode.turnRe;
            mode.re = re;
            sample += mode.im;
        }
        if (clickLeft > 0) {
            clickNoise += clickSmoothing * (click.next() - clickNoise);
            sample += metal.clickLevel * clickForce * clickNoise * double(clickLeft) /
                      double(clickSamples);
            --clickLeft;
        }
        out[std::size_t(i)] += metal.level * sample;
    }
}

} // namespace sound_voices
