/*
 * Turns the words of a sound description into a list of timed events, or throws a SoundError
 * saying what is wrong. parse splits the text at white space, feeds a fresh Reader one word at a
 * time, then calls finish once. A sound word asks nextStart for its place and records its end and
 * tail; gap=, pause= and length= only change state that later words use. Order therefore matters:
 * length= stands before the blasts, repeat= and every= come last. finish copies the signal for its
 * repetitions and checks the total length.
 */
#include "SoundDescription.h"

#include "SoundMaths.h"
#include "WhistlePitch.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// Rule 32: a short blast lasts about one second, a prolonged one from four to six.
constexpr double shortBlast = 1.0;
constexpr double prolongedBlast = 5.0;
constexpr double defaultGap = 1.0;     // between the sounds of a signal
constexpr double lead = 0.05;          // before the first sound
constexpr double bellRapid = 0.2;      // between strokes when the bell is rung rapidly
constexpr double gongRapid = 0.3;      // between strokes when the gong is sounded rapidly
constexpr double distinct = 1.0;       // between separate and distinct strokes
constexpr double strokeSounding = 0.5; // a last stroke's time before the next sound
// Rung rapidly, each stroke is lighter than a separate and distinct one, and the metal,
// still ringing, sounds no louder than under one hard stroke.
constexpr double rapidForce = 0.45;
constexpr double gunReport = 1.5; // a report and its echoes
// After the last sound: the release of a blast, the ringing out of struck metal.
constexpr double whistleTail = 0.2, metalTail = 3.0, gunTail = 0.5;

// Used for the message about an unknown word only; read() decides what is accepted, so a word
// added there needs an entry here too.
const QStringList &knownWords()
{
    static const QStringList words = {QStringLiteral("length=METRES"),
                                      QStringLiteral("short"),
                                      QStringLiteral("prolonged"),
                                      QStringLiteral("blast=SECONDS"),
                                      QStringLiteral("continuous=SECONDS"),
                                      QStringLiteral("bell=SECONDS"),
                                      QStringLiteral("gong=SECONDS"),
                                      QStringLiteral("strokes=N"),
                                      QStringLiteral("gun"),
                                      QStringLiteral("gap=SECONDS"),
                                      QStringLiteral("pause=SECONDS"),
                                      QStringLiteral("repeat=N"),
                                      QStringLiteral("every=SECONDS")};
    return words;
}

// Does not return, so the code after a failed check can rely on the condition.
[[noreturn]] void refuse(const QString &text)
{
    throw SoundError(text);
}

// The value of `key=value` as a number from `low` to `high`; whole when asked.
double number(const QString &word, const QString &value, double low, double high, bool whole)
{
    static const QRegularExpression decimal(QStringLiteral("^\\d{1,4}(\\.\\d{1,3})?$"));
    static const QRegularExpression integer(QStringLiteral("^\\d{1,4}$"));
    const bool form = (whole ? integer : decimal).match(value).hasMatch();
    const double n = value.toDouble();
    if (!form || n < low || n > high)
        refuse(QStringLiteral("\"%1\": the value must be a %2 from %3 to %4")
                   .arg(word, whole ? QStringLiteral("whole number") : QStringLiteral("number"))
                   .arg(low)
                   .arg(high));
    return n;
}

// Builds the timeline of one signal, word by word.
class Reader
{
public:
    void read(const QString &word);
    SoundDescription finish();

private:
    void blast(const QString &word, double seconds);
    void strokes(SoundDescription::Kind kind, double from, double spacing, int count, double force);
    double nextStart(const QString &word);
    void afterRepeat(const QString &word) const;

    SoundDescription m_sound;
    std::optional<double> m_fundamental; // of the whistle, once length= was given
    double m_gap = defaultGap;
    std::optional<double> m_pause; // instead of the gap, before the next sound only
    double m_end = 0;              // of the last sound so far, without its tail
    double m_tail = 0;
    int m_repeat = 0;
    std::optional<double> m_every;
    // The fixed seed, with a new Reader for each text, gives the same strengths whenever the same
    // text is parsed.
    sound_maths::Noise m_force{20260101}; // the small differences between strokes
};

