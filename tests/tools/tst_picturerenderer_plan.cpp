// The view from above: what its words mean, what it refuses, and the geometry read back
// from the stored bitmap (sectors, headings, lanes, sails, day signals, radar).

#include "PictureProbe.h"
#include "tools/pictures/PicturePalette.h"
#include "tools/pictures/plan/PlanGeometry.h"

#include "tools/pictures/DescriptionError.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace picture_probe;

namespace {

// Reads a description without drawing it, so a test can check positions or work out where to look
// in the bitmap. A refused description throws DescriptionError, which ends any test that does not
// catch it, so the text passed in must be valid.
PlanDescription plan(const QString &text)
{
    return PictureDescription::parse(text).plan;
}

// Turns a vessel's place in miles into picture pixels. The drawn scenes here give no scale= word,
// so the 40 pixels to the mile must agree with what the renderer uses by default; otherwise every
// probe taken from here lands in the wrong place.
QPointF pictureAt(const PlanDescription::Vessel &v, double scale = 40)
{
    return plan_geometry::toPicture(v.position, scale);
}

// Rounds to the nearest whole pixel. There is no bounds check, so a probe must lie inside the
// image. The value carries its alpha byte, and colours compared with it must carry the same one.
QRgb pixel(const QImage &image, QPointF at)
{
    return image.pixel(at.toPoint());
}

QString hex(QRgb colour)
{
    return QString::number(colour, 16);
}

// The pixels of a colour inside a box.
int countIn(const QImage &image, QRgb colour, const QRect &box)
{
    int count = 0;
    // The last row and column belong to a QRect, hence <=. Testing contains() before reading lets
    // the box hang over the edge of the image, where its pixels simply count as no match.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.rect().contains(x, y) && image.pixel(x, y) == colour;
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a _data partner once for every row that
// partner adds. Most tests use the same text twice: plan() gives the positions and stored() the
// bitmap, which is then probed at those positions. The type named in QFETCH must match that of the
// column.
class TestPlanPicture : public QObject
{
    Q_OBJECT

private slots:
    void placesByRelativeBearing();
    void ownEarlierPositions();
    void refusesFaults_data();
    void refusesFaults();
    void sectors_data();
    void sectors();
    void headings_data();
    void headings();
    void laneArrows_data();
    void laneArrows();
    void mainsailToLeeward_data();
    void mainsailToLeeward();
    void daySignals_data();
    void daySignals();
    void faintIsOutlineOnly();
    void labelsWithoutFonts();
    void radarShowsEchoesOnly();
};

// Bearings are relative to the own heading, distances in miles; a description may run
// over several lines.
void TestPlanPicture::placesByRelativeBearing()
{
    // Bearing 000 on heading 090 is true 090, so the fishing vessel stands at (1+2, -1) = (3, -1).
    // Bearing 270 gives 360, true north, so the third vessel stands at (1, -1+3) = (1, 2).
    const PlanDescription d = plan(u"view=plan scale=20\n  own=power heading=090 at=1,-1\n"
                                   u"  other=fishing heading=000 bearing=000 distance=2\n"
                                   u"  other=power heading=000 bearing=270 distance=3"_s);
    QCOMPARE(d.scale, 20.0);
    // A failed QCOMPARE leaves the test at once, so the indexing below never runs on a shorter
    // list.
    QCOMPARE(d.vessels.size(), 3);
    QVERIFY(d.vessels[0].own);
    QCOMPARE(d.vessels[0].position, QPointF(1, -1));
    // Right ahead of a vessel heading east is east of her; her port beam is north.
    QVERIFY(qAbs(d.vessels[1].position.x() - 3) < 1e-9 &&
            qAbs(d.vessels[1].position.y() + 1) < 1e-9);
    QVERIFY(qAbs(d.vessels[2].position.x() - 1) < 1e-9 &&
            qAbs(d.vessels[2].position.y() - 2) < 1e-9);
    QCOMPARE(d.vessels[1].kind, PlanDescription::Kind::Fishing);
}

// An earlier position of the own vessel is a faint own=, not a second own vessel; the
// others stand relative to the one that is not faint.
void TestPlanPicture::ownEarlierPositions()
{
    // The vessels keep the order of the text: index 0 is the faint position and index 1 the
    // present one. The other vessel, one mile east, must come out at (1, -2); reckoned from the
    // faint position she would be at (1, -4).
    const PlanDescription d = plan(u"view=plan own=power heading=000 at=0,-4 faint=yes label=1 "
                                   u"own=power heading=000 at=0,-2 label=2 "
                                   u"other=power heading=270 bearing=090 distance=1"_s);
    QCOMPARE(d.own().position, QPointF(0, -2));
    QCOMPARE(d.vessels[2].position, QPointF(1, -2));
    // The same scene without its labels. They do not move a vessel, so the positions in d still
    // hold for this bitmap.
    const QImage image = stored(u"view=plan own=power heading=000 at=0,-4 faint=yes "
                                u"own=power heading=000 at=0,-2 "
                                u"other=power heading=270 bearing=090 distance=1"_s);
    QCOMPARE(pixel(image, pictureAt(d.vessels[0])), palette::planSea); // an outline
    QCOMPARE(pixel(image, pictureAt(d.vessels[1])), palette::planOwn);
}

void TestPlanPicture::refusesFaults_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("fault");

    // The own part ends in a space and the other part does not, so they join directly, and a word
    // added after them needs its own leading space. Each row should break one rule only, or
    // another fault might be reported first.
    const QString own = u"view=plan own=power heading=000 "_s;
    const QString other = u"other=power heading=090 bearing=010 distance=2"_s;
    QTest::newRow("unknown kind") << own + u"other=submarine heading=0 bearing=0 distance=1"_s
                                  << u"unknown kind \"submarine\""_s;
    // Vessels are counted from 1 in the order written, with the own vessel included, so the first
    // other vessel is vessel 2 in the message.
    QTest::newRow("unknown vessel word")
        << own + other + u" speed=12"_s << u"vessel 2 (other=power): unknown word \"speed\""_s;
    QTest::newRow("unknown scene word")
        << u"view=plan fog=yes "_s + own + other << u"unknown picture key \"fog\""_s;
    // Words after an own= or other= belong to that vessel, so a word for the whole scene has to
    // stand before the first of them.
    QTest::newRow("scene word after the vessels")
        << own + other + u" wind=090"_s << u"scene word"_s;
    // North is written 000; 360 is refused rather than wrapped round.
    QTest::newRow("heading 360") << u"view=plan own=power heading=360 "_s + other
                                 << u"heading \"360\" is out of range"_s;
    QTest::newRow("heading not whole")
        << u"view=plan own=power heading=12.5 "_s + other << u"heading \"12.5\" is out of range"_s;
    QTest::newRow("bearing out of range")
        << own + u"other=power heading=090 bearing=-10 distance=2"_s << u"bearing \"-10\""_s;
    QTest::newRow("distance zero") << own + u"other=power heading=090 bearing=010 distance=0"_s
                                   << u"distance \"0\" is out of range"_s;
    QTest::newRow("distance over 12")
        << own + u"other=power heading=090 bearing=010 distance=12.5"_s
        << u"distance \"12.5\" is out of range"_s;
    QTest::newRow("no own vessel") << u"view=plan "_s + other << u"no own vessel"_s;
    // Neither own= is faint here. With faint=yes on one of them the pair would be an earlier and a
    // present position, as in ownEarlierPositions().
    QTest::newRow("two own vessels")
        << own + u"own=sail tack=port heading=000 "_s + other << u"2 own vessels"_s;
    QTest::newRow("no other vessel") << own << u"0 other vessels"_s;
    // Seven copies of a valid vessel, joined by spaces, so that only their number is at fault.
    QTest::newRow("seven others")
        << own + QStringList(7, u"other=power heading=000 bearing=000 distance=1"_s).join(u' ')
        << u"7 other vessels"_s;
    QTest::newRow("key twice in one vessel")
        << own + other + u" heading=180"_s << u"\"heading\" is given twice"_s;
    QTest::newRow("sail without tack")
        << own + u"other=sail heading=090 bearing=010 distance=2"_s << u"has no tack= word"_s;
    QTest::newRow("tack on a power-driven vessel")
        << own + other + u" tack=port"_s << u"\"tack\" is for a sailing vessel"_s;
    QTest::newRow("other without distance")
        << own + u"other=power heading=090 bearing=010"_s << u"has no distance= word"_s;
    QTest::newRow("bearing of the own vessel")
        << u"view=plan own=power heading=000 bearing=010 "_s + other << u"other vessels only"_s;
    // At 40 pixels to the mile, 2.2 miles east of the centre is 88 pixels. The radar test places a
    // vessel 2 miles east, so the limit lies between the two.
    QTest::newRow("beyond the edge")
        << own + u"other=power heading=000 bearing=090 distance=2.2"_s
        << u"vessel 2 (other=power) falls outside the picture: she stands 2.20 miles east"_s;
    QTest::newRow("own vessel beyond the bottom")
        << u"view=plan own=power heading=000 at=0,-5.6 "_s + other << u"outside the picture"_s;
    QTest::newRow("label F") << own + other + u" label=F"_s << u"label \"F\""_s;
    // mid(10) drops the ten characters of "view=plan " from the own part, so that rings=2 can
    // stand among the scene words without view= being given twice.
    QTest::newRow("rings without radar")
        << u"view=plan rings=2 "_s + own.mid(10) + other << u"radar=yes"_s;
    // From here on the rows are side views, or vessel words given without view=plan. They pass
    // through the same parse() and are refused with the same exception type.
    QTest::newRow("vessel words in a side view")
        << u"time=day own=power heading=000"_s << u"begin with view=plan"_s;
    QTest::newRow("tow on a sailing vessel")
        << u"time=day vessel=sail aspect=port tow=astern"_s << u"tow= is not drawn"_s;
    QTest::newRow("red over green with the combined lantern")
        << u"time=night vessel=sail length=small aspect=ahead lights=sail-top,tricolour"_s
        << u"never shown together (Rule 25(c))"_s;
    QTest::newRow("tow lights without a tow")
        << u"time=night vessel=tug aspect=port lights=sidelights,tow-lights"_s
        << u"give tow=ahead or tow=alongside"_s;
    QTest::newRow("unknown tow") << u"time=day vessel=tug aspect=port tow=behind"_s
                                 << u"unknown tow \"behind\""_s;
}

void TestPlanPicture::refusesFaults()
{
    QFETCH(QString, description);
    QFETCH(QString, fault);

    try {
        PictureDescription::parse(description);
        // QFAIL returns from the test, so accepting a faulty description cannot pass unnoticed. An
        // exception of another type is not caught below and also fails the row.
        QFAIL("the description was accepted");
    } catch (const DescriptionError &e) {
        // Only a fragment of the message is compared, so the surrounding wording may change. On a
        // mismatch the full message is printed.
        QVERIFY2(e.text().contains(fault), qPrintable(e.text()));
    }
}

// Whose sectors, seen from where: the probe lies just beyond the vessel that looks,
// on the line from the vessel whose lights she sees.
void TestPlanPicture::sectors_data()
{
    QTest::addColumn<QString>("description");
    // Both numbers are indices into the vessels: 0 is the own vessel and 1 the other. The light
    // column holds the plain light colour; sectors() works out the tint it leaves on the sea.
    QTest::addColumn<int>("lights"); // the vessel whose sectors are drawn
    QTest::addColumn<int>("seer");
    QTest::addColumn<QRgb>("light");

    const QString own = u"view=plan own=power heading=000 "_s;
    // She stands north-west of the own vessel, who therefore bears 135 from her. On her heading of
    // 090 that is 45 degrees to starboard, inside her green sector.
    QTest::newRow("crossing from port: her green reaches the own vessel")
        << own + u"other=power heading=090 bearing=315 distance=2 sectors=yes"_s << 1 << 0
        << palette::green;
    QTest::newRow("crossing from starboard: her red")
        << own + u"other=power heading=270 bearing=045 distance=2 sectors=yes"_s << 1 << 0
        << palette::red;
    QTest::newRow("overtaking: her stern light")
        << own + u"other=power heading=000 bearing=000 distance=2 sectors=yes"_s << 1 << 0
        << palette::white;
    QTest::newRow("fine on the own port bow: in her red")
        << u"view=plan own=power heading=000 sectors=yes other=power heading=090 bearing=340 "
           u"distance=2"_s
        << 0 << 1 << palette::red;
    QTest::newRow("fine on the own starboard bow: in her green")
        << u"view=plan own=power heading=000 sectors=yes other=power heading=090 bearing=020 "
           u"distance=2"_s
        << 0 << 1 << palette::green;
    // Two points are 22.5 degrees, so the sidelights end at 112.5 from ahead. A bearing of 135 is
    // well inside the stern light's sector.
    QTest::newRow("two points abaft her beam: in her stern light")
        << u"view=plan own=power heading=000 sectors=yes other=power heading=090 bearing=135 "
           u"distance=2"_s
        << 0 << 1 << palette::white;
    // Relative bearing 340 on heading 090 is true 070. Sectors that failed to turn with the
    // heading would show green there, not red.
    QTest::newRow("heading east, fine on her port bow")
        << u"view=plan own=power heading=090 sectors=yes other=power heading=000 bearing=340 "
           u"distance=1.5"_s
        << 0 << 1 << palette::red;
}

void TestPlanPicture::sectors()
{
    QFETCH(QString, description);
    QFETCH(int, lights);
    QFETCH(int, seer);
    QFETCH(QRgb, light);

    const PlanDescription d = plan(description);
    const QImage image = stored(description);
    const QPointF from = pictureAt(d.vessels[lights]), to = pictureAt(d.vessels[seer]);
    const QLineF line(from, to);
    // Goes 24 pixels past the seer, so that her own hull does not cover the tint. With the vessels
    // 2 miles apart the line is 80 pixels long, and the step is 24/80 = 0.3 of it. The two must
    // not share a position, or the length is zero.
    const QPointF probe = to + (to - from) / line.length() * 24;
    const QRgb expected = palette::sectorTint(light, palette::planSea);
    QVERIFY2(pixel(image, probe) == expected,
             qPrintable(hex(pixel(image, probe)) + u" instead of "_s + hex(expected)));
}

void TestPlanPicture::headings_data()
{
    QTest::addColumn<int>("heading");

    for (int heading : {0, 45, 90, 180, 270, 315})
        QTest::addRow("%03d", heading) << heading;
}

// North-up: the heading line leaves the bow in the heading's direction (090 to the
// right), and nothing trails astern.
void TestPlanPicture::headings()
{
    QFETCH(int, heading);

    // Relative bearing plus heading must make true 180. For heading 45 this gives 495 % 360 = 135,
    // and 45 + 135 = 180. Starting from 540 instead of 180 keeps the value from going negative for
    // headings above 180.
    const int bearing = (540 - heading) % 360; // the other vessel due south, out of the way
    const QString description =
        u"view=plan own=power heading=%1 at=0,2 other=power heading=000 bearing=%2 distance=5"_s
            .arg(heading)
            .arg(bearing);
    const QImage image = stored(description);
    const QPointF centre = pictureAt(plan(description).vessels[0]);
    // A step of 25 pixels from the centre of the vessel. The heading line must still be there at
    // 25 and have ended by 25 * 1.6 = 40. On heading 180 the other vessel is also ahead, but 200
    // pixels off, clear of both probes.
    const QPointF ahead = plan_geometry::direction(heading) * 25;
    QVERIFY(pixel(image, centre + ahead) != palette::planSea);
    QCOMPARE(pixel(image, centre - ahead), palette::planSea);
    QCOMPARE(pixel(image, centre + ahead * 1.6), palette::planSea);
}

void TestPlanPicture::laneArrows_data()
{
    QTest::addColumn<int>("scheme");
    // Each lane's middle is 0.75 miles from the centre, to the right of its traffic's direction.
    // For tss=045 that is 0.75 * 0.70711 = 0.53033 east and as much south.
    QTest::addColumn<QPointF>("lane"); // its middle, miles east and north of the centre
    QTest::addColumn<int>("direction");

    QTest::newRow("tss=000: northbound lane to the east") << 0 << QPointF(0.75, 0) << 0;
    QTest::newRow("tss=000: southbound lane to the west") << 0 << QPointF(-0.75, 0) << 180;
    // A scheme turned by 180 degrees has the same two lanes, so the eastern one must still run
    // north.
    QTest::newRow("tss=180: the same scheme") << 180 << QPointF(0.75, 0) << 0;
    QTest::newRow("tss=090: eastbound lane to the south") << 90 << QPointF(0, -0.75) << 90;
    QTest::newRow("tss=090: westbound lane to the north") << 90 << QPointF(0, 0.75) << 270;
    QTest::newRow("tss=045: north-eastbound lane to the south-east")
        << 45 << QPointF(0.53033, -0.53033) << 45;
}

// The arrow's head is broad, its shaft narrow: off the axis, the arrow's colour lies
// towards its tip and not towards its tail.
void TestPlanPicture::laneArrows()
{
    QFETCH(int, scheme);
    QFETCH(QPointF, lane);
    QFETCH(int, direction);

    // Both vessels stand at 1.8 miles west and 2 or 3 miles south, out of the way of the arrows
    // probed near the centre.
    const QImage image = stored(u"view=plan tss=%1 own=power heading=000 at=-1.8,-3 "
                                u"other=power heading=000 bearing=000 distance=1"_s.arg(scheme));
    const QPointF middle = plan_geometry::toPicture(lane, 40);
    const QPointF along = plan_geometry::direction(direction) * 6;
    // The probes lie 4.8 pixels to either side of the axis, 6 pixels before and behind the middle.
    // An arrow drawn backwards would swap the two pairs and fail both.
    const QPointF across = plan_geometry::direction(direction + 90) * 4.8;
    QCOMPARE(pixel(image, middle), palette::planArrow);
    QCOMPARE(pixel(image, middle + along + across), palette::planArrow);
    QCOMPARE(pixel(image, middle + along - across), palette::planArrow);
    QVERIFY(pixel(image, middle - along + across) != palette::planArrow);
    QVERIFY(pixel(image, middle - along - across) != palette::planArrow);
}

void TestPlanPicture::mainsailToLeeward_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QString>("tack");
    QTest::addColumn<int>("lee"); // +1 her starboard side, -1 her port side

