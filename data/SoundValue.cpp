/*
 * Takes a WAV file image apart into its samples and their format by walking its chunks from the
 * start until the data chunk. The format chunk has to come first, because the sample size it gives
 * is needed to check the length of the data. A failed check ends in a DataError that carries its
 * reason.
 */
#include "SoundValue.h"

#include "DataError.h"

#include <QtEndian>

namespace sound_value {
namespace {

[[noreturn]] void invalid(const QString &why)
{
    throw DataError(QStringLiteral("The sound is not a PCM WAV file: %1").arg(why));
}

// Does no range check: the caller makes sure that four bytes exist from `at` on.
quint32 word32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 word16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

void readFormat(const QByteArray &value, qsizetype at, quint32 size, Pcm &pcm)
{
    // The fields read below end at byte 16 of the chunk; a longer chunk is accepted and its rest
    // ignored.
    if (size < 16)
        invalid(QStringLiteral("its format chunk is too short"));
    if (word16(value, at) != 1)
        invalid(QStringLiteral("its samples are compressed (format %1)").arg(word16(value, at)));
    pcm.channels = word16(value, at + 2);
    // A rate too large for int turns negative here and is refused by the lower limit below.
    pcm.rate = int(word32(value, at + 4));
    pcm.bits = word16(value, at + 14);
    const int blockAlign = word16(value, at + 12);
    if (pcm.channels < 1 || pcm.channels > 2 || (pcm.bits != 8 && pcm.bits != 16) ||
        pcm.rate < 8000 || pcm.rate > 48000 || blockAlign != pcm.channels * pcm.bits / 8)
        invalid(QStringLiteral("%1 channel(s), %2 bits, %3 Hz")
                    .arg(pcm.channels)
                    .arg(pcm.bits)
                    .arg(pcm.rate));
}

} // namespace

double Pcm::seconds() const
{
    // An empty Pcm has a frame of 0 bytes, which must not be divided by. With 2 channels of 16
    // bits a frame is 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
    const int frame = channels * bits / 8;
    return frame > 0 && rate > 0 ? double(samples.size() / frame) / rate : 0;
}

Pcm decode(const QByteArray &value)
{
    if (value.isEmpty())
        return {};
    if (value.size() < 12 || !value.startsWith("RIFF") || value.mid(8, 4) != "WAVE")
        invalid(QStringLiteral("it does not begin with RIFF ... WAVE"));
    Pcm pcm;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= value.size();) {
        const QByteArray id = value.mid(at, 4);
        const quint32 size = word32(value, at + 4);
        const qsizetype body = at + 8;
        // Compared as 64-bit numbers, so that a huge size cannot wrap round; the reads below rely
        // on the chunk lying wholly inside the value.
        if (quint64(size) > quint64(value.size() - body))
            invalid(QStringLiteral("its %1 chunk is cut short").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            readFormat(value, body, size, pcm);
            format = true;
        } else if (id == "data") {
            if (!format)
                invalid(QStringLiteral("its data come before their format"));
            pcm.samples = value.mid(body, size);
            if (pcm.samples.size() % (pcm.channels * pcm.bits / 8) != 0)
                invalid(QStringLiteral("its data end inside a sample"));
            return pcm;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    invalid(QStringLiteral("it has no data chunk"));
}

} // namespace sound_value
