/*
 * Plays one sound at a time and remembers whose it is by the owner's address. A play stops the
 * current sound, decodes the WAV, gets an output from the module if there is none yet, and takes
 * the new owner only once the output has started. A sound that finishes and one that is stopped
 * both go through ended(), which frees the place and tells the owner.
 */
#include "SoundPlayer.h"

#include "../data/DataError.h"
#include "../data/SoundValue.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString cannot = u"Semnalul nu poate fi ascultat: "_s;

QString why(SoundOutput::Result result)
{
    switch (result) {
    case SoundOutput::Result::NoDevice:
        return cannot + u"calculatorul nu are niciun dispozitiv audio de ieșire (difuzoare sau "
                        u"căști)."_s;
    case SoundOutput::Result::FormatRefused:
        return cannot + u"dispozitivul audio nu poate reda acest sunet."_s;
    case SoundOutput::Result::Failed:
    case SoundOutput::Result::Playing:
        break;
    }
    return cannot + u"dispozitivul audio nu a pornit."_s;
}

} // namespace

SoundPlayer &SoundPlayer::instance()
{
    // Made at the first play; its sound stops when the program ends.
    static SoundPlayer *player = [] {
        // The player itself is never deleted; the post routine destroys just its output, while the
        // application object is shutting down.
        auto *made = new SoundPlayer;
        qAddPostRoutine([] {
            if (player)
                player->m_output.reset();
        });
        return made;
    }();
    return *player;
}

QString SoundPlayer::moduleFile() const
{
    if (!m_modulePath.isEmpty())
        return m_modulePath;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(soundModuleFile));
}

void SoundPlayer::setModulePath(const QString &path)
{
    // Dropping the output also clears m_loadFailed, so the new path gets its own try.
    useOutput(nullptr);
    m_modulePath = path;
}

void SoundPlayer::useOutput(std::unique_ptr<SoundOutput> output)
{
    // The old output must still exist here, since stop() calls it before the owner is told.
    if (m_owner)
        stop(m_owner);
    m_output = std::move(output);
    m_loadFailed = false;
    if (m_output)
        m_output->setFinished([this] { ended(); });
}

bool SoundPlayer::load()
{
    if (m_output)
        return true;
    if (m_loadFailed) {
        messages::plain(cannot + u"modulul de sunet nu a putut fi încărcat. Reinstalați "
                                 u"programul."_s);
        return false;
    }
    m_library = std::make_unique<QLibrary>(moduleFile());
    // resolve() loads the library first, so one null check covers both a missing file and a
    // missing function.
    auto *make = reinterpret_cast<MakeSoundOutput *>(m_library->resolve(makeSoundOutputName));
    if (!make) {
        m_loadFailed = true; // said once in full; later presses say it briefly
        messages::plain(cannot +
                        u"modulul de sunet %1 lipsește sau nu poate fi încărcat (%2). "
                        u"Reinstalați programul."_s.arg(moduleFile(), m_library->errorString()));
        return false;
    }
    useOutput(std::unique_ptr<SoundOutput>(make()));
    return true;
}

bool SoundPlayer::play(const void *owner, const QByteArray &wav, std::function<void()> stopped)
{
    // This runs for the same owner too, and before decoding: the old sound ends even if the new
    // one cannot play.
    if (m_owner)
        stop(m_owner);
    sound_value::Pcm pcm;
    try {
        pcm = sound_value::decode(wav);
    } catch (const DataError &) {
        messages::plain(cannot + u"sunetul întrebării nu este un fișier WAV valid."_s);
        return false;
    }
    if (pcm.isEmpty() || !load())
        return false;
    const SoundOutput::Result result =
        m_output->play(pcm.samples, pcm.rate, pcm.channels, pcm.bits);
    if (result != SoundOutput::Result::Playing) {
        messages::plain(why(result));
        return false;
    }
    // Set only after a successful start, so a refused sound leaves no owner and its callback is
    // never called.
    m_owner = owner;
    m_stopped = std::move(stopped);
    return true;
}

void SoundPlayer::stop(const void *owner)
{
    // An owner whose sound is not playing cannot stop another's, so buttons may call this whenever
    // they hide.
    if (!owner || owner != m_owner)
        return;
    if (m_output)
        m_output->stop();
    ended();
}

void SoundPlayer::ended()
{
    // Owner and callback are cleared before the call, so the callback sees nothing playing and
    // runs once, even if ended() is reached again.
    m_owner = nullptr;
    if (auto stopped = std::exchange(m_stopped, {}))
        stopped();
}