    QTest::newRow("north, port tack") << 0 << u"port"_s << 1;
    QTest::newRow("north, starboard tack") << 0 << u"starboard"_s << -1;
    QTest::newRow("east, port tack") << 90 << u"port"_s << 1;
    QTest::newRow("south-west, starboard tack") << 225 << u"starboard"_s << -1;
}

// The wind on her port side puts her mainsail over her starboard side (Rule 12(b)).
void TestPlanPicture::mainsailToLeeward()
{
    QFETCH(int, heading);
    QFETCH(QString, tack);
    QFETCH(int, lee);

    const QString description = u"view=plan own=sail tack=%1 heading=%2 at=0,0 other=power "
                                u"heading=000 bearing=%3 distance=4"_s.arg(tack)
                                    .arg(heading)
                                    .arg((540 - heading) % 360);
    const QImage image = stored(description);
    const QPointF centre = pictureAt(plan(description).vessels[0]);
    // A step of one pixel towards her starboard side. On heading 90 it points south, which is down
    // in the picture.
    const QPointF starboard = plan_geometry::direction(heading + 90);
    int toLee = 0, toWindward = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // White stands for the sail here, so the scene must hold nothing else that is white: a
            // label, for one, would bring its white rim.
            if (image.pixel(x, y) != palette::white)
                continue;
            const QPointF d = QPointF(x, y) - centre;
            // The dot product is the pixel's signed distance from her centreline, positive to
            // starboard. Multiplied by lee it is positive on the lee side for either tack. A pixel
            // exactly on the centreline counts as windward, which is part of why up to two are
            // allowed there.
            const double side = d.x() * starboard.x() + d.y() * starboard.y();
            (side * lee > 0 ? toLee : toWindward) += 1;
        }
    }
    QVERIFY2(toLee > 15 && toWindward <= 2, qPrintable(u"%1 %2"_s.arg(toLee).arg(toWindward)));
}

