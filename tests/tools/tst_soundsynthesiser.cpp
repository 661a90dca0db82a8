// The sound synthesiser, measured on what it writes: a PCM WAV whose blasts are as many
// and as long as the description says, whose whistle sounds inside the Annex III limits of
// the vessel's length, the same bytes every time; and the descriptions it refuses.
#include "data/SoundValue.h"
#include "tools/sounds/SoundDescription.h"
#include "tools/sounds/SoundSynthesiser.h"
#include "tools/sounds/WhistlePitch.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Each sample is two bytes, low byte first, scaled so that -32768 becomes -1.0 and 32767 falls
// just short of 1.0. The samples are read as one channel, so the times measured later hold for
// mono sound.
std::vector<double> samplesOf(const sound_value::Pcm &pcm)
{
    std::vector<double> samples;
    // Steps by whole samples; testing i + 1 leaves out an odd last byte instead of reading past
    // the end.
    for (qsizetype i = 0; i + 1 < pcm.samples.size(); i += 2)
        samples.push_back(qFromLittleEndian<qint16>(pcm.samples.constData() + i) / 32768.0);
    return samples;
}

// The loudness of each 10 ms of the sound.
constexpr double frame = 0.01;

// Root mean square of consecutive frames that don't overlap. An incomplete frame at the end is
// dropped. The rate must be at least 100, because a frame of no samples would never move the outer
// loop on.
std::vector<double> loudness(const std::vector<double> &samples, int rate)
{
    const auto size = std::size_t(frame * rate);
    std::vector<double> frames;
    for (std::size_t at = 0; at + size <= samples.size(); at += size) {
        double sum = 0;
        for (std::size_t i = at; i < at + size; ++i)
            sum += samples[i] * samples[i];
        frames.push_back(std::sqrt(sum / double(size)));
    }
    return frames;
}

struct Blast
{
    double start, length; // seconds
};

// The stretches louder than half the loudest: the blasts of a whistle signal.
QList<Blast> blastsIn(const std::vector<double> &samples, int rate)
{
    const std::vector<double> frames = loudness(samples, rate);
    // Needs at least one full frame, since the largest element of an empty list can't be read.
    const double loudest = *std::max_element(frames.begin(), frames.end());
    QList<Blast> blasts;
    std::optional<std::size_t> from;
    // Runs one step past the last frame, where `on` is false, so that a blast still sounding at
    // the end of the recording is closed and counted too.
    for (std::size_t i = 0; i <= frames.size(); ++i) {
        const bool on = i < frames.size() && frames[i] > loudest / 2;
        if (on && !from)
            from = i;
        if (!on && from) {
            // Frame numbers become seconds: loud from frame 20 up to and including 119, the blast
            // is closed at i = 120 and gets start 0.2 and length 1.0.
            blasts.append({double(*from) * frame, double(i - *from) * frame});
            from.reset();
        }
    }
    return blasts;
}

