// The sound module: plays the programs' sounds through Qt Multimedia. Built as a
// library of its own and loaded only when a sound is first played (ui/SoundPlayer.cpp).

#include "ui/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>

namespace {

class MultimediaOutput : public SoundOutput
{
public:
    ~MultimediaOutput() override { stop(); }

    Result play(const QByteArray &samples, int rate, int channels, int bits) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return Result::NoDevice;
        QAudioFormat format;
        format.setSampleRate(rate);
        format.setChannelCount(channels);
        format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return Result::FormatRefused;
        m_buffer.close();
        m_buffer.setData(samples);
        m_buffer.open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        ++m_plays;
        QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(),
                         [this](QAudio::State state) {
                             // Idle: every sample has been played.
                             if (state == QAudio::IdleState)
                                 finished();
                         });
        m_sink->start(&m_buffer);
        if (m_sink->error() != QAudio::NoError) {
            stop();
            return Result::Failed;
        }
        return Result::Playing;
    }

    void stop() override
    {
        if (!m_sink)
            return;
        std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        sink->disconnect();
        sink->stop();
        m_buffer.close();
    }

    void setFinished(std::function<void()> finished) override { m_finished = std::move(finished); }

private:
    void finished()
    {
        // The sink is not destroyed inside its own signal, but once it has returned.
        QMetaObject::invokeMethod(
            &m_context,
            [this, play = m_plays] {
                if (play != m_plays)
                    return; // a later sound has started since
                stop();
                if (m_finished)
                    m_finished();
            },
            Qt::QueuedConnection);
    }

    QObject m_context; // where the end of a sound is handled, after the sink's signal
    QBuffer m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
    std::function<void()> m_finished;
    // Sounds started, so that the end of an earlier one is not taken for this one's.
    int m_plays = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *colreg_make_sound_output()
{
    return new MultimediaOutput;
}