void TestPlanPicture::daySignals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("shapes");

    QTest::newRow("power") << u"power"_s << 0;
    QTest::newRow("fishing: two cones") << u"fishing"_s << 2;
    QTest::newRow("not under command: two balls") << u"nuc"_s << 2;
    QTest::newRow("restricted: ball, diamond, ball") << u"ram"_s << 3;
    QTest::newRow("constrained by her draught: cylinder") << u"cbd"_s << 1;
    QTest::newRow("towing") << u"towing"_s << 0;
    QTest::newRow("at anchor: a ball") << u"anchored"_s << 1;
}

// Her day signals stand upright beside her, in a vertical line, clear of her hull.
void TestPlanPicture::daySignals()
{
    QFETCH(QString, kind);
    QFETCH(int, shapes);

    const QString description =
        u"view=plan own=power heading=000 other=%1 heading=060 bearing=000 distance=3"_s.arg(kind);
    const QImage image = stored(description);
    const QPointF vessel = pictureAt(plan(description).vessels[1]);
    QList<Blob> found;
    // Black must come from the day signals alone, so neither vessel has a label, whose ink is
    // black too. Blobs under six pixels are dropped as specks, not counted as shapes.
    for (const Blob &blob : blobs(image, palette::black)) {
        if (blob.pixels >= 6)
            found << blob;
    }
    // Kinds without shapes expect an empty list here, and the checks below then have nothing to
    // do.
    QCOMPARE(found.size(), shapes);
    if (shapes > 1)
        QVERIFY(inLine(found));
    for (const Blob &shape : std::as_const(found)) {
        // Measured from the middle of the hull to the middle of each shape: beyond 9 pixels to be
        // clear of her, under 40 to still belong to her.
        const double away = QLineF(shape.centre(), vessel).length();
        QVERIFY2(away > 9 && away < 40, QByteArray::number(away));
    }
}

