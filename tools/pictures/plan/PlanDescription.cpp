/*
 * Turns the text of a view from above into a PlanDescription, or throws a DescriptionError at the
 * first thing wrong. parse() splits the text at blanks and feeds the words in order to a Reader,
 * which keeps the description so far and the keys already seen. Scene words come first; then own=
 * or other= opens a vessel, and the words after it are hers. finish() checks the last vessel and
 * the picture as a whole, and places the others last, because the own vessel may be written after
 * them.
 */
#include "PlanDescription.h"

#include "../PictureWords.h"
#include "PlanGeometry.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using PlD = PlanDescription;
using picture_words::lookUp;
using picture_words::Words;

namespace {

// Read both ways: lookUp() finds the kind of a word, and kindWord() finds the word again for
// messages.
const Words<PlD::Kind> kindWords = {{"power", PlD::Kind::Power},
                                    {"sail", PlD::Kind::Sail},
                                    {"fishing", PlD::Kind::Fishing},
                                    {"nuc", PlD::Kind::NotUnderCommand},
                                    {"ram", PlD::Kind::RestrictedManoeuvre},
                                    {"cbd", PlD::Kind::ConstrainedByDraught},
                                    {"towing", PlD::Kind::Towing},
                                    {"anchored", PlD::Kind::Anchored}};

const Words<PlD::Length> lengthWords = {
    {"small", PlD::Length::Small}, {"medium", PlD::Length::Medium}, {"large", PlD::Length::Large}};

// Tack::None has no word here, so tack= cannot spell it; closeVessel() makes the key compulsory
// for a sailing vessel.
const Words<PlD::Tack> tackWords = {{"port", PlD::Tack::Port}, {"starboard", PlD::Tack::Starboard}};

const QStringList sceneKeys = {u"view"_s,    u"scale"_s, u"wind"_s, u"tss"_s,
                               u"channel"_s, u"radar"_s, u"rings"_s};
// Besides filling the messages, this list lets scene() tell a misplaced vessel's word from an
// unknown one, as sceneKeys does for vesselWord(). A new key needs an entry here as well as its
// own branch.
const QStringList vesselKeys = {u"heading"_s, u"bearing"_s, u"distance"_s, u"at"_s,    u"length"_s,
                                u"tack"_s,    u"sectors"_s, u"track"_s,    u"label"_s, u"faint"_s};
constexpr int maxOthers = 6;

[[noreturn]] void fail(const QString &text)
{
    throw DescriptionError(text);
}

// A true or relative direction: whole degrees, 000 to 359.
int degrees(const QString &key, const QString &value)
{
    // Three digits at most, so toInt() cannot overflow, and no sign gets through. Leading zeros
    // are optional: 7 and 007 both give 7.
    static const QRegularExpression digits(u"^[0-9]{1,3}$"_s);
    if (!digits.match(value).hasMatch() || value.toInt() > 359)
        fail(u"%1 \"%2\" is out of range (whole degrees, 000 to 359)"_s.arg(key, value));
    return value.toInt();
}

double decimal(const QString &key, const QString &value)
{
    static const QRegularExpression number(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    if (!number.match(value).hasMatch())
        fail(u"%1 \"%2\" is not a number"_s.arg(key, value));
    return value.toDouble();
}

// A number from `low` to `high`; above `low` only when `lowOpen`.
double ranged(const QString &key, const QString &value, double low, double high,
              bool lowOpen = false)
{
    const double x = decimal(key, value);
    // The upper end is always allowed, the lower one unless lowOpen is set: distance= takes 12 but
    // not 0.
    if (x > high || x < low || (lowOpen && x == low))
        fail(u"%1 \"%2\" is out of range (%3 %4 to %5)"_s
                 .arg(key, value, lowOpen ? u"above"_s : u"from"_s)
                 .arg(low)
                 .arg(high));
    return x;
}

void yes(const QString &key, const QString &value)
{
    if (value != u"yes")
        fail(u"%1 \"%2\" is not yes (leave the word out for no)"_s.arg(key, value));
}

QString kindWord(PlD::Kind kind)
{
    return picture_words::wordOf(kindWords, kind);
}

// Reads the words in order: scene words, then the groups of words of the vessels.
class Reader
{
public:
    void read(const QString &word);
    PlD finish();

private:
    void scene(const QString &key, const QString &value);
    void open(bool own, const QString &value);
    void vesselWord(const QString &key, const QString &value);
    void closeVessel();
    void place();
    void checkInside(const PlD::Vessel &vessel, int number) const;

    PlD m_d;
    QSet<QString> m_sceneSeen;
    QSet<QString> m_vesselSeen; // the words of the vessel being read
};

void Reader::read(const QString &word)
{
    const qsizetype equals = word.indexOf(u'=');
    // Key and value must both be non-empty: "=5" has its sign at 0, "own=" has it at the end, and
    // a word without one gives -1. A second sign stays in the value.
    if (equals <= 0 || equals == word.size() - 1)
        fail(u"picture word \"%1\" is not key=value"_s.arg(word));
    const QString key = word.left(equals), value = word.mid(equals + 1);
    if (key == u"own" || key == u"other") {
        // Only now are the previous vessel's words complete. They must be checked before open()
        // clears m_vesselSeen; ahead of the first vessel this does nothing.
        closeVessel();
        open(key == u"own", value);
        return;
    }
    if (m_d.vessels.isEmpty()) {
        scene(key, value);
        return;
    }
    // The helpers below do not know which vessel they serve, so her number, side and kind are put
    // in front of their message here, as in "vessel 2 (other=sail): ...".
    try {
        vesselWord(key, value);
    } catch (const DescriptionError &e) {
        const PlD::Vessel &v = m_d.vessels.last();
        fail(u"vessel %1 (%2=%3): %4"_s.arg(m_d.vessels.size())
                 .arg(v.own ? u"own"_s : u"other"_s, kindWord(v.kind), e.text()));
    }
}

void Reader::scene(const QString &key, const QString &value)
{
    if (m_sceneSeen.contains(key))
        fail(u"picture key \"%1\" is given twice"_s.arg(key));
    m_sceneSeen.insert(key);
    if (key == u"view") {
        // Nothing is stored for plan, since this reader handles no other view.
        if (value != u"plan")
            fail(u"unknown view \"%1\" in the picture (known: side, plan)"_s.arg(value));
    } else if (key == u"scale") {
        // Pixels per mile: the picture is 17.4 miles wide at 10 and 1.45 at 120.
        m_d.scale = ranged(key, value, 10, 120);
    } else if (key == u"wind") {
        m_d.wind = degrees(key, value);
    } else if (key == u"tss") {
        m_d.tss = degrees(key, value);
    } else if (key == u"channel") {
        m_d.channel = degrees(key, value);
    } else if (key == u"radar") {
        yes(key, value);
        m_d.radar = true;
    } else if (key == u"rings") {
        m_d.rings = ranged(key, value, 0.5, 6);
    } else if (vesselKeys.contains(key)) {
        fail(u"\"%1\" is a vessel's word: write it after her own= or other="_s.arg(key));
    } else {
        fail(
            u"unknown picture key \"%1\" (scene words: %2; vessels open with own= or other=)"_s.arg(
                key, sceneKeys.join(u", "_s)));
    }
}

// Appends a vessel and starts a fresh set of seen words for her. An unknown kind throws before the
// append, which is why her number in that message is size() + 1.
void Reader::open(bool own, const QString &value)
{
    PlD::Vessel vessel;
    vessel.own = own;
    if (own)
        vessel.position = QPointF(0, -2); // unless at= says otherwise
    try {
        vessel.kind = lookUp(kindWords, u"kind"_s, value);
    } catch (const DescriptionError &e) {
        fail(u"vessel %1: %2"_s.arg(m_d.vessels.size() + 1).arg(e.text()));
    }
    m_d.vessels.append(vessel);
    m_vesselSeen.clear();
}

void Reader::vesselWord(const QString &key, const QString &value)
{
    // Needs an open vessel; read() sends words here only once the list has one.
    PlD::Vessel &v = m_d.vessels.last();
    if (m_vesselSeen.contains(key))
        fail(u"\"%1\" is given twice"_s.arg(key));
    m_vesselSeen.insert(key);
    const QString ownOnly = u"\"%1\" is for the own vessel only"_s.arg(key);
    const QString othersOnly =
        u"\"%1\" is for the other vessels only: the own vessel stands at= (default 0,-2)"_s.arg(
            key);
    if (key == u"heading") {
        v.heading = degrees(key, value);
    } else if (key == u"bearing") {
        if (v.own)
            fail(othersOnly);
        v.bearing = degrees(key, value);
    } else if (key == u"distance") {
        if (v.own)
            fail(othersOnly);
        v.distance = ranged(key, value, 0, 12, true);
    } else if (key == u"at") {
        // Faint own positions take at= too: place() computes the positions of the others only, so
        // two own= groups without it would both stand at 0,-2.
        if (!v.own)
            fail(ownOnly + u": another vessel stands at bearing= and distance= from her"_s);
        const QStringList parts = value.split(u',');
        if (parts.size() != 2)
            fail(u"at \"%1\" is not E,N (miles east and north of the centre)"_s.arg(value));
        v.position = QPointF(decimal(key, parts[0]), decimal(key, parts[1]));
    } else if (key == u"length") {
        v.length = lookUp(lengthWords, key, value);
    } else if (key == u"tack") {
        // Her kind is known from the word that opened her, so the order of her other words does
        // not matter.
        if (v.kind != PlD::Kind::Sail)
            fail(u"\"tack\" is for a sailing vessel"_s);
        v.tack = lookUp(tackWords, key, value);
    } else if (key == u"sectors") {
        yes(key, value);
        v.sectors = true;
    } else if (key == u"track") {
        v.track = degrees(key, value);
    } else if (key == u"label") {
        // The same characters that the stroke font has glyphs for; a further label needs both. The
        // pattern admits a single character, so value[0] is the whole label.
        static const QRegularExpression labels(u"^[A-E1-4]$"_s);
        if (!labels.match(value).hasMatch())
            fail(u"label \"%1\" is not one of A, B, C, D, E, 1, 2, 3, 4"_s.arg(value));
        v.label = value[0];
    } else if (key == u"faint") {
        yes(key, value);
        v.faint = true;
    } else if (sceneKeys.contains(key)) {
        fail(u"\"%1\" is a scene word: write it before the first own= or other="_s.arg(key));
    } else {
        fail(u"unknown word \"%1\" (known: %2)"_s.arg(key, vesselKeys.join(u", "_s)));
    }
}

// The words a vessel cannot do without.
void Reader::closeVessel()
{
    if (m_d.vessels.isEmpty())
        return;
    const PlD::Vessel &v = m_d.vessels.last();
    QStringList required = {u"heading"_s};
    if (!v.own)
        required << u"bearing"_s << u"distance"_s;
    if (v.kind == PlD::Kind::Sail)
        required << u"tack"_s;
    for (const QString &key : std::as_const(required)) {
        // Asks for the words seen, not the values: a heading left out would look just like
        // heading=000.
        if (!m_vesselSeen.contains(key))
            fail(u"vessel %1 (%2=%3) has no %4= word"_s.arg(m_d.vessels.size())
                     .arg(v.own ? u"own"_s : u"other"_s, kindWord(v.kind), key));
    }
}

PlD Reader::finish()
{
    // No opening word follows the last vessel, so her words are checked here.
    closeVessel();
    // Her earlier or later positions (own= with faint=yes) are not a second own vessel.
    const auto owns = std::count_if(m_d.vessels.cbegin(), m_d.vessels.cend(),
                                    [](const PlD::Vessel &v) { return v.own && !v.faint; });
    if (owns != 1)
        fail(owns == 0 ? u"the picture has no own vessel (own=)"_s
                       : u"the picture has %1 own vessels; one is the own vessel, the others are "
                         u"other= (or faint=yes: her earlier or later positions)"_s.arg(owns));
    const auto others = std::count_if(m_d.vessels.cbegin(), m_d.vessels.cend(),
                                      [](const PlD::Vessel &v) { return !v.own; });
    // Faint others count towards the limit as well.
    if (others < 1 || others > maxOthers)
        fail(u"the picture has %1 other vessels (other=): one to %2"_s.arg(others).arg(maxOthers));
    // Looks at the words seen, because m_d.rings holds 1 even when nothing was written, and waits
    // until the end, because radar= may come after rings=.
    if (m_sceneSeen.contains(u"rings"_s) && !m_d.radar)
        fail(u"rings= is for a radar picture (radar=yes)"_s);
    // Must follow the count of own vessels, since place() takes its starting point from the single
    // one that is not faint.
    place();
    return m_d;
}

// Works out where each vessel stands and checks that the picture shows her.
void Reader::place()
{
    // A copy, so that it does not refer into the list that the loop changes.
    const PlD::Vessel own = m_d.own();
    for (PlD::Vessel &v : m_d.vessels) {
        if (!v.own)
            v.position = plan_geometry::placeOf(own.position, own.heading, v.bearing, v.distance);
    }
    for (int i = 0; i < m_d.vessels.size(); ++i)
        checkInside(m_d.vessels[i], i + 1);
}

void Reader::checkInside(const PlD::Vessel &v, int number) const
{
    // The whole hull must fit, not just her centre; label, track and sectors are not considered.
    // At scale 40 the picture reaches 5.8 miles north, but a medium vessel heading 000 has her bow
    // 18 pixels, or 0.45 miles, ahead of her centre and fits up to about 5.35.
    if (plan_geometry::frame().contains(plan_geometry::hull(v, m_d.scale).boundingRect()))
        return;
    const double across = plan_geometry::width / 2.0 / m_d.scale;
    const double upDown = plan_geometry::height / 2.0 / m_d.scale;
    // The sign becomes a word: -1.5 to the east reads "1.50 miles west".
    const auto miles = [](double value, const char *plus, const char *minus) {
        return u"%1 miles %2"_s.arg(std::abs(value), 0, 'f', 2)
            .arg(QLatin1String(value < 0 ? minus : plus));
    };
    fail(u"vessel %1 (%2=%3) falls outside the picture: she stands %4 and %5 of the centre, "
         u"and at scale=%6 the picture reaches %7 miles east and west and %8 north and south "
         u"of it"_s.arg(number)
             .arg(v.own ? u"own"_s : u"other"_s, kindWord(v.kind),
                  miles(v.position.x(), "east", "west"), miles(v.position.y(), "north", "south"))
             .arg(m_d.scale)
             .arg(across, 0, 'f', 2)
             .arg(upDown, 0, 'f', 2));
}

} // namespace

PlanDescription PlanDescription::parse(const QString &text)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    Reader reader;
    // Skipping empty parts lets blanks stand at either end. A text with no words at all still
    // fails, in finish(), for want of an own vessel.
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts))
        reader.read(word);
    return reader.finish();
}

// Searches the list at each call and returns a reference into it, good only while vessels is
// unchanged. A description from parse() has exactly one match; one filled in directly may have
// none, and then this throws.
const PlanDescription::Vessel &PlanDescription::own() const
{
    for (const Vessel &v : vessels) {
        if (v.own && !v.faint)
            return v;
    }
    throw DescriptionError(u"the picture has no own vessel (own=)"_s);
}
