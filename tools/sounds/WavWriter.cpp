/*
 * Builds a whole WAV image in memory, a 44-byte header and then the samples, each number passing
 * through one little-endian writer.
 */
#include "WavWriter.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wav_writer {
namespace {

// The field's width is that of T, so callers name T explicitly; a deduced type could shift every
// later field.
template <typename T> void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

} // namespace

QByteArray pcm16(const std::vector<double> &samples, int rate)
{
    constexpr std::uint16_t channels = 1, bits = 16, blockAlign = channels * bits / 8;
    const auto dataBytes = std::uint32_t(samples.size() * blockAlign);
    QByteArray out;
    out.reserve(44 + qsizetype(dataBytes));
    out.append("RIFF", 4);
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    put<std::uint32_t>(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1); // PCM
    put<std::uint16_t>(out, channels);
    put<std::uint32_t>(out, std::uint32_t(rate));
    put<std::uint32_t>(out, std::uint32_t(rate) * blockAlign);
    put<std::uint16_t>(out, blockAlign);
    put<std::uint16_t>(out, bits);
    out.append("data", 4);
    put<std::uint32_t>(out, dataBytes);
    for (const double s : samples) {
        // Rounds to nearest, halves upward: 0.5 gives 16384, -1 gives -32767, so -32768 never
        // occurs.
        const double scaled = std::floor(std::clamp(s, -1.0, 1.0) * 32767.0 + 0.5);
        put<std::int16_t>(out, std::int16_t(scaled));
    }
    return out;
}

} // namespace wav_writer
