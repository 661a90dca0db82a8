// The picture renderer: which lights and shapes appear, where, and in which colours,
// read back from the stored bitmap the way the program reads it.

#include "PictureProbe.h"
#include "tools/pictures/PicturePalette.h"
#include "tools/pictures/side/PictureLayout.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using namespace picture_probe;

namespace {

// Half of the picture's width of 174 pixels, so the column in which a vessel seen end-on is
// centred. The position checks measure left and right from here, mostly with a margin, since a
// patch's centre need not fall on a whole pixel.
constexpr double middle = 87;

// The columns from the leftmost to the rightmost pixel of the larger patches of a colour
// (left > right when there is none): a hull or a barge, not stray edge pixels.
std::pair<int, int> span(const QImage &image, QRgb colour)
{
    // Starts as a null rectangle, which a union ignores, so the first patch that is large enough
    // sets the box and later ones only widen it.
    QRect box;
    for (const Blob &blob : blobs(image, colour)) {
        // A patch of 19 pixels is dropped and one of 20 counts. Without this limit a few blended
        // edge pixels that happen to match the colour could stretch the span far beyond the hull.
        if (blob.pixels >= 20)
            box |= blob.box;
    }
    // Both columns are inclusive, as QRect::right() is the last column inside the box. The pair 0,
    // -1 cannot come from a real patch, and tows() relies on that -1 to tell that no barge was
    // drawn.
    return box.isNull() ? std::pair{0, -1} : std::pair{box.left(), box.right()};
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once for
// each row of that table. A row gives a textual description and what its picture must show; the
// test draws the picture, reads the stored bitmap back and counts the patches of each signal
// colour. Only when the counts agree do lights() and shapes() pass the row's checks to verify(),
// which compares positions. The tow tests do their own comparing, and no state is kept in the
// object between rows.
class TestPictureRenderer : public QObject
{
    Q_OBJECT

public:
    // What the relative places of the lights or shapes must show.
    enum class Check {
        GreenLeftOfRed,   // seen from ahead: starboard (green) on the viewer's left
        WhitesInLine,     // seen from ahead: the masthead lights one above the other
        BowLowerRight,    // from starboard: bow to the right, its masthead light lower
        BowLowerLeft,     // from port: bow to the left
        BowHigherRight,   // anchor lights from starboard: the forward one higher
        NoRedOrGreen,     // from astern: no sidelight, not even its glow
        YellowAboveWhite, // towing light above the stern light
        RedsInLine,
        GreenAboveWhite, // trawling
        PassSideLeft,    // dredger from ahead: greens to starboard, reds to port
        BallDiamondBall,
        SignalsApart, // two signals in one column: parted by more than their own shapes are
        BallsInLine,
        ApexDown,
        ApexesTogether,
        Triangle, // mine clearance: foremast head and both yardarms
        BallsRightDiamondsLeft,
        TallerThanWide,
        FlagA,
        MastheadAboveSignals,     // the masthead light signalClearance above the signal column
        FishingClearOfSidelights, // lower all-round light twice the spacing above sidelights
        AnchorLightsApart,        // forward anchor light 4.5 m (2.25 gaps) above the after one
    };
    // Registers the enumerators with the class's meta-object, so that Qt can turn a value into its
    // name.
    Q_ENUM(Check)

private slots:
    void storedAsSmallBitmap();
    void lights_data();
    void lights();
    void shapes_data();
    void shapes();
    void tows_data();
    void tows();
    void towLights_data();
    void towLights();
    void sameBytesTwice_data();
    void sameBytesTwice();

private:
    // Not a slot, so Qt Test does not run it as a test of its own. A failing QVERIFY leaves only
    // verify(): the caller's loop goes on to the next check, while the row is already recorded as
    // failed.
    void verify(Check check, const QImage &image);
};

using Checks = QList<TestPictureRenderer::Check>;

// Where a barge or a vessel alongside lies, against the hull of the vessel towing her.
enum class Barge { None, AheadRight, AheadLeft, Right, Left, Broader };
// Lets the table columns, which hold their values by meta-type, store a Barge and hand it back to
// QFETCH. It has to stand at global scope, after the enum.
Q_DECLARE_METATYPE(Barge)

void TestPictureRenderer::storedAsSmallBitmap()
{
    const QByteArray bitmap =
        picture_probe::bitmap(u"time=day vessel=power length=large aspect=ahead shapes=ball"_s);
    // The two letters that open every Windows bitmap file: the stored bytes begin with the file
    // header.
    QVERIFY(bitmap.startsWith("BM"));
    // One byte a pixel fits and three do not: rows padded to 176 bytes give 176 x 464 = 81,664
    // bytes, plus headers and a palette of about 1 KB, while 24 bits a pixel would need 524 x 464
    // = 243,136.
    QVERIFY2(bitmap.size() < 100'000, QByteArray::number(bitmap.size()));
    const QImage image = picture_value::decode(bitmap);
    QCOMPARE(image.size(), QSize(174, 464));
    QCOMPARE(image.depth(), 8);
    // Passing a complete bitmap through withHeader() must not change what is decoded from it.
    QCOMPARE(picture_value::decode(picture_value::withHeader(bitmap)), image);
}

void TestPictureRenderer::lights_data()
{
    // The four numbers are patches of colour seen in the picture, not lamps carried: a light whose
    // arc does not reach the viewer is listed in the description yet not counted. Columns must
    // keep the names and types that lights() fetches.
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("yellow");
    QTest::addColumn<Checks>("checks");

    // Ends in "aspect=" so that a row only appends the bearing. The same five lights then give
    // different counts: two white, one red and one green from ahead, but a single white, the stern
    // light, from astern.
    const QString power = u"time=night vessel=power length=large lights=masthead,masthead-aft,"
                          u"sidelights,stern aspect="_s;
    QTest::newRow("power, ahead") << power + u"ahead"_s << 2 << 1 << 1 << 0
                                  << Checks{Check::GreenLeftOfRed, Check::WhitesInLine};
    QTest::newRow("power, starboard")
        << power + u"starboard"_s << 2 << 0 << 1 << 0 << Checks{Check::BowLowerRight};
    QTest::newRow("power, port") << power + u"port"_s << 2 << 1 << 0 << 0
                                 << Checks{Check::BowLowerLeft};
    QTest::newRow("power, astern")
        << power + u"astern"_s << 1 << 0 << 0 << 0 << Checks{Check::NoRedOrGreen};
    QTest::newRow("towing, astern")
        << u"time=night vessel=tug length=medium aspect=astern lights=masthead-2,sidelights,stern,towing"_s
        << 1 << 0 << 0 << 1 << Checks{Check::YellowAboveWhite};
    QTest::newRow("towing, ahead")
        << u"time=night vessel=tug length=medium aspect=ahead lights=masthead-3,sidelights,stern,towing"_s
        << 3 << 1 << 1 << 0 << Checks{Check::WhitesInLine};
    QTest::newRow("not under command")
        << u"time=night vessel=power length=large aspect=starboard lights=nuc"_s << 0 << 2 << 0 << 0
        << Checks{Check::RedsInLine};
    // The three reds show all round, so they are counted from astern as well; the one white is the
    // stern light, the masthead lights being out of their arc.
    QTest::newRow("constrained by draught, astern")
        << u"time=night vessel=power length=large aspect=astern lights=cbd,masthead,masthead-aft,sidelights,stern"_s
        << 1 << 3 << 0 << 0 << Checks{Check::RedsInLine};
    QTest::newRow("tricolour, ahead")
        << u"time=night vessel=sail length=small aspect=ahead lights=tricolour"_s << 0 << 1 << 1
        << 0 << Checks{Check::GreenLeftOfRed};
    QTest::newRow("tricolour, astern")
        << u"time=night vessel=sail length=small aspect=astern lights=tricolour"_s << 1 << 0 << 0
        << 0 << Checks{Check::NoRedOrGreen};
    QTest::newRow("trawling")
        << u"time=night vessel=fishing length=medium aspect=port lights=trawling"_s << 1 << 0 << 1
        << 0 << Checks{Check::GreenAboveWhite};
    // The counts add up over three signals: red, white, red in the middle column, two reds on the
    // obstructed side and two greens on the clear side make one white, four reds and two greens.
    QTest::newRow("dredger")
        << u"time=night vessel=dredger length=large aspect=ahead lights=ram,obstruction-side,pass-side"_s
        << 1 << 4 << 2 << 0 << Checks{Check::PassSideLeft};
    QTest::newRow("at anchor")
        << u"time=night vessel=power length=large aspect=starboard lights=anchor,anchor-aft"_s << 2
        << 0 << 0 << 0 << Checks{Check::BowHigherRight};
    // The yellow all-round light shows while no red or green may, so this row also holds
    // tintedPixels() to leaving yellow out of its count.
    QTest::newRow("air-cushion, astern")
        << u"time=night vessel=air-cushion length=medium aspect=astern lights=masthead,sidelights,stern,air-cushion"_s
        << 1 << 0 << 0 << 1 << Checks{Check::NoRedOrGreen};
    QTest::newRow("special flashing, ahead")
        << u"time=night vessel=power length=medium aspect=ahead lights=special-flashing"_s << 0 << 0
        << 0 << 1 << Checks{};
    QTest::newRow("special flashing, astern")
        << u"time=night vessel=power length=medium aspect=astern lights=special-flashing,stern"_s
        << 1 << 0 << 0 << 0 << Checks{};
    // Four greens are the three of the mine clearance signal and the starboard sidelight.
    QTest::newRow("mine clearance, ahead")
        << u"time=night vessel=power length=large aspect=ahead lights=mine-clearance,masthead,masthead-aft,sidelights,stern"_s
        << 2 << 1 << 4 << 0 << Checks{};
    // Three whites are the two masthead lights and the middle light of the red, white, red column.
    // The after masthead light stands on another mast, so the check has to pick out the one above
    // the column.
    QTest::newRow("restricted, making way, abeam")
        << u"time=night vessel=power length=large aspect=starboard lights=ram,masthead,masthead-aft,sidelights"_s
        << 3 << 2 << 1 << 0 << Checks{Check::MastheadAboveSignals};
    // All four whites must stand in one line here: three masthead lights and, below them, the
    // white of the signal column. The third red is the port sidelight.
    QTest::newRow("restricted and towing, from ahead")
        << u"time=night vessel=tug length=medium aspect=ahead lights=ram,masthead-3,sidelights"_s
        << 4 << 3 << 1 << 0 << Checks{Check::MastheadAboveSignals, Check::WhitesInLine};
    QTest::newRow("constrained by draught, from ahead")
        << u"time=night vessel=power length=medium aspect=ahead lights=cbd,masthead,sidelights"_s
        << 1 << 4 << 1 << 0 << Checks{Check::MastheadAboveSignals};
    QTest::newRow("dredger under way, side columns below")
        << u"time=night vessel=dredger length=large aspect=ahead lights=ram,masthead,obstruction-side,pass-side"_s
        << 2 << 4 << 2 << 0 << Checks{Check::MastheadAboveSignals, Check::PassSideLeft};
    // The red counted from starboard is the upper fishing light, not a sidelight, and the only
    // green is the sidelight. The check depends on this to tell the lights apart.
    QTest::newRow("small vessel fishing")
        << u"time=night vessel=fishing length=small aspect=starboard lights=fishing,sidelights"_s
        << 1 << 1 << 1 << 0 << Checks{Check::FishingClearOfSidelights};
    QTest::newRow("at anchor, medium")
        << u"time=night vessel=power length=medium aspect=port lights=anchor,anchor-aft"_s << 2 << 0
        << 0 << 0 << Checks{Check::AnchorLightsApart};
    // From bearings between the four aspects.
    const QString sail = u"time=night vessel=sail length=medium lights=sidelights,stern aspect="_s;
    QTest::newRow("sailing, from her starboard bow (030)")
        << sail + u"030"_s << 0 << 0 << 1 << 0 << Checks{};
    QTest::newRow("sailing, from her port quarter (200)")
        << sail + u"200"_s << 1 << 0 << 0 << 0 << Checks{Check::NoRedOrGreen};
    QTest::newRow("combined lantern, from her port bow (300)")
        << u"time=night vessel=sail length=small aspect=300 lights=tricolour"_s << 0 << 1 << 0 << 0
        << Checks{};
    const QString towing = u"time=night vessel=tug length=medium tow=astern "
                           u"lights=masthead-2,sidelights,stern,towing aspect="_s;
    QTest::newRow("towing, from her starboard bow (060)")
        << towing + u"060"_s << 2 << 0 << 1 << 0 << Checks{Check::WhitesInLine};
    QTest::newRow("towing, from her starboard quarter (160)")
        << towing + u"160"_s << 1 << 0 << 0 << 1
        << Checks{Check::YellowAboveWhite, Check::NoRedOrGreen};
    // replace() changes the string in place, hence the copy of the constant. The white count of 0
    // is not compared in this row, because lights() counts white only where the description says
    // night.
    QTest::newRow("lights are not seen by day")
        << QString(power).replace(u"night"_s, u"day"_s) + u"ahead"_s << 0 << 0 << 0 << 0
        << Checks{Check::NoRedOrGreen};
}

void TestPictureRenderer::lights()
{
    QFETCH(QString, description);
    QFETCH(int, white);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, yellow);
    QFETCH(Checks, checks);

    // The counts are compared before the checks run, and a failed QCOMPARE ends the row. That
    // keeps verify() from calling first() or indexing on an empty list, so a new row must expect
    // at least as many patches as its checks use.
    const QImage image = stored(description);
    QCOMPARE(image.size(), QSize(174, 464));
    QCOMPARE(image.depth(), 8);
    QCOMPARE(blobs(image, PictureRenderer::red).size(), red);
    QCOMPARE(blobs(image, PictureRenderer::green).size(), green);
    QCOMPARE(blobs(image, PictureRenderer::yellow).size(), yellow);
    if (description.contains(u"night"_s)) // by day the white belongs to the superstructure
        QCOMPARE(blobs(image, PictureRenderer::white).size(), white);
    for (Check check : checks)
        verify(check, image);
}

void TestPictureRenderer::shapes_data()
{
    QTest::addColumn<QString>("description");
    // Balls, cones, diamonds and cylinders share one black, so a single count covers them and only
    // the checks tell them apart. Shapes that touched would merge and lower the count.
    QTest::addColumn<int>("black");
    QTest::addColumn<Checks>("checks");

    QTest::newRow("restricted, ahead")
        << u"time=day vessel=power length=large aspect=ahead shapes=ball-diamond-ball"_s << 3
        << Checks{Check::BallDiamondBall};
    QTest::newRow("restricted, port")
        << u"time=day vessel=power length=large aspect=port shapes=ball-diamond-ball"_s << 3
        << Checks{Check::BallDiamondBall};
    QTest::newRow("restricted, from her starboard bow (045)")
        << u"time=day vessel=power length=large aspect=045 shapes=ball-diamond-ball"_s << 3
        << Checks{Check::BallDiamondBall};
    QTest::newRow("aground, from her port quarter (225)")
        << u"time=day vessel=power length=large aspect=225 shapes=three-balls"_s << 3
        << Checks{Check::BallsInLine};
    QTest::newRow("not under command")
        << u"time=day vessel=power length=large aspect=port shapes=two-balls"_s << 2
        << Checks{Check::BallsInLine};
    QTest::newRow("aground")
        << u"time=day vessel=power length=large aspect=starboard shapes=three-balls"_s << 3
        << Checks{Check::BallsInLine};
    QTest::newRow("constrained by draught")
        << u"time=day vessel=power length=large aspect=port shapes=cylinder"_s << 1
        << Checks{Check::TallerThanWide};
    QTest::newRow("sailing under power")
        << u"time=day vessel=sail length=medium aspect=starboard shapes=cone-down"_s << 1
        << Checks{Check::ApexDown};
    QTest::newRow("fishing")
        << u"time=day vessel=fishing length=medium aspect=starboard shapes=two-cones"_s << 2
        << Checks{Check::ApexesTogether};
    QTest::newRow("mine clearance")
        << u"time=day vessel=power length=large aspect=ahead shapes=mine-balls"_s << 3
        << Checks{Check::Triangle};
    // Seven is three in the middle column, two balls on the obstructed side and two diamonds on
    // the clear side.
    QTest::newRow("dredger")
        << u"time=day vessel=dredger length=large aspect=ahead shapes=ball-diamond-ball,obstruction-side,pass-side"_s
        << 7 << Checks{Check::BallsRightDiamondsLeft};
    QTest::newRow("tow over 200 m")
        << u"time=day vessel=tug length=medium aspect=starboard shapes=diamond"_s << 1
        << Checks{Check::TallerThanWide};
    QTest::newRow("restricted while towing, tow over 200 m")
        << u"time=day vessel=tug length=medium aspect=starboard tow=astern "
           u"shapes=ball-diamond-ball,diamond"_s
        << 4 << Checks{Check::BallDiamondBall, Check::SignalsApart};
    // The flag holds no black, so the count is 0 and its check must look for the flag's own
    // colours instead of the list of shapes.
    QTest::newRow("diving") << u"time=day vessel=power length=small aspect=starboard flags=A"_s << 0
                            << Checks{Check::FlagA};
    QTest::newRow("shapes are not seen at night")
        << u"time=night vessel=power length=large aspect=port shapes=two-balls"_s << 0 << Checks{};
}

void TestPictureRenderer::shapes()
{
    QFETCH(QString, description);
    QFETCH(int, black);
    QFETCH(Checks, checks);

    const QImage image = stored(description);
    QCOMPARE(image.size(), QSize(174, 464));
    QCOMPARE(blobs(image, PictureRenderer::black).size(), black);
    for (Check check : checks)
        verify(check, image);
}

void TestPictureRenderer::verify(Check check, const QImage &image)
{
    // The checks rely on blobs() listing patches from the top of the picture down: first() is the
    // highest and last() the lowest. Rows grow downwards, so a smaller y means higher up.
    const QList<Blob> whites = blobs(image, PictureRenderer::white);
    const QList<Blob> reds = blobs(image, PictureRenderer::red);
    const QList<Blob> greens = blobs(image, PictureRenderer::green);
    const QList<Blob> shapes = blobs(image, PictureRenderer::black);
    switch (check) {
    case Check::GreenLeftOfRed:
        QVERIFY(greens.first().centre().x() < reds.first().centre().x());
        break;
    case Check::WhitesInLine:
        QVERIFY(inLine(whites));
        break;
    case Check::BowLowerRight:
    case Check::BowLowerLeft: {
        const Blob &upper = whites.first(), &lower = whites.last();
        // The after masthead light must be more than 10 rows higher; a mere difference of rounding
        // does not pass. Only then does the lower light stand for the forward one, whose side
        // shows where the bow points.
        QVERIFY(upper.centre().y() < lower.centre().y() - 10);
        const bool bowRight = check == Check::BowLowerRight;
        QCOMPARE(lower.centre().x() > upper.centre().x(), bowRight);
        break;
    }
    case Check::BowHigherRight:
        // The first white is the higher one, here the forward anchor light, and from starboard the
        // bow lies to the right.
        QVERIFY(whites.first().centre().x() > whites.last().centre().x());
        break;
    case Check::NoRedOrGreen:
        // Stricter than finding no patch of pure red or green: the faint halo of a sidelight would
        // also give away a light that should be out of sight.
        QCOMPARE(tintedPixels(image), 0);
        break;
    case Check::YellowAboveWhite: {
        const Blob yellow = blobs(image, PictureRenderer::yellow).first();
        QVERIFY(yellow.centre().y() < whites.first().centre().y());
        QVERIFY(qAbs(yellow.centre().x() - whites.first().centre().x()) <= 1.5);
        break;
    }
    case Check::RedsInLine:
        QVERIFY(inLine(reds));
        break;
    case Check::GreenAboveWhite:
        // The row that uses this lists no sidelights, so the first green is the upper trawling
        // light.
        QVERIFY(inLine({greens.first(), whites.first()}));
        QVERIFY(greens.first().centre().y() < whites.first().centre().y());
        break;
    case Check::PassSideLeft: {
        // From ahead her starboard side is on the viewer's left, so the greens must lie left of
        // column 72, that is 87 - 15.
        for (const Blob &green : greens)
            QVERIFY(green.centre().x() < middle - 15);
        // Only reds right of column 102 are counted. The two reds of the middle column stay out,
        // so of the four in the picture exactly two remain.
        const auto toPort = std::count_if(
            reds.begin(), reds.end(), [](const Blob &b) { return b.centre().x() > middle + 15; });
        QCOMPARE(toPort, 2);
        break;
    }
    case Check::BallDiamondBall:
        QVERIFY(inLine(shapes));
        // A disc covers about 0.79 of the square around it (a quarter of pi) and a diamond half of
        // its box. The limits 0.7 and 0.62 lie between the two and leave room for ragged edges.
        QVERIFY(shapes[0].fill() > 0.7 && shapes[2].fill() > 0.7);
        QVERIFY(shapes[1].fill() < 0.62);
        break;
    case Check::SignalsApart: {
        // Ball, diamond, ball, then the tow's diamond: the last gap clearly the widest.
        QVERIFY(inLine(shapes));
        // Measured from edge to edge, not between centres, so that the size of the shapes does not
        // count. With 5 rows between ball and diamond, the gap to the tow's diamond must be at
        // least 8.
        const int within = shapes[1].box.top() - shapes[0].box.bottom();
        const int between = shapes[3].box.top() - shapes[2].box.bottom();
        QVERIFY2(between >= 1.6 * within, qPrintable(u"%1 %2"_s.arg(between).arg(within)));
        break;
    }
    case Check::BallsInLine:
        QVERIFY(inLine(shapes));
        for (const Blob &ball : shapes)
            QVERIFY(ball.fill() > 0.7 && qAbs(ball.box.width() - ball.box.height()) <= 1);
        break;
    case Check::TallerThanWide:
        // Serves the cylinder and the diamond alike, since both are drawn higher than they are
        // wide.
        QVERIFY(shapes.first().box.height() > shapes.first().box.width());
        break;
    case Check::ApexDown: {
        const QRect box = shapes.first().box;
        const QRgb black = PictureRenderer::black;
        // With the apex down the broad base is at the top, so the upper left corner of the box is
        // black and the lower left one is not. Looking one pixel inside the box avoids the soft
        // outline.
        QVERIFY(image.pixel(box.left() + 1, box.top() + 1) == black);
        QVERIFY(image.pixel(box.left() + 1, box.bottom() - 1) != black);
        break;
    }
    case Check::ApexesTogether: {
        // Two cones, the upper one apex down, the lower one apex up, their apexes so close
        // that only the soft edges of the points lie between them.
        QVERIFY(inLine(shapes));
        const QRect upper = shapes[0].box, lower = shapes[1].box;
        const QRgb black = PictureRenderer::black;
        QVERIFY(image.pixel(upper.left() + 1, upper.top() + 1) == black);
        QVERIFY(image.pixel(upper.left() + 1, upper.bottom() - 1) != black);
        QVERIFY(image.pixel(lower.left() + 1, lower.bottom() - 1) == black);
        QVERIFY(image.pixel(lower.left() + 1, lower.top() + 1) != black);
        // The division is of whole numbers: for a cone 13 rows high the limit is 13 / 2 + 1 = 7,
        // so the difference between the two edges may be 6 at most.
        QVERIFY(lower.top() - upper.bottom() < upper.height() / 2 + 1);
        break;
    }
    case Check::Triangle:
        // The highest ball is the one at the foremast head. The other two are at one level, so
        // either may come first in the list; the tests below give the same result in both orders.
        QVERIFY(qAbs(shapes[0].centre().x() - middle) <= 1.5);
        QVERIFY(qAbs(shapes[1].centre().y() - shapes[2].centre().y()) <= 1);
        QVERIFY(shapes[0].centre().y() < shapes[1].centre().y() - 5);
        // Two balls placed evenly about the middle have columns that add up to 174, such as 60 and
        // 114.
        QVERIFY(qAbs(shapes[1].centre().x() + shapes[2].centre().x() - 2 * middle) <= 2);
        break;
    case Check::BallsRightDiamondsLeft:
        for (const Blob &shape : shapes) {
            // Shapes within 15 columns of the middle belong to the ball, diamond, ball column and
            // are passed over.
            if (shape.centre().x() > middle + 15)
                QVERIFY(shape.fill() > 0.7);
            else if (shape.centre().x() < middle - 15)
                QVERIFY(shape.fill() < 0.62);
        }
        break;
    case Check::MastheadAboveSignals: {
        // The signal column hangs below the masthead lights on the same mast, its top
        // light the promised clearance below the lowest of them.
        const Blob &top = reds.first();
        // Keeps only the whites on the mast of the highest red. Seen abeam, this drops the after
        // masthead light, which stands elsewhere along her.
        const QList<Blob> above = column(whites, top.centre().x());
        QVERIFY(!above.isEmpty() && above.first().centre().y() < top.centre().y());
        double lowest = 0;
        // Going from the top down, the last white still above the top red wins. With whites at
        // rows 100, 110, 120 and 150 and the red at 140, the result is 120: the white at 150 is
        // the signal's own middle light.
        for (const Blob &white : above) {
            if (white.centre().y() < top.centre().y())
                lowest = white.centre().y();
        }
        const double gap = top.centre().y() - lowest;
        QVERIFY2(qAbs(gap - PictureLayout::signalClearance) <= 1, QByteArray::number(gap));
        // Tests the constant as well as the drawing: should signalClearance ever be set close to
        // lightGap, the signal would look like a continuation of the masthead lights, and this
        // line fails although the one above passes.
        QVERIFY(gap > PictureLayout::lightGap + 8);
        break;
    }
    case Check::FishingClearOfSidelights: {
        // The only white in this row is the lower fishing light, and the green is the sidelight
        // below it. The allowance of one pixel is for rounding.
        const double lower = whites.last().centre().y();
        const double sidelight = greens.first().centre().y();
        QVERIFY(sidelight - lower >= 2 * PictureLayout::lightGap - 1);
        break;
    }
    case Check::AnchorLightsApart:
        // The first white is the higher, forward light. As 4.5 m is 2.25 gaps, one gap stands for
        // 2 m.
        QVERIFY(whites.last().centre().y() - whites.first().centre().y() >=
                2.25 * PictureLayout::lightGap - 1);
        break;
    case Check::FlagA:
        // Both colours must cover more than 40 pixels, so a stray speck does not pass for a flag.
        // The blue is the telling one, since by day the superstructure is white too.
        QVERIFY(countColour(image, PictureRenderer::flagBlue) > 40); // the blue fly
        QVERIFY(countColour(image, PictureRenderer::white) > 40);    // the white hoist
        break;
    }
}

// What a towing or pushing vessel has in tow, by day: the towline in the colour of
// rope, the barge in its own colour beside her hull.
void TestPictureRenderer::tows_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("towline");
    QTest::addColumn<Barge>("barge");

    const QString tug = u"time=day vessel=tug length=medium "_s;
    QTest::newRow("nothing in tow") << tug + u"aspect=starboard"_s << false << Barge::None;
    QTest::newRow("astern, abeam") << tug + u"aspect=starboard tow=astern"_s << true << Barge::None;
    QTest::newRow("astern, from astern")
        << tug + u"aspect=astern tow=astern"_s << true << Barge::None;
    QTest::newRow("power vessel, astern")
        << u"time=day vessel=power length=small aspect=port tow=astern"_s << true << Barge::None;
    QTest::newRow("pushing, from starboard")
        << tug + u"aspect=starboard tow=ahead"_s << false << Barge::AheadRight;
    QTest::newRow("pushing, from port")
        << tug + u"aspect=port tow=ahead"_s << false << Barge::AheadLeft;
    // From ahead the pushed barge lies nearer the viewer than the tug and must show beyond the
    // hull on both sides.
    QTest::newRow("pushing, from ahead")
        << tug + u"aspect=ahead tow=ahead"_s << false << Barge::Broader;
    // From abeam it is the length that shows: the vessel alongside must reach past both ends of
    // the tug's hull.
    QTest::newRow("alongside, abeam")
        << tug + u"aspect=starboard tow=alongside"_s << false << Barge::Broader;
    // Seen end-on the vessel alongside is on her port side: the viewer's right from
    // ahead, his left from astern.
    QTest::newRow("alongside, from ahead")
        << tug + u"aspect=ahead tow=alongside"_s << false << Barge::Right;
    QTest::newRow("alongside, from astern")
        << tug + u"aspect=astern tow=alongside"_s << false << Barge::Left;
}

void TestPictureRenderer::tows()
{
    QFETCH(QString, description);
    QFETCH(bool, towline);
    QFETCH(Barge, barge);

    const QImage image = stored(description);
    const int line = countColour(image, palette::dayRope);
    // Either clearly there or wholly absent: 1 to 10 pixels of rope colour fail in both cases.
    QVERIFY2(towline ? line > 10 : line == 0, QByteArray::number(line));
    const auto [hullLeft, hullRight] = span(image, palette::dayHull);
    const auto [left, right] = span(image, palette::dayBarge);
    // This middle is that of the barge and hides the file's constant of the same name. Without a
    // barge it comes out as -0.5, which is not used.
    const double hullMiddle = (hullLeft + hullRight) / 2.0, middle = (left + right) / 2.0;
    switch (barge) {
    case Barge::None:
        // The value span() returns when it finds no patch of the barge's colour that is large
        // enough.
        QCOMPARE(right, -1);
        break;
    case Barge::AheadRight:
        // The barge may overlap the hull by a few columns where the two meet: with the hull ending
        // at column 100 it may begin at 98.
        QVERIFY(left >= hullRight - 2);
        break;
    case Barge::AheadLeft:
        QVERIFY(right <= hullLeft + 2);
        break;
    case Barge::Right:
        // Two conditions, since the barge must both lie well to the right and begin about where
        // the hull ends; one reaching across the hull would fail the second.
        QVERIFY(middle > hullMiddle + 20 && left >= hullRight - 4);
        break;
    case Barge::Left:
        QVERIFY(middle < hullMiddle - 20 && right <= hullLeft + 4);
        break;
    case Barge::Broader:
        QVERIFY(left < hullLeft && right > hullRight);
        break;
    }
}

// The lights of what she pushes or tows alongside, seen as far as their arcs reach; a
// composite unit, lit as one vessel, has none of its own.
void TestPictureRenderer::towLights_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("reds");
    QTest::addColumn<int>("greens");
    QTest::addColumn<int>("whites");
    // False does not mean that the tow's light is on the right: towLights() then compares the
    // counts only.
    QTest::addColumn<bool>("towsLightsLeft"); // the tow's own light left of the tug's