// Places the next sound and uses up the pause. A prolonged blast written first runs from 0.05 to
// 5.05 s, and with the default gap the next sound starts at 6.05 s; pause=3 between them makes
// that 8.05 s, since a pause replaces the gap and is not added to it.
double Reader::nextStart(const QString &word)
{
    afterRepeat(word);
    const double start = m_sound.events.isEmpty() ? lead : m_end + m_pause.value_or(m_gap);
    m_pause.reset();
    return start;
}

// The branches for repeat= and every= do not call this, so those two may stand in either order.
void Reader::afterRepeat(const QString &word) const
{
    if (m_repeat > 0 || m_every)
        refuse(QStringLiteral("\"%1\" after the repetition: repeat= and every= end the "
                              "description")
                   .arg(word));
}

void Reader::blast(const QString &word, double seconds)
{
    if (!m_fundamental)
        refuse(QStringLiteral("\"%1\" before length=: the whistle's pitch comes from the "
                              "vessel's length (Annex III)")
                   .arg(word));
    const double start = nextStart(word);
    m_sound.events.append({SoundDescription::Kind::Blast, start, seconds, *m_fundamental, 1});
    m_end = start + seconds;
    m_tail = whistleTail;
}

void Reader::strokes(SoundDescription::Kind kind, double from, double spacing, int count,
                     double force)
{
    // With force 1, the strokes at even i come to between 0.94 and 1.06 before the cap, those at
    // odd i to between 0.80 and 0.92. The cap keeps a strength within the 1 that an Event allows.
    for (int i = 0; i < count; ++i) {
        // A clapper strikes the two sides of the bell in turn, never twice alike.
        const double stroke = force * ((i % 2 ? 0.86 : 1.0) + 0.06 * m_force.next());
        m_sound.events.append({kind, from + i * spacing, 0, 0, std::min(stroke, 1.0)});
    }
    // Needs a count of at least 1, which the ranges in read() ensure. Three distinct strokes from
    // 0.05 s fall at 0.05, 1.05 and 2.05 s, and the end is 2.55 s.
    m_end = from + (count - 1) * spacing + strokeSounding;
    m_tail = metalTail;
}

void Reader::read(const QString &word)
{
    using Kind = SoundDescription::Kind;
    // Splits at the first equals sign; a second one stays in the value, where number() refuses it.
    // "short=1" and a bare "bell" match no branch and end as unknown words.
    const qsizetype equals = word.indexOf(u'=');
    const QString key = equals < 0 ? word : word.left(equals);
    const QString value = equals < 0 ? QString() : word.mid(equals + 1);
    const bool valued = equals >= 0;
    if (!valued && word == u"short") {
        blast(word, shortBlast);
    } else if (!valued && word == u"prolonged") {
        blast(word, prolongedBlast);
    } else if (!valued && word == u"gun") {
        const double start = nextStart(word);
        m_sound.events.append({Kind::Gun, start, 0, 0, 1});
        m_end = start + gunReport;
        m_tail = gunTail;
    } else if (valued && key == u"length") {
        afterRepeat(word);
        // May be given again between sounds: blasts already placed keep their pitch, later ones
        // take the new one.
        m_fundamental = whistle_pitch::fundamentalFor(number(word, value, 1, 400, true));
    } else if (valued && key == u"blast") {
        blast(word, number(word, value, 0.3, 8, false));
    } else if (valued && key == u"continuous") {
        blast(word, number(word, value, 6, 20, false));
    } else if (valued && (key == u"bell" || key == u"gong")) {
        const double seconds = number(word, value, 1, 10, false);
        const bool bell = key == u"bell";
        const double spacing = bell ? bellRapid : gongRapid;
        // Rounds to whole strokes: gong=5 gives 5 / 0.3 = 16.7, so 17 strokes.
        const int count = int(seconds / spacing + 0.5);
        strokes(bell ? Kind::BellStroke : Kind::GongStroke, nextStart(word), spacing, count,
                rapidForce);
        // Replaces the end set by strokes(), one spacing after the last stroke: bell=5 has 25
        // strokes, the last 4.8 s after the first, and ends at 5 s.
        m_end = m_sound.events.last().start + spacing; // rung for `seconds`
    } else if (valued && key == u"strokes") {
        const int count = int(number(word, value, 1, 6, true));
        strokes(Kind::BellStroke, nextStart(word), distinct, count, 1.0);
    } else if (valued && key == u"gap") {
        afterRepeat(word);
        m_gap = number(word, value, 0.2, 5, false);
    } else if (valued && key == u"pause") {
        afterRepeat(word);
        // nextStart puts the first sound at the lead whatever the pause, so a pause here would be
        // lost without a word.
        if (m_sound.events.isEmpty())
            refuse(
                QStringLiteral("\"%1\" before the first sound: a sound starts at once").arg(word));
        m_pause = number(word, value, 0.2, 10, false);
    } else if (valued && key == u"repeat") {
        if (m_repeat > 0)
            refuse(QStringLiteral("\"%1\": repeat= is given twice").arg(word));
        m_repeat = int(number(word, value, 2, 3, true));
    } else if (valued && key == u"every") {
        if (m_every)
            refuse(QStringLiteral("\"%1\": every= is given twice").arg(word));
        m_every = number(word, value, 10, 600, false);
    } else {
        refuse(QStringLiteral("unknown word \"%1\" in the sound (known: %2)")
                   .arg(word, knownWords().join(QStringLiteral(", "))));
    }
}