void TestPlanPicture::faintIsOutlineOnly()
{
    const QString description =
        u"view=plan own=power heading=000 other=power heading=270 bearing=030 distance=2"_s;
    const QPointF other = pictureAt(plan(description).vessels[1]);
    QCOMPARE(pixel(stored(description), other), palette::planOther);
    // The added word falls to the last vessel in the text, the other one. She keeps her place, so
    // the same point now shows sea where her solid hull was.
    const QImage faint = stored(description + u" faint=yes"_s);
    QCOMPARE(pixel(faint, other), palette::planSea);
    QVERIFY(countColour(faint, palette::planOther) > 20); // her outline
}

// Labels are strokes: black ink on a white rim beside the vessel, for A to E and 1 to 4.
void TestPlanPicture::labelsWithoutFonts()
{
    const QString description = u"view=plan own=power heading=000 %1 other=power heading=270 "
                                u"bearing=030 distance=2 %2"_s;
    const QImage bare = stored(description.arg(QString(), QString()));
    // Without labels there is no black at all, since power-driven vessels carry no day signals
    // here. Any black found below is therefore label ink.
    QCOMPARE(countColour(bare, palette::black), 0);
    for (const QString &label :
         {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}) {
        const QImage image = stored(description.arg(u"label="_s + label, QString()));
        QVERIFY2(countColour(image, palette::black) > 8, qPrintable(label));
        // The strokes of one character need not touch, so each blob is checked by itself for lying
        // near the own vessel.
        const QList<Blob> ink = blobs(image, palette::black);
        const QPointF own = pictureAt(plan(description.arg(QString(), QString())).vessels[0]);
        for (const Blob &stroke : ink)
            QVERIFY(QLineF(stroke.centre(), own).length() < 30);
    }
}

