#pragma once

#include "SoundDescription.h"

#include <QList>

#include <cstdint>
#include <vector>

// The instruments of the synthesiser. Each adds its sound into a buffer of samples at
// `rate`, at the time its event gives, without ever writing past the buffer's end.
namespace sound_voices {

// A whistle blast: the fundamental with its harmonics, a soft attack and release whose
// half-loud points are the blast's start and end, a small rise of pitch as the air comes.
void addBlast(std::vector<double> &out, int rate, const SoundDescription::Event &blast);

enum class Metal { Bell, Gong };

// Strokes on a bell or a gong: struck metal, ringing in its partials, each dying away at
// its own rate. A stroke on metal still ringing adds to its ringing.
void addStrokes(std::vector<double> &out, int rate, Metal metal,
                const QList<SoundDescription::Event> &strokes);

// A gun or other explosive signal: a crack, a boom, and its echoes. `seed` makes each
// report a little different from the others.
void addGun(std::vector<double> &out, int rate, double start, std::uint64_t seed);

} // namespace sound_voices
