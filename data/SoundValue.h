#pragma once

#include <QByteArray>

// The sound stored in a question's "Sunet": a plain PCM WAV file image (RIFF, a "fmt "
// chunk, a "data" chunk), or nothing.
namespace sound_value {

struct Pcm
{
    int rate = 0;     // samples per second
    int channels = 0; // 1 or 2
    int bits = 0;     // 8 (unsigned) or 16 (signed, little-endian) per sample
    QByteArray samples;

    bool isEmpty() const { return samples.isEmpty(); }
    double seconds() const;
};

// The samples of a WAV file image and their format. An empty value gives an empty Pcm.
// Anything else that is not a whole PCM WAV of 1 or 2 channels, 8 or 16 bits, 8 to 48 kHz
// throws DataError saying what is wrong.
Pcm decode(const QByteArray &value);

} // namespace sound_value