    // With both sidelights of tug and barge in view from ahead there are two reds and two greens;
    // the two whites are the tug's masthead lights, as the barge adds no white.
    const QString pusher = u"time=night vessel=tug length=medium tow=ahead "
                           u"lights=masthead-2,sidelights,stern,tow-lights "_s;
    const QString alongside = u"time=night vessel=tug length=medium tow=alongside "
                              u"lights=masthead,sidelights,stern,tow-lights "_s;
    // Seen from her port side her bow is on the viewer's left: so is the barge's red.
    QTest::newRow("pushed barge, from port") << pusher + u"aspect=port"_s << 2 << 0 << 2 << true;
    QTest::newRow("pushed barge, from starboard")
        << pusher + u"aspect=starboard"_s << 0 << 2 << 2 << false;
    QTest::newRow("pushed barge, from ahead") << pusher + u"aspect=ahead"_s << 2 << 2 << 2 << false;
    // The one white is the tug's stern light.
    QTest::newRow("pushed barge, from astern: hidden")
        << pusher + u"aspect=astern"_s << 0 << 0 << 1 << false;
    // From astern her port side, where the vessel alongside lies, is on the viewer's left.
    QTest::newRow("alongside, from astern")
        << alongside + u"aspect=astern"_s << 0 << 0 << 2 << true;
    // The description has a tow ahead but no tow-lights, so a single red must show from port,
    // beside the two masthead lights.
    QTest::newRow("composite unit: lit as one vessel")
        << u"time=night vessel=tug length=large aspect=port tow=ahead "
           u"lights=masthead,masthead-aft,sidelights,stern"_s
        << 1 << 0 << 2 << false;
}

