#pragma once

#include <QByteArray>

#include <functional>

// What the programs ask of the sound module (playback/), which plays through Qt
// Multimedia. The module is a library of its own, loaded at the first play, so that the
// programs start without Qt Multimedia; this header is all the two share.
class SoundOutput
{
public:
    enum class Result {
        Playing,
        NoDevice,      // the computer has no sound output (as on a server or in CI)
        FormatRefused, // the device cannot play these samples
        Failed,        // the device refused to start
    };

    virtual ~SoundOutput() = default;

    // Starts playing PCM samples (`bits` 8 unsigned or 16 signed little-endian); a sound
    // still playing stops first. Returns at once: the samples are played by the system.
    virtual Result play(const QByteArray &samples, int rate, int channels, int bits) = 0;
    // Stops the sound; nothing when none plays.
    virtual void stop() = 0;
    // Called on the user-interface thread when a sound has played to its end.
    virtual void setFinished(std::function<void()> finished) = 0;
};

// The module's one exported function: makes its output; the caller owns it.
extern "C" using MakeSoundOutput = SoundOutput * ();
inline constexpr char makeSoundOutputName[] = "colreg_make_sound_output";
// The module's file, beside the program's.
inline constexpr char soundModuleFile[] = "colreg-sound.so";
