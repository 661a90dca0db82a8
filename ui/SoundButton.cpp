#include "SoundButton.h"

#include "Accessibility.h"
#include "Handler.h"
#include "SoundPlayer.h"

using namespace Qt::StringLiterals;

const QString SoundButton::caption = u"Ascultă semnalul"_s;

SoundButton::SoundButton(QWidget *parent)
    : QPushButton(caption, parent), m_field([this] { showValue(); }, [](bool) {})
{
    setCheckable(true);
    setAccessibleName(caption);
    accessibility::showAsPushButton(this);
    hide();
    QObject::connect(this, &QAbstractButton::clicked, this,
                     handler::guard([this] { playOrStop(); }));
}

SoundButton::~SoundButton()
{
    SoundPlayer::instance().stop(this);
}

void SoundButton::bind(DataSource &source, const QString &field, SoundOf soundOf)
{
    m_soundOf = std::move(soundOf);
    m_field.bind(source, field);
}

// Another row, or a new value: what played belonged to the question before (setSound
// stops it).
void SoundButton::showValue()
{
    const QVariant value = m_field.value();
    setSound(m_soundOf ? m_soundOf(value) : value.toByteArray());
}

void SoundButton::setSound(const QByteArray &wav)
{
    SoundPlayer::instance().stop(this);
    m_sound = wav;
    setVisible(!m_sound.isEmpty());
}

// Its screen closed or left, the button's sound stops too.
void SoundButton::hideEvent(QHideEvent *event)
{
    SoundPlayer::instance().stop(this);
    QPushButton::hideEvent(event);
}

bool SoundButton::isPlaying() const
{
    return SoundPlayer::instance().isPlaying(this);
}

// Down only while its sound plays: a press that cannot play leaves it up, so neither the
// screen nor a screen reader says it is playing while the message says why it cannot.
void SoundButton::nextCheckState() {}

void SoundButton::playOrStop()
{
    SoundPlayer &player = SoundPlayer::instance();
    if (player.isPlaying(this)) {
        player.stop(this);
        return;
    }
    if (player.play(this, m_sound, [this] { setChecked(false); }))
        setChecked(true);
}
