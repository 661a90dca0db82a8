#pragma once

#include "SoundError.h"

#include <QList>
#include <QString>

// What a question's sound is, read from the `sound:` words of a bank source
// ("length=120 prolonged short short repeat=2 every=120"): the whistle blasts, bell and
// gong, gunshots and silences of a signal, each at its time. The synthesiser renders
// from this value only, so the words are checked once, here.
class SoundDescription
{
public:
    enum class Kind {
        Blast,      // the whistle, for `duration` seconds at `fundamental` Hz
        BellStroke, // one stroke on the bell
        GongStroke, // one stroke on the gong
        Gun,        // one report of a gun or other explosive signal
    };

    struct Event
    {
        Kind kind = Kind::Blast;
        double start = 0;       // seconds from the beginning of the sound
        double duration = 0;    // a blast's length; 0 for the struck and fired sounds
        double fundamental = 0; // a blast's pitch in Hz
        double strength = 1;    // a stroke's force, 0 to 1
    };

    // Silence between the repetitions of a signal, in the sound: one second for every
    // 30 seconds of the real interval, at least 2 s and at most 4 s, so that "at
    // intervals of not more than 2 minutes" becomes 4 s.
    static double shortenedInterval(double realSeconds);

    // The longest sound a description may give, in seconds.
    static constexpr double longest = 40;

    // Reads the words of a description. Throws SoundError naming the word that is wrong:
    // an unknown word, a value out of range, a whistle sound before `length=`, `repeat=`
    // without `every=` (or the other way round) or not at the end, nothing to hear, or a
    // sound longer than `longest`.
    static SoundDescription parse(const QString &text);

    QList<Event> events; // in time order
    double length = 0;   // seconds, with the ringing out of the last sound
};