// The strongest frequency from 50 to 800 Hz, to 1 Hz, over half a second from `start`.
double strongestFrequency(const std::vector<double> &samples, int rate, double start)
{
    const auto from = std::size_t(start * rate), count = std::size_t(rate / 2);
    // Starting below zero lets the first frequency win even in silence, where each power is 0 and
    // the result is therefore 50. On a tie the lower frequency stays.
    double best = 0, bestPower = -1;
    for (int f = 50; f <= 800; ++f) {
        // Goertzel's recurrence for one frequency.
        const double k = 2 * std::cos(2 * M_PI * f / rate);
        double s1 = 0, s2 = 0;
        // The window is cut short at the end of the sound, so a late start gives fewer samples,
        // not a read out of bounds.
        for (std::size_t i = from; i < from + count && i < samples.size(); ++i) {
            const double s = samples[i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // The squared strength of frequency f, taken from the last two states alone; no sine or
        // complex sum is needed.
        const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

// Goes the whole way from text to WAV bytes and back, so the measurements are made on what a
// reader of the file gets.
sound_value::Pcm synthesise(const QString &description)
{
    return sound_value::decode(sound_synthesiser::wav(SoundDescription::parse(description)));
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once for
// each row. The column names there must match the names fetched here.
class TestSoundSynthesiser : public QObject
{
    Q_OBJECT

private slots:
    void blasts_data();
    void blasts();
    void struckAndFiredSoundsMakeAValidWav_data();
    void struckAndFiredSoundsMakeAValidWav();
    void pitchStaysInsideTheAnnexLimits_data();
    void pitchStaysInsideTheAnnexLimits();
    void sameBytesEveryTime();
    void faultyDescriptionsAreRefused_data();
    void faultyDescriptionsAreRefused();
};

void TestSoundSynthesiser::blasts_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("metres");
    // All blasts in the order they sound, those of a repetition included. The metres column must
    // repeat the length= of the description, because the pitch limits are looked up from it.
    QTest::addColumn<QList<double>>("lengths"); // of each blast, in seconds

    QTest::addRow("one short, Rule 34(a)") << u"length=150 short"_s << 150.0 << QList<double>{1};
    QTest::addRow("three short") << u"length=80 short short short"_s << 80.0
                                 << QList<double>{1, 1, 1};
    QTest::addRow("prolonged and two short, Rule 35(c)")
        << u"length=40 prolonged short short"_s << 40.0 << QList<double>{5, 1, 1};
    QTest::addRow("two prolonged about 2 s apart, Rule 35(b)")
        << u"length=250 gap=2 prolonged prolonged"_s << 250.0 << QList<double>{5, 5};
    QTest::addRow("doubt signal, Rule 34(d)")
        << u"length=300 gap=0.5 short short short short short"_s << 300.0
        << QList<double>{1, 1, 1, 1, 1};
    QTest::addRow("agreement to be overtaken, Rule 34(c)(ii)")
        << u"length=60 prolonged short prolonged short"_s << 60.0 << QList<double>{5, 1, 5, 1};
    QTest::addRow("a blast of the wrong length")
        << u"length=100 blast=2 repeat=2 every=120"_s << 100.0 << QList<double>{2, 2};
    // Both rounds are listed: four blasts, repeated once, make eight lengths.
    QTest::addRow("repeated, the interval shortened")
        << u"length=12 prolonged short short short repeat=2 every=120"_s << 12.0
        << QList<double>{5, 1, 1, 1, 5, 1, 1, 1};
    QTest::addRow("continuous sounding, Annex IV §1(b)")
        << u"length=199 continuous=12"_s << 199.0 << QList<double>{12};
}

void TestSoundSynthesiser::blasts()
{
    QFETCH(QString, description);
    QFETCH(double, metres);
    QFETCH(QList<double>, lengths);

    const SoundDescription sound = SoundDescription::parse(description);
    const sound_value::Pcm pcm = sound_value::decode(sound_synthesiser::wav(sound));
    QCOMPARE(pcm.rate, sound_synthesiser::rate);
    QCOMPARE(pcm.channels, 1);
    QCOMPARE(pcm.bits, 16);
    QVERIFY(std::fabs(pcm.seconds() - sound.length) < 0.001);

    const std::vector<double> samples = samplesOf(pcm);
    const QList<Blast> blasts = blastsIn(samples, pcm.rate);
    // Must come before the loop: a failed comparison leaves the function, so lengths[i] is never
    // read beyond its end.
    QCOMPARE(blasts.size(), lengths.size());
    const whistle_pitch::Limits limits = whistle_pitch::limitsFor(metres);
    for (qsizetype i = 0; i < blasts.size(); ++i) {
        // The tolerance is five frames of 10 ms, as a blast is measured in whole frames and its
        // edges are found by a loudness threshold.
        QVERIFY2(std::fabs(blasts[i].length - lengths[i]) <= 0.05,
                 qPrintable(u"blast %1 lasts %2 s, not %3 s"_s.arg(i + 1)
                                .arg(blasts[i].length)
                                .arg(lengths[i])));
        // Starts 0.2 s into the blast to pass over its onset. The half-second window then ends at
        // 0.7 s, still inside the shortest blast of the table, 1 s.
        const double f = strongestFrequency(samples, pcm.rate, blasts[i].start + 0.2);
        QVERIFY2(f >= limits.low && f <= limits.high,
                 qPrintable(u"blast %1 sounds at %2 Hz, outside %3-%4 Hz"_s.arg(i + 1)
                                .arg(f)
                                .arg(limits.low)
                                .arg(limits.high)));
    }
    // A repetition comes after the shortened interval, not the real one.
    if (description.contains(u"repeat=2"_s)) {
        // The first blast of the second round: with eight blasts half is 4, and the silence runs
        // from the end of blast 3 to the start of blast 4, counted from 0.
        const qsizetype half = blasts.size() / 2;
        const double silence =
            blasts[half].start - (blasts[half - 1].start + blasts[half - 1].length);
        // The 120 is fixed here, so every row with repeat=2 must also say every=120.
        QVERIFY(std::fabs(silence - SoundDescription::shortenedInterval(120)) <= 0.05);
    }
}

void TestSoundSynthesiser::struckAndFiredSoundsMakeAValidWav_data()
{
    QTest::addColumn<QString>("description");
    // A negative number means that the strokes are not counted for that row.
    QTest::addColumn<int>("strokes"); // heard as sudden rises of the loudness
    QTest::addColumn<int>("reports"); // sounds that start out of near silence
    QTest::addRow("bell rung rapidly for 5 s, Rule 35(g)") << u"bell=5"_s << 25 << 1;
    QTest::addRow("bell and gong of a vessel of 100 m or more")
        << u"bell=5 pause=0.5 gong=5"_s << 25 + 17 << 1;
    // Three reports, one for each group: strokes inside a group follow while the previous one
    // still rings, so they raise the loudness but don't start from near silence.
    QTest::addRow("aground: three strokes, the bell, three strokes, Rule 35(h)")
        << u"strokes=3 bell=5 strokes=3"_s << 3 + 25 + 3 << 3;
    QTest::addRow("gun at intervals of about a minute, Annex IV §1(a)")
        << u"gun repeat=3 every=60"_s << -1 << 3;
}

void TestSoundSynthesiser::struckAndFiredSoundsMakeAValidWav()
{
    QFETCH(QString, description);
    QFETCH(int, strokes);
    QFETCH(int, reports);
    const SoundDescription sound = SoundDescription::parse(description);
    const sound_value::Pcm pcm = synthesise(description);
    QVERIFY(std::fabs(pcm.seconds() - sound.length) < 0.001);
    const std::vector<double> samples = samplesOf(pcm);
    double peak = 0;
    for (const double s : samples)
        peak = std::max(peak, std::fabs(s));
    QVERIFY(peak > 0.8 && peak < 0.9);          // brought to one loudness, never clipped
    QVERIFY(std::fabs(samples.back()) < 0.001); // faded out at the very end

    const std::vector<double> frames = loudness(samples, pcm.rate);
    const double loudest = *std::max_element(frames.begin(), frames.end());
    int rises = 0, fromSilence = 0;
    // Each frame is compared with the one before it, so a sound already at its full loudness in
    // frame 0 would not be counted.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // Adds 1 when a frame is over a quarter louder than the last; the second condition ignores
        // ripples in the quiet tails. With a loudest frame of 0.4, going from 0.15 to 0.2 counts,
        // but 0.01 to 0.04 does not, being under 0.05.
        rises += frames[i] > 1.25 * frames[i - 1] && frames[i] > loudest / 8;
        // A stricter jump within a single frame: with a loudest of 0.4, from under 0.02 to over
        // 0.1.
        fromSilence += frames[i] > loudest / 4 && frames[i - 1] < loudest / 20;
    }
    if (strokes >= 0)
        QCOMPARE(rises, strokes);
    QCOMPARE(fromSilence, reports);
}

void TestSoundSynthesiser::pitchStaysInsideTheAnnexLimits_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // 74 and 75 m, like 199 and 200 m below, stand on either side of a class boundary, so a limit
    // moved by one metre fails a row.
    for (const double m : {5.0, 12.0, 50.0, 74.0})
        QTest::addRow("%g m", m) << m << 250.0 << 700.0;
    for (const double m : {75.0, 120.0, 199.0})
        QTest::addRow("%g m", m) << m << 130.0 << 350.0;
    for (const double m : {200.0, 300.0, 400.0})
        QTest::addRow("%g m", m) << m << 70.0 << 200.0;
}

void TestSoundSynthesiser::pitchStaysInsideTheAnnexLimits()
{
    QFETCH(double, metres);
    QFETCH(double, low);
    QFETCH(double, high);
    const whistle_pitch::Limits limits = whistle_pitch::limitsFor(metres);
    QCOMPARE(limits.low, low);
    QCOMPARE(limits.high, high);
    // Strictly inside the limits, and checked again half a metre longer, a step too small to carry
    // 74 m to 75 or 199 m to 200.
    const double f = whistle_pitch::fundamentalFor(metres);
    QVERIFY2(f > low && f < high, qPrintable(QString::number(f)));
    // A longer vessel of the same class sounds lower.
    QVERIFY(whistle_pitch::fundamentalFor(metres + 0.5) <= f);
}

void TestSoundSynthesiser::sameBytesEveryTime()
{
    // Mixes whistle, strokes, bell, gong and gun, so that a change to any of these sounds changes
    // the digest. Editing this text changes it as well.
    const QString description =
        u"length=150 prolonged short gap=0.5 short strokes=2 bell=2 gong=2 gun"_s;
    // Parsed and synthesised twice from the start, so state left over from the first run would
    // show as a difference.
    const QByteArray first = sound_synthesiser::wav(SoundDescription::parse(description));
    QCOMPARE(sound_synthesiser::wav(SoundDescription::parse(description)), first);
    // And the bytes of every build: this digest changes only when the sound is changed on
    // purpose (then write the new one here).
    QCOMPARE(QCryptographicHash::hash(first, QCryptographicHash::Sha256).toHex(),
             QByteArray("5a29c3c7d247c7d3b11cd063c22275e40d431af9ff7eebcb2f8d1645e3b42adc"));
}

void TestSoundSynthesiser::faultyDescriptionsAreRefused_data()
{
    QTest::addColumn<QString>("description");
    // Matched as a substring of the error text, so rewording a message in the parser means
    // changing its row here.
    QTest::addColumn<QString>("message"); // a part of it

    QTest::addRow("nothing") << u""_s << u"nothing to hear"_s;
    QTest::addRow("a blast before the length")
        << u"short length=50"_s << u"\"short\" before length="_s;
    QTest::addRow("unknown word") << u"length=50 toot"_s << u"unknown word \"toot\""_s;
    QTest::addRow("length out of range") << u"length=0 short"_s << u"from 1 to 400"_s;
    QTest::addRow("length not whole") << u"length=50.5 short"_s << u"whole number"_s;
    QTest::addRow("not a number") << u"length=50 bell=five"_s << u"\"bell=five\""_s;
    QTest::addRow("repeat without every") << u"length=50 short repeat=2"_s << u"needs every="_s;
    QTest::addRow("every without repeat") << u"length=50 short every=120"_s << u"needs repeat="_s;
    QTest::addRow("a sound after the repetition")
        << u"length=50 short repeat=2 every=60 short"_s << u"after the repetition"_s;
    QTest::addRow("repeat twice") << u"length=50 short repeat=2 repeat=3 every=60"_s
                                  << u"given twice"_s;
    QTest::addRow("a pause first") << u"pause=2 gun"_s << u"before the first sound"_s;
    QTest::addRow("a pause last") << u"gun pause=2"_s << u"no sound follows it"_s;
    // 20 + 10 + 20 makes 50 s, above the limit of 40, though each part alone is below it.
    QTest::addRow("too long") << u"length=50 continuous=20 pause=10 continuous=20"_s
                              << u"at most 40 s"_s;
}

void TestSoundSynthesiser::faultyDescriptionsAreRefused()
{
    QFETCH(QString, description);
    QFETCH(QString, message);
    try {
        SoundDescription::parse(description);
        // Reached only when parse() returns without throwing, which is the failure this test looks
        // for.
        QFAIL("the description was accepted");
    } catch (const SoundError &e) {
        QVERIFY2(e.text().contains(message), qPrintable(e.text()));
    }
}

// Runs without an application object, so nothing tested here may depend on one or on an event
// loop.
QTEST_APPLESS_MAIN(TestSoundSynthesiser)
#include "tst_soundsynthesiser.moc"
