/*
 * Mixes the events of a description into one buffer and finishes the mix for storing. Blasts and
 * guns are added as they are met; strokes are gathered by metal and added afterwards. Offset
 * removal, fade and scaling then run over the whole mix, and wav() packs the result.
 */
#include "SoundSynthesiser.h"

#include "SoundMaths.h"
#include "SoundVoices.h"
#include "WavWriter.h"

#include <algorithm>
#include <cmath>

namespace sound_synthesiser {
namespace {

constexpr double peak = 0.89;       // -1 dBFS
constexpr double fadeOut = 0.25;    // seconds at the very end
constexpr double offsetCorner = 25; // Hz: below it nothing is heard, only an offset

// Removes what lies below `offsetCorner`: the slow drift a low boom leaves.
void removeOffset(std::vector<double> &samples)
{
    const double k = sound_maths::exponential(-2 * sound_maths::pi * offsetCorner / rate);
    double previousIn = 0, previousOut = 0;
    for (double &s : samples) {
        // A steady input cancels out in the difference, so what is left of it shrinks by k, about
        // 0.990, at each sample.
        const double out = k * (previousOut + s - previousIn);
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void fadeEnd(std::vector<double> &samples)
{
    const auto length = std::min(samples.size(), std::size_t(fadeOut * rate));
    // Counts back from the last sample: the gain is 0 at i = 0, one half midway and close to 1
    // where the fade begins.
    for (std::size_t i = 0; i < length; ++i) {
        const double left = double(i) / double(length); // 1 at the end, 0 where it starts
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * sound_maths::cosineOfTurns(left / 2);
    }
}

void normalise(std::vector<double> &samples)
{
    double loudest = 0;
    for (const double s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Silence stays as it is; scaling it would divide by zero.
    if (loudest <= 0)
        return;
    for (double &s : samples)
        s *= peak / loudest;
}

} // namespace

std::vector<double> render(const SoundDescription &sound)
{
    std::vector<double> samples(std::size_t(std::ceil(sound.length * rate)));
    // Strokes on one metal share its ringing, so each metal gets all its strokes in a single call.
    QList<SoundDescription::Event> bell, gong;
    std::uint64_t guns = 0;
    for (const SoundDescription::Event &event : sound.events) {
        switch (event.kind) {
        case SoundDescription::Kind::Blast:
            sound_voices::addBlast(samples, rate, event);
            break;
        case SoundDescription::Kind::BellStroke:
            bell.append(event);
            break;
        case SoundDescription::Kind::GongStroke:
            gong.append(event);
            break;
        case SoundDescription::Kind::Gun:
            sound_voices::addGun(samples, rate, event.start, 1000003 * ++guns);
            break;
        }
    }
    sound_voices::addStrokes(samples, rate, sound_voices::Metal::Bell, bell);
    sound_voices::addStrokes(samples, rate, sound_voices::Metal::Gong, gong);
    // Scaling comes last, because the filter and the fade can both change the peak.
    removeOffset(samples);
    fadeEnd(samples);
    normalise(samples);
    return samples;
}

QByteArray wav(const SoundDescription &sound)
{
    return wav_writer::pcm16(render(sound), rate);
}

} // namespace sound_synthesiser
