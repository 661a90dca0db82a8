/*
 * Turns a line of key=value words into a PictureDescription, or throws a DescriptionError that
 * says what is wrong with it. A text with the word view=plan goes whole to PlanDescription; any
 * other is read here word by word, each key at most once and in any order. The word tables
 * translate values into enumerators, apply() stores them, and rules that involve several keys are
 * checked only after the last word.
 */
#include "PictureDescription.h"

#include "PictureWords.h"

#include <QRegularExpression>
#include <QSet>

using PD = PictureDescription;
using picture_words::lookUp;
using picture_words::wordOf;
using picture_words::Words;

namespace {

// The word tables hold the spelling of each value in one place. They are read from word to
// enumerator by lookUp, and vesselWords also the other way by wordOf, for an error message.
const Words<PD::Time> timeWords = {{"night", PD::Time::Night}, {"day", PD::Time::Day}};

const Words<PD::Vessel> vesselWords = {
    {"power", PD::Vessel::Power},       {"sail", PD::Vessel::Sail},
    {"fishing", PD::Vessel::Fishing},   {"tug", PD::Vessel::Tug},
    {"pilot", PD::Vessel::Pilot},       {"dredger", PD::Vessel::Dredger},
    {"seaplane", PD::Vessel::Seaplane}, {"air-cushion", PD::Vessel::AirCushion},
    {"rowing", PD::Vessel::Rowing}};

const Words<PD::Length> lengthWords = {
    {"small", PD::Length::Small}, {"medium", PD::Length::Medium}, {"large", PD::Length::Large}};

// The enumerators' numeric values are used as bearings: readAspect converts the one found to int
// and stores it in the bearing field. Renumbering PD::Aspect would turn the vessels.
const Words<PD::Aspect> aspectWords = {{"ahead", PD::Aspect::Ahead},
                                       {"starboard", PD::Aspect::Starboard},
                                       {"port", PD::Aspect::Port},
                                       {"astern", PD::Aspect::Astern}};

const Words<PD::Light> lightWords = {{"masthead", PD::Light::Masthead},
                                     {"masthead-aft", PD::Light::MastheadAft},
                                     {"masthead-2", PD::Light::Masthead2},
                                     {"masthead-3", PD::Light::Masthead3},
                                     {"sidelights", PD::Light::Sidelights},
                                     {"stern", PD::Light::Stern},
                                     {"towing", PD::Light::Towing},
                                     {"all-round-white", PD::Light::AllRoundWhite},
                                     {"nuc", PD::Light::NotUnderCommand},
                                     {"ram", PD::Light::RestrictedManoeuvre},
                                     {"cbd", PD::Light::ConstrainedByDraught},
                                     {"anchor", PD::Light::Anchor},
                                     {"anchor-aft", PD::Light::AnchorAft},
                                     {"aground", PD::Light::Aground},
                                     {"trawling", PD::Light::Trawling},
                                     {"fishing", PD::Light::Fishing},
                                     {"pilot", PD::Light::Pilot},
                                     {"sail-top", PD::Light::SailTop},
                                     {"tricolour", PD::Light::Tricolour},
                                     {"air-cushion", PD::Light::AirCushion},
                                     {"special-flashing", PD::Light::SpecialFlashing},
                                     {"tow-lights", PD::Light::TowLights},
                                     {"mine-clearance", PD::Light::MineClearance},
                                     {"obstruction-side", PD::Light::ObstructionSide},
                                     {"pass-side", PD::Light::PassSide},
                                     {"torch", PD::Light::Torch}};

const Words<PD::Shape> shapeWords = {{"ball", PD::Shape::Ball},
                                     {"two-balls", PD::Shape::TwoBalls},
                                     {"three-balls", PD::Shape::ThreeBalls},
                                     {"ball-diamond-ball", PD::Shape::BallDiamondBall},
                                     {"cylinder", PD::Shape::Cylinder},
                                     {"cone-down", PD::Shape::ConeDown},
                                     {"cone-up", PD::Shape::ConeUp},
                                     {"two-cones", PD::Shape::TwoCones},
                                     {"diamond", PD::Shape::Diamond},
                                     {"mine-balls", PD::Shape::MineBalls},
                                     {"obstruction-side", PD::Shape::ObstructionSide},
                                     {"pass-side", PD::Shape::PassSide}};

const Words<PD::Flag> flagWords = {{"A", PD::Flag::A}};

const Words<PD::View> viewWords = {{"side", PD::View::Side}, {"plan", PD::View::Plan}};

// Tow::None has no word here, so a description cannot ask for it; it is expressed by leaving tow=
// out.
const Words<PD::Tow> towWords = {
    {"astern", PD::Tow::Astern}, {"ahead", PD::Tow::Ahead}, {"alongside", PD::Tow::Alongside}};

// Marked as not returning, so callers need no return or else after it.
[[noreturn]] void fail(const QString &text)
{
    throw DescriptionError(text);
}

// A comma-separated list; each word once.
template <typename T>
QList<T> lookUpList(const Words<T> &words, const QString &key, const QString &value)
{
    QList<T> items;
    // Relies on each list key being a plural in "s": a new list key with another ending would give
    // a wrong singular.
    const QString noun = key.chopped(1); // "lights" lists lights
    // Empty parts are kept, so a doubled or trailing comma, as in "ball,,diamond", hands lookUp an
    // empty word instead of being passed over.
    for (const QString &word : value.split(u',')) {
        const T item = lookUp(words, noun, word);
        // Compares the enumerators, not the spellings, so two words for one value would count as a
        // repeat too.
        if (items.contains(item))
            fail(QStringLiteral("\"%1\" is listed twice in the picture's %2").arg(word, key));
        items << item;
    }
    return items;
}

// What is wrong with an aspect that is neither a name nor a bearing from 000 to 359.
QString aspectFault(const QString &value)
{
    // Also matches a lone "-" or ".", since each part is optional; the search for a digit rules
    // those out as numbers.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*([.,][0-9]*)?$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const bool numeric = number.match(value).hasMatch() && value.contains(digit);
    const QString quoted = QStringLiteral("aspect \"%1\"").arg(value);
    if (!numeric)
        return QStringLiteral("unknown %1 (known: ahead, starboard, port, astern, or the "
                              "viewer's bearing from her bow in whole degrees, 000 to 359)")
            .arg(quoted);
    // The tests run from the most telling fault to the least, and the first match wins: "-12.5" is
    // reported as negative, not as a fraction, and "0360" as too long, not as out of range.
    if (value.startsWith(u'-'))
        return QStringLiteral("%1 is a negative bearing: bearings run clockwise from her bow, "
                              "000 to 359 (350 is 10 degrees on her port bow)")
            .arg(quoted);
    if (value.contains(u'.') || value.contains(u','))
        return QStringLiteral("%1 is not a whole number of degrees: bearings are whole "
                              "degrees, 000 to 359")
            .arg(quoted);
    if (value.size() > 3)
        return QStringLiteral("%1 has more than three digits: bearings are written 000 to 359")
            .arg(quoted);
    // Given that readAspect has refused the value, only the plain numbers 360 to 999 get this far.
    return QStringLiteral("%1 is out of range: bearings run from 000 (right ahead) to 359")
        .arg(quoted);
}

// One of the four names, or the viewer's bearing from her bow in whole degrees.
void readAspect(PD &d, const QString &value)
{
    for (const auto &[word, aspect] : aspectWords) {
        if (value == QLatin1String(word)) {
            // A name sets the bearing but not bearingInDegrees, which keeps apart aspects written
            // as a name and those written as a number, even where both give the same angle.
            d.bearing = int(aspect);
            return;
        }
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    // The pattern limits the value to three digits, so toInt() cannot overflow. Leading zeros are
    // optional and do not mean octal: "7", "07" and "007" all give 7, and "045" gives 45.
    if (!digits.match(value).hasMatch() || value.toInt() > 359)
        fail(aspectFault(value));
    d.bearing = value.toInt();
    d.bearingInDegrees = true;
}

// Applies one key=value word; returns false when the key is unknown.
bool apply(PD &d, const QString &key, const QString &value)
{
    // False speaks only of the key. A bad value under a known key, such as aspect=400, leaves as
    // an exception instead, so the caller's message about unknown keys stays true.
    if (key == u"time")
        d.time = lookUp(timeWords, key, value);
    else if (key == u"vessel")
        d.vessel = lookUp(vesselWords, key, value);
    else if (key == u"length")
        d.length = lookUp(lengthWords, key, value);
    else if (key == u"aspect")
        readAspect(d, value);
    else if (key == u"lights")
        d.lights = lookUpList(lightWords, key, value);
    else if (key == u"shapes")
        d.shapes = lookUpList(shapeWords, key, value);
    else if (key == u"flags")
        d.flags = lookUpList(flagWords, key, value);
    else if (key == u"tow")
        d.tow = lookUp(towWords, key, value);
    else if (key == u"view")
        d.view = lookUp(viewWords, key, value);
    else
        return false;
    return true;
}

// Whether the words describe a view from above.
bool isPlan(const QStringList &words)
{
    // Matches the whole word at any position, so view=plan decides how the text is read even when
    // it is not first.
    return words.contains(QStringLiteral("view=plan"));
}

// Sailing vessels, rowing boats, seaplanes and air-cushion vessels are not drawn towing.
void checkTow(const PD &d)
{
    const bool canTow = d.vessel != PD::Vessel::Sail && d.vessel != PD::Vessel::Rowing &&
                        d.vessel != PD::Vessel::Seaplane && d.vessel != PD::Vessel::AirCushion;
    // Tested before the lights, so for a sailing vessel with both tow=ahead and tow-lights the
    // message names the vessel.
    if (d.tow != PD::Tow::None && !canTow)
        fail(
            QStringLiteral("tow= is not drawn for a vessel=%1").arg(wordOf(vesselWords, d.vessel)));
    // Fails for tow=astern and equally when there is no tow= at all, as the lights then have no
    // vessel to sit on.
    if (d.has(PD::Light::TowLights) && d.tow != PD::Tow::Ahead && d.tow != PD::Tow::Alongside)
        fail(QStringLiteral("tow-lights light a vessel pushed ahead or towed alongside: give "
                            "tow=ahead or tow=alongside"));
}

// Rule 25(c): the masthead red over green is never shown with the combined lantern, and
// the two would be drawn one over the other.
void checkSailLights(const PD &d)
{
    if (d.has(PD::Light::SailTop) && d.has(PD::Light::Tricolour))
        fail(QStringLiteral("sail-top and tricolour are never shown together (Rule 25(c))"));
}

} // namespace

PictureDescription PictureDescription::parse(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    PictureDescription d;
    if (isPlan(words)) {
        d.view = View::Plan;
        // Gets the text as it was given, view=plan included. The checks below, such as the one for
        // required keys, do not apply to a plan, hence the early return.
        d.plan = PlanDescription::parse(text);
        return d;
    }
    QSet<QString> seen;
    for (const QString &word : words) {
        // Splits at the first "=", so "a=b=c" has the value "b=c". An index of -1 is a word
        // without "=", 0 is one without a key as in "=day", and the last position is one without a
        // value as in "time=".
        const qsizetype equals = word.indexOf(u'=');
        if (equals <= 0 || equals == word.size() - 1)
            fail(QStringLiteral("picture word \"%1\" is not key=value").arg(word));
        const QString key = word.left(equals);
        // A repeat is refused even when both values agree, so a later word never silently replaces
        // an earlier one.
        if (seen.contains(key))
            fail(QStringLiteral("picture key \"%1\" is given twice").arg(key));
        // Caught before apply(), which would only call the key unknown; here the message can name
        // the missing view=plan.
        if (key == u"own" || key == u"other")
            fail(QStringLiteral("%1= opens a vessel of a view from above: begin with view=plan")
                     .arg(key));
        if (!apply(d, key, word.mid(equals + 1)))
            fail(QStringLiteral("unknown picture key \"%1\" (known: view, time, vessel, "
                                "length, aspect, lights, shapes, flags, tow)")
                     .arg(key));
        seen.insert(key);
    }
    // Can only be judged after the loop, as the words come in any order. The other keys may be
    // left out, and their fields then keep the values of a fresh PictureDescription.
    for (const char *required : {"time", "vessel", "aspect"}) {
        if (!seen.contains(QLatin1String(required)))
            fail(QStringLiteral("the picture has no %1= word").arg(QLatin1String(required)));
    }
    // These compare fields set by different words, so they must wait until all are read: in
    // "tow=ahead vessel=sail" the tow is stored before the vessel is known.
    checkTow(d);
    checkSailLights(d);
    return d;
}