// In restricted visibility only echoes: no hull, sector, track or day signal; the
// labels stay, the range rings centre on the own vessel and her heading line runs ahead.
void TestPlanPicture::radarShowsEchoesOnly()
{
    // Heading 090 turns the bearings: the fishing vessel at 270 stands north of the own vessel at
    // (0, 1), the ram vessel ahead at (1.5, -2) and the faint sailing vessel at (2, -2).
    const QString description =
        u"view=plan radar=yes rings=2 own=power heading=090 at=0,-2 sectors=yes label=A "
        u"other=fishing heading=180 bearing=270 distance=3 sectors=yes track=200 label=B "
        u"other=ram heading=000 bearing=000 distance=1.5 "
        u"other=sail tack=port heading=000 bearing=000 distance=2 faint=yes"_s;
    const QImage image = stored(description);
    for (QRgb hidden : {palette::planOwn, palette::planOther, palette::black, palette::planSea,
                        palette::sectorTint(palette::red, palette::planSea), palette::planInk})
        QCOMPARE(countColour(image, hidden), 0);
    // Counts blobs of at least eight pixels in one colour. The fishing and ram vessels give the
    // two full echoes and the faint sailing vessel the weaker one; the own vessel gives none.
    const auto echoes = [&image](QRgb colour) {
        const QList<Blob> found = blobs(image, colour);
        return std::count_if(found.begin(), found.end(),
                             [](const Blob &b) { return b.pixels >= 8; });
    };
    QCOMPARE(echoes(palette::radarEcho), 2);
    QCOMPARE(echoes(palette::radarEchoFaint), 1);
    const PlanDescription d = plan(description);
    const QPointF own = pictureAt(d.vessels[0]);
    // Her heading line runs east, bright on the dark screen; nothing astern of her.
    QVERIFY2(qGreen(pixel(image, own + QPointF(30, 0))) >= 0x90,
             qPrintable(hex(pixel(image, own + QPointF(30, 0)))));
    // The same distance astern must be bare screen, which also shows that no ring passes there:
    // the first is 80 pixels out.
    QCOMPARE(pixel(image, own - QPointF(30, 0)), palette::radarScreen);
    // Rings every two miles: one crosses two miles west of her, none one mile west.
    QVERIFY(qGreen(pixel(image, own - QPointF(2 * 40, 0))) >= 0x40);
    QCOMPARE(pixel(image, own - QPointF(40, 0)), palette::radarScreen);
    // Label B beside its echo.
    const QPointF echo = pictureAt(d.vessels[1]);
    // The box covers 14 by 14 pixels above and to the right of the echo. Label strokes take the
    // heading line's colour on radar instead of black, which is why black could be ruled out
    // above.
    QVERIFY(countIn(image, palette::radarHeading,
                    QRectF(echo + QPointF(4, -14), QSizeF(14, 14)).toRect()) > 8);
}

// Runs on a QCoreApplication without a GUI. Painting shapes on a QImage works that way, but
// drawing text with fonts needs a QGuiApplication, so the labels have to be strokes. The moc file
// is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPlanPicture)
#include "tst_picturerenderer_plan.moc"
