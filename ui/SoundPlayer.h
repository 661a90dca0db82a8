#pragma once

#include "SoundOutput.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

// Plays the sounds of the questions, one at a time for the whole program, through the
// sound module (SoundOutput.h). The module, and with it Qt Multimedia, is loaded at the
// first play, never at start-up. What stops a sound from being heard (no module, no sound
// device, a value that is not a WAV) is said in one message to the user.
class SoundPlayer
{
public:
    static SoundPlayer &instance();

    // Plays a WAV file image for `owner`; the sound another owner is playing stops first,
    // and that owner is told. `stopped` is called when this sound ends, by itself or by
    // stop(). Returns false, after its message, when the sound cannot be played.
    bool play(const void *owner, const QByteArray &wav, std::function<void()> stopped);
    // Stops the sound `owner` is playing, if it is playing one; its `stopped` is called.
    void stop(const void *owner);
    bool isPlaying(const void *owner) const { return owner && m_owner == owner; }

    // Where the module is looked for, by default beside the program's file; it is loaded
    // again from there at the next play.
    void setModulePath(const QString &path);
    // Plays through `output` instead of the module's (a test's); null goes back to the module.
    void useOutput(std::unique_ptr<SoundOutput> output);

private:
    SoundPlayer() = default;
    bool load();
    void ended();
    QString moduleFile() const;

    QString m_modulePath;
    std::unique_ptr<QLibrary> m_library; // never unloaded: the module's Qt parts stay
    std::unique_ptr<SoundOutput> m_output;
    bool m_loadFailed = false;
    const void *m_owner = nullptr;
    std::function<void()> m_stopped;
};