void TestPictureRenderer::towLights()
{
    QFETCH(QString, description);
    QFETCH(int, reds);
    QFETCH(int, greens);
    QFETCH(int, whites);
    QFETCH(bool, towsLightsLeft);

    const QImage image = stored(description);
    const QList<Blob> red = blobs(image, PictureRenderer::red);
    const QList<Blob> white = blobs(image, PictureRenderer::white);
    QCOMPARE(red.size(), reds);
    QCOMPARE(blobs(image, PictureRenderer::green).size(), greens);
    QCOMPARE(white.size(), whites);
    if (!towsLightsLeft)
        return;
    // The two lights lowest in the picture: the tow's and the tug's, far apart.
    const QList<Blob> &pair = reds > 1 ? red : white;
    const double first = pair[pair.size() - 2].centre().x(), second = pair.last().centre().x();
    QVERIFY2(qAbs(first - second) > 20, qPrintable(u"%1 %2"_s.arg(first).arg(second)));
    // Which light belongs to the tow cannot be read from the colour, so the test asks that one of
    // the pair lie left of the picture's middle.
    QVERIFY(std::min(first, second) < middle);
}

void TestPictureRenderer::sameBytesTwice_data()
{
    QTest::addColumn<QString>("description");

    // The rows take in side views by night and by day, the plan view and the radar view, so that
    // each way of drawing is held to the same output, size and depth.
    QTest::newRow("side, night")
        << u"time=night vessel=tug length=medium aspect=port lights=ram,masthead-3,sidelights tow=astern"_s;
    QTest::newRow("side, day") << u"time=day vessel=sail length=medium aspect=ahead"_s;
    QTest::newRow("from above")
        << u"view=plan wind=045 tss=000 own=power heading=000 at=0.75,-2 sectors=yes label=A "
           u"other=sail tack=port heading=270 bearing=045 distance=1 label=B track=260"_s;
    QTest::newRow("radar") << u"view=plan radar=yes own=power heading=000 other=power "
                              u"heading=180 bearing=010 distance=3 label=1"_s;
}

void TestPictureRenderer::sameBytesTwice()
{
    QFETCH(QString, description);

    const QByteArray first = picture_probe::bitmap(description);
    // Compares the whole bitmap, headers and palette included, not just the pixels. Anything that
    // varies between two runs, such as an unordered container deciding the palette's order, would
    // show here.
    QCOMPARE(picture_probe::bitmap(description), first);
    QVERIFY2(first.size() < 100'000, QByteArray::number(first.size()));
    const QImage image = picture_value::decode(first);
    QCOMPARE(image.size(), QSize(174, 464));
    QCOMPARE(image.depth(), 8);
}

// Runs with a QCoreApplication, so the tests need no display; the drawing under test must
// therefore manage without a QGuiApplication.
QTEST_GUILESS_MAIN(TestPictureRenderer)
#include "tst_picturerenderer.moc"
