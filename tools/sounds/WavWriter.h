#pragma once

#include <QByteArray>

#include <vector>

// A plain PCM WAV file image: RIFF, a "fmt " chunk, a "data" chunk, little-endian.
namespace wav_writer {

// Mono, 16 bits a sample; samples from -1 to 1, beyond that clipped.
QByteArray pcm16(const std::vector<double> &samples, int rate);

} // namespace wav_writer