SoundDescription Reader::finish()
{
    if (m_sound.events.isEmpty())
        refuse(QStringLiteral("nothing to hear: a sound needs a blast, a bell, a gong, strokes "
                              "or a gun"));
    // Each sound clears the pause it uses, so one still set was written after the last sound.
    if (m_pause)
        refuse(QStringLiteral("pause= at the end: no sound follows it"));
    if ((m_repeat > 0) != m_every.has_value())
        refuse(m_repeat > 0 ? QStringLiteral("repeat= needs every=, the real interval in seconds")
                            : QStringLiteral("every= needs repeat=, how often the sound "
                                             "gives the signal"));
    if (m_repeat > 0) {
        // A copy, because the loop below appends to the list it would otherwise be walking
        // through.
        const QList<SoundDescription::Event> once = m_sound.events;
        // The first event already stands at the lead, so the lead is taken off the step. A signal
        // ending at 9.05 s with every=120 gives 9.05 + 4 - 0.05 = 13, and its copy starts at 13.05
        // s, 4 s after the end.
        const double period = m_end + SoundDescription::shortenedInterval(*m_every) - lead;
        for (int copy = 1; copy < m_repeat; ++copy) {
            for (SoundDescription::Event event : once) {
                event.start += copy * period;
                m_sound.events.append(event);
            }
        }
        m_end += (m_repeat - 1) * period;
    }
    // The tail is that of the sound written last, as each one overwrites m_tail.
    m_sound.length = m_end + m_tail;
    if (m_sound.length > SoundDescription::longest)
        refuse(QStringLiteral("the sound would last %1 s; at most %2 s: shorten a ringing, a "
                              "pause or the repetition")
                   .arg(m_sound.length, 0, 'f', 1)
                   .arg(SoundDescription::longest));
    // The synthesiser takes the strokes in list order, starting from the first, so they must be in
    // time order.
    std::stable_sort(m_sound.events.begin(), m_sound.events.end(),
                     [](const auto &a, const auto &b) { return a.start < b.start; });
    return m_sound;
}

} // namespace

double SoundDescription::shortenedInterval(double realSeconds)
{
    // 45 s gives 1.5, raised to 2; 90 s gives 3; 600 s gives 20, cut to 4.
    return std::clamp(realSeconds / 30.0, 2.0, 4.0);
}

SoundDescription SoundDescription::parse(const QString &text)
{
    Reader reader;
    for (const QString &word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        reader.read(word);
    // Text without words reaches this point too, and is refused there for having no events.
    return reader.finish();
}
