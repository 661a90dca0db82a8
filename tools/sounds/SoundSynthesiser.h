#pragma once

#include "SoundDescription.h"

#include <QByteArray>

#include <vector>

// Renders a sound description: every event by its instrument, mixed, freed of any
// offset, faded out at its very end and brought to one loudness. Plain double
// arithmetic with the library's own functions: a description gives the same samples on
// every build.
namespace sound_synthesiser {

// Samples per second. 16 kHz carries a whistle's harmonics and a bell's upper partials
// and keeps a bank's sounds to a few megabytes.
inline constexpr int rate = 16000;

// The mixed samples, from -1 to 1.
std::vector<double> render(const SoundDescription &sound);

// The sound as a PCM WAV file image (16-bit, mono, `rate`), as a bank stores it.
QByteArray wav(const SoundDescription &sound);

} // namespace sound_synthesiser
