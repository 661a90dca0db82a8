#include "SoundButton.h"

#include "Handler.h"
#include "SoundPlayer.h"

#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

// A push button to a screen reader, down while its sound plays. The toolkit reports a
// checkable push button as a check box, which a reader announces as a setting to tick
// ("check box not checked").
class SoundButtonInterface : public QAccessibleWidget
{
public:
    explicit SoundButtonInterface(SoundButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SoundButton *button() const { return static_cast<SoundButton *>(widget()); }
};

QAccessibleInterface *soundButtonInterface(const QString &, QObject *object)
{
    if (auto *button = dynamic_cast<SoundButton *>(object))
        return new SoundButtonInterface(button);
    return nullptr;
}

} // namespace

const QString SoundButton::caption = u"Ascultă semnalul"_s;

SoundButton::SoundButton(QWidget *parent)
    : QPushButton(caption, parent), m_field([this] { showValue(); }, [](bool) {})
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(soundButtonInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setCheckable(true);
    setAccessibleName(caption);
    hide();
    // An interface made while the push button was being built (a screen reader running)
    // gives way to the sound button's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this))
        if (!dynamic_cast<SoundButtonInterface *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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

// Another row, or a new value: what played belonged to the question before.
void SoundButton::showValue()
{
    SoundPlayer::instance().stop(this);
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
