#pragma once

#include "BoundField.h"

#include <QByteArray>
#include <QPushButton>

#include <functional>

// The push button "Ascultă semnalul": plays the sound of the question shown (a PCM WAV),
// and is held down while it plays; a second press, or another question, stops it. Hidden
// where the question has no sound. A screen reader finds a push button, checked while
// its sound plays. It follows one field of a data source's current row:
// the sound itself, or a key by which the sound is found elsewhere.
class SoundButton : public QPushButton
{
public:
    // The sound of a value of the bound field; by default the value itself.
    using SoundOf = std::function<QByteArray(const QVariant &)>;

    explicit SoundButton(QWidget *parent = nullptr);
    ~SoundButton() override;

    void bind(DataSource &source, const QString &field, SoundOf soundOf = {});

    // The sound of the question shown; empty hides the button. A new sound stops the old.
    void setSound(const QByteArray &wav);
    const QByteArray &sound() const { return m_sound; }
    bool isPlaying() const;

    // What a press does: plays the sound, or stops it when it plays.
    void playOrStop();

    static const QString caption;

protected:
    void hideEvent(QHideEvent *event) override;
    void nextCheckState() override;

private:
    void showValue();

    BoundField m_field;
    SoundOf m_soundOf;
    QByteArray m_sound;
};
