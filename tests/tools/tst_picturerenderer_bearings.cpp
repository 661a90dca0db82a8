// Side views from any bearing: which lights show, where and in which order, the hull
// foreshortened; where the lights and shapes stand as Annex I places them; the vessel by
// night too faint to tell anything her lights do not. Read back from the stored bitmap.

#include "PictureProbe.h"
#include "tools/pictures/PicturePalette.h"
#include "tools/pictures/side/PictureLayout.h"
#include "tools/pictures/side/VesselGeometry.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using namespace picture_probe;

namespace {

constexpr double middle = 87;

QString bearing(int degrees)
{
    return u"%1"_s.arg(degrees, 3, 10, QChar(u'0'));
}

VesselGeometry geometry(const QString &description)
{
    return VesselGeometry(PictureDescription::parse(description));
}

// The picture row of a height above the waterline.
double row(double z)
{
    return VesselGeometry::waterline - z;
}

QString where(const Blob &blob)
{
    return u"(%1, %2)"_s.arg(blob.centre().x()).arg(blob.centre().y());
}

} // namespace

class TestPictureBearings : public QObject
{
    Q_OBJECT

public:
    // Where her bow points in the picture: towards the viewer's right or left, or at him or
    // away from him.
    enum class Bow { EndOn, Right, Left };
    Q_ENUM(Bow)

private slots:
    void namesAreBearings_data();
    void namesAreBearings();
    void powerDrivenByNight_data();
    void powerDrivenByNight();
    void sectorEdges_data();
    void sectorEdges();
    void hullByDay_data();
    void hullByDay();
    void sideSignals_data();
    void sideSignals();
    void sidelightsAbaftMasthead_data();
    void sidelightsAbaftMasthead();
    void mastheadLights_data();
    void mastheadLights();
    void mastheadAboveOtherLights_data();
    void mastheadAboveOtherLights();
    void faintByNight_data();
    void faintByNight();
};

// The four names are the bearings 000, 090, 180 and 270, drawn to the same bytes.
void TestPictureBearings::namesAreBearings_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("degrees");

    const QString night = u"time=night vessel=power length=large lights=masthead,masthead-aft,"
                          u"sidelights,stern aspect="_s;
    const QString day = u"time=day vessel=tug length=medium tow=ahead aspect="_s;
    for (const QString &start : {night, day}) {
        const bool byNight = start == night;
        for (const auto &[name, degrees] :
             {std::pair{"ahead", "000"}, std::pair{"starboard", "090"}, std::pair{"astern", "180"},
              std::pair{"port", "270"}})
            QTest::addRow("%s, %s", byNight ? "night" : "day", name)
                << start << QString::fromLatin1(name) << QString::fromLatin1(degrees);
    }
    QTest::newRow("without leading zeros") << night << u"starboard"_s << u"90"_s;
}

void TestPictureBearings::namesAreBearings()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    QFETCH(QString, degrees);

    QCOMPARE(bitmap(description + degrees), bitmap(description + name));
}

// A power-driven vessel of 50 m or more by night, seen from round her: which of her lights
// show, and where.
void TestPictureBearings::powerDrivenByNight_data()
{
    QTest::addColumn<int>("bearing");
    QTest::addColumn<bool>("green");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("mastheads");
    QTest::addColumn<bool>("stern");
    QTest::addColumn<Bow>("bow");

    QTest::newRow("000, right ahead") << 0 << true << true << true << false << Bow::EndOn;
    QTest::newRow("010, fine on her starboard bow")
        << 10 << true << false << true << false << Bow::Right;
    QTest::newRow("045, on her starboard bow")
        << 45 << true << false << true << false << Bow::Right;
    QTest::newRow("090, on her starboard beam")
        << 90 << true << false << true << false << Bow::Right;
    QTest::newRow("110, just inside her green sector")
        << 110 << true << false << true << false << Bow::Right;
    QTest::newRow("115, just inside her stern light's sector")
        << 115 << false << false << false << true << Bow::Right;
    QTest::newRow("135, on her starboard quarter")
        << 135 << false << false << false << true << Bow::Right;
    QTest::newRow("180, right astern") << 180 << false << false << false << true << Bow::EndOn;
    QTest::newRow("250, just inside her red sector")
        << 250 << false << true << true << false << Bow::Left;
    QTest::newRow("300, on her port bow") << 300 << false << true << true << false << Bow::Left;
    QTest::newRow("350, fine on her port bow")
        << 350 << false << true << true << false << Bow::Left;
}

void TestPictureBearings::powerDrivenByNight()
{
    QFETCH(int, bearing);
    QFETCH(bool, green);
    QFETCH(bool, red);
    QFETCH(bool, mastheads);
    QFETCH(bool, stern);
    QFETCH(Bow, bow);

    const QImage image = stored(u"time=night vessel=power length=large "
                                u"lights=masthead,masthead-aft,sidelights,stern aspect="_s +
                                ::bearing(bearing));
    const QList<Blob> whites = blobs(image, PictureRenderer::white);
    const QList<Blob> greens = blobs(image, PictureRenderer::green);
    const QList<Blob> reds = blobs(image, PictureRenderer::red);
    QCOMPARE(greens.size(), green ? 1 : 0);
    QCOMPARE(reds.size(), red ? 1 : 0);
    QCOMPARE(whites.size(), (mastheads ? 2 : 0) + (stern ? 1 : 0));
    if (!green && !red) // not even the glow of a sidelight
        QCOMPARE(tintedPixels(image), 0);
    const double towardsBow = bow == Bow::Right ? 1 : bow == Bow::Left ? -1 : 0;
    if (mastheads) {
        // The after light higher; the forward one lower, out towards her bow.
        const Blob &after = whites[0], &forward = whites[1];
        QVERIFY(after.centre().y() < forward.centre().y() - 10);
        const double opening = forward.centre().x() - after.centre().x();
        if (bow == Bow::EndOn)
            QVERIFY2(qAbs(opening) <= 1.5, qPrintable(QString::number(opening)));
        else
            QVERIFY2(opening * towardsBow > 3, qPrintable(QString::number(opening)));
        for (const Blob &sidelight : greens + reds)
            QVERIFY(sidelight.centre().y() > forward.centre().y());
    }
    if (green && red) // from ahead her starboard side is on the viewer's left
        QVERIFY(greens.first().centre().x() < reds.first().centre().x());
    if (stern) {
        // The stern light at her stern: away from where her bow points.
        const double fromMiddle = whites.last().centre().x() - middle;
        if (bow == Bow::EndOn)
            QVERIFY2(qAbs(fromMiddle) <= 1.5, qPrintable(where(whites.last())));
        else
            QVERIFY2(fromMiddle * towardsBow < -3, qPrintable(where(whites.last())));
    }
}

// A degree beyond each edge of a sector its light still shows, and no further.
void TestPictureBearings::sectorEdges_data()
{
    QTest::addColumn<int>("bearing");
    QTest::addColumn<int>("greens");
    QTest::addColumn<int>("reds");
    QTest::addColumn<int>("whites");

    QTest::newRow("001: both sidelights") << 1 << 1 << 1 << 2;
    QTest::newRow("002: the green only") << 2 << 1 << 0 << 2;
    QTest::newRow("358: the red only") << 358 << 0 << 1 << 2;
    QTest::newRow("111: green and masthead lights") << 111 << 1 << 0 << 2;
    QTest::newRow("112: and the stern light") << 112 << 1 << 0 << 3;
    QTest::newRow("113: still the green") << 113 << 1 << 0 << 3;
    QTest::newRow("114: the stern light only") << 114 << 0 << 0 << 1;
    QTest::newRow("246: the stern light only") << 246 << 0 << 0 << 1;
    QTest::newRow("247: the red and masthead lights") << 247 << 0 << 1 << 3;
    QTest::newRow("248: still the stern light") << 248 << 0 << 1 << 3;
    QTest::newRow("249: no stern light") << 249 << 0 << 1 << 2;
}

void TestPictureBearings::sectorEdges()
{
    QFETCH(int, bearing);
    QFETCH(int, greens);
    QFETCH(int, reds);
    QFETCH(int, whites);

    const QImage image = stored(u"time=night vessel=power length=large "
                                u"lights=masthead,masthead-aft,sidelights,stern aspect="_s +
                                ::bearing(bearing));
    QCOMPARE(blobs(image, PictureRenderer::green).size(), greens);
    QCOMPARE(blobs(image, PictureRenderer::red).size(), reds);
    QCOMPARE(blobs(image, PictureRenderer::white).size(), whites);
}

// By day her hull is foreshortened between the four aspects, and its sheer rises to the
// side her bow points to.
void TestPictureBearings::hullByDay_data()
{
    QTest::addColumn<int>("bearing");
    QTest::addColumn<Bow>("bow");

    QTest::newRow("020") << 20 << Bow::Right;
    QTest::newRow("160") << 160 << Bow::Right;
    QTest::newRow("200") << 200 << Bow::Left;
    QTest::newRow("340") << 340 << Bow::Left;
}

void TestPictureBearings::hullByDay()
{
    QFETCH(int, bearing);
    QFETCH(Bow, bow);

    const QString vessel = u"time=day vessel=power length=large aspect="_s;
    const auto hull = [](const QImage &image) {
        QRect box;
        for (const Blob &blob : blobs(image, palette::dayHull))
            box |= blob.pixels >= 20 ? blob.box : QRect();
        return box;
    };
    const QRect endOn = hull(stored(vessel + u"ahead"_s));
    const QRect abeam = hull(stored(vessel + u"starboard"_s));
    const QImage image = stored(vessel + ::bearing(bearing));
    const QRect box = hull(image);
    QVERIFY2(box.width() > endOn.width() + 10 && box.width() < abeam.width() - 10,
             qPrintable(
                 u"%1 between %2 and %3"_s.arg(box.width()).arg(endOn.width()).arg(abeam.width())));
    // The top row of her hull: the deck at her stem.
    double x = 0;
    int count = 0;
    for (int column = box.left(); column <= box.right(); ++column) {
        if (image.pixel(column, box.top()) == palette::dayHull)
            x += column, ++count;
    }
    QVERIFY(count > 0);
    const double fromMiddle = x / count - box.center().x();
    QVERIFY2(bow == Bow::Right ? fromMiddle > 10 : fromMiddle < -10,
             qPrintable(QString::number(fromMiddle)));
}

// Rule 27(d): the side signals of a dredger hang no higher than the lowest light or shape
// of her ball, diamond, ball column, at least 2 m aside of it, on either side of it
// (Annex I §4(b)).
void TestPictureBearings::sideSignals_data()
{
    QTest::addColumn<QString>("description");

    const QString night = u"time=night vessel=dredger lights=ram,obstruction-side,pass-side "_s;
    const QString underWay = u"time=night vessel=dredger "
                             u"lights=ram,masthead,obstruction-side,pass-side "_s;
    const QString day =
        u"time=day vessel=dredger shapes=ball-diamond-ball,obstruction-side,pass-side "_s;
    for (int degrees : {0, 45, 90, 180, 300}) {
        QTest::addRow("night, large, %03d", degrees)
            << night + u"length=large aspect="_s + bearing(degrees);
        QTest::addRow("day, large, %03d", degrees)
            << day + u"length=large aspect="_s + bearing(degrees);
    }
    QTest::newRow("night, medium, making way, 060") << underWay + u"length=medium aspect=060"_s;
    QTest::newRow("night, small, 270") << night + u"length=small aspect=270"_s;
    QTest::newRow("day, medium, 120") << day + u"length=medium aspect=120"_s;
    QTest::newRow("day, small, 000") << day + u"length=small aspect=000"_s;
}

void TestPictureBearings::sideSignals()
{
    QFETCH(QString, description);

    const QImage image = stored(description);
    const bool night = description.contains(u"night"_s);
    // The column hangs from the fore mast: at night its white light, by day its top ball.
    const QList<Blob> marks = night ? blobs(image, PictureRenderer::red) +
                                          blobs(image, PictureRenderer::green) +
                                          blobs(image, PictureRenderer::white)
                                    : blobs(image, PictureRenderer::black);
    const Blob top = night ? blobs(image, PictureRenderer::white).last() : marks.first();
    const double mast = top.centre().x();
    const QList<Blob> inColumn = column(marks, mast);
    QCOMPARE(inColumn.size(), night && description.contains(u"masthead"_s) ? 4 : 3);
    double lowest = 0; // the highest row in the picture, of the lowest of the column
    for (const Blob &mark : inColumn)
        lowest = std::max(lowest, night ? mark.centre().y() : double(mark.box.top()));
    QList<Blob> aside;
    for (const Blob &mark : marks) {
        if (qAbs(mark.centre().x() - mast) > 1.5)
            aside << mark;
    }
    QCOMPARE(aside.size(), 4);
    double obstruction = 0, pass = 0; // sides of the mast: red or balls, green or diamonds
    for (const Blob &mark : aside) {
        const double height = night ? mark.centre().y() : mark.box.top();
        QVERIFY2(height >= lowest - 0.5,
                 qPrintable(where(mark) + u" above "_s + QString::number(lowest)));
        const double apart = mark.centre().x() - mast;
        QVERIFY2(qAbs(apart) >= PictureLayout::lightGap - 1, qPrintable(where(mark)));
        const bool obstructionSide =
            night ? image.pixel(mark.centre().toPoint()) == PictureRenderer::red
                  : mark.fill() > 0.7;
        (obstructionSide ? obstruction : pass) += apart;
    }
    QVERIFY2(obstruction * pass < 0, qPrintable(u"%1 %2"_s.arg(obstruction).arg(pass)));
}

// Annex I §3(b): on a power-driven vessel of 20 m or more the sidelights are not forward of
// her forward masthead light. Seen right abeam, where the picture shows how far along her
// each light stands, the sidelight is not nearer her bow.
void TestPictureBearings::sidelightsAbaftMasthead_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<Bow>("bow");
    QTest::addColumn<int>("masthead"); // the forward masthead light, among the whites from the top

    QTest::newRow("tug, starboard")
        << u"time=night vessel=tug length=medium aspect=starboard lights=masthead-2,sidelights"_s
        << Bow::Right << 1;
    QTest::newRow("tug towing, port") << u"time=night vessel=tug length=medium aspect=port "
                                         u"tow=astern lights=masthead-3,sidelights,stern,towing"_s
                                      << Bow::Left << 2;
    QTest::newRow("tug, large, 090")
        << u"time=night vessel=tug length=large aspect=090 lights=masthead,masthead-aft,sidelights"_s
        << Bow::Right << 1;
    QTest::newRow("air-cushion, 270") << u"time=night vessel=air-cushion length=large aspect=270 "
                                         u"lights=masthead,masthead-aft,sidelights,air-cushion"_s
                                      << Bow::Left << 1;
    QTest::newRow("power, medium, starboard")
        << u"time=night vessel=power length=medium aspect=starboard lights=masthead,sidelights"_s
        << Bow::Right << 0;
    // Her masthead light abaft and above her all-round lights (Rule 26(b)(ii)).
    QTest::newRow("trawler, port")
        << u"time=night vessel=fishing length=large aspect=port lights=trawling,masthead,sidelights"_s
        << Bow::Left << 0;
    QTest::newRow("sailing vessel under power, port")
        << u"time=night vessel=sail length=medium aspect=port lights=masthead,sidelights"_s
        << Bow::Left << 0;
}

void TestPictureBearings::sidelightsAbaftMasthead()
{
    QFETCH(QString, description);
    QFETCH(Bow, bow);
    QFETCH(int, masthead);

    const QImage image = stored(description);
    const QList<Blob> whites = blobs(image, PictureRenderer::white);
    const QList<Blob> sidelight =
        blobs(image, bow == Bow::Right ? PictureRenderer::green : PictureRenderer::red);
    QCOMPARE(sidelight.size(), 1);
    QVERIFY(masthead < whites.size());
    const Blob &forward = whites[masthead];
    QVERIFY(forward.centre().y() < sidelight.first().centre().y());
    const double towardsBow = bow == Bow::Right ? 1 : -1;
    const double ahead = (sidelight.first().centre().x() - forward.centre().x()) * towardsBow;
    QVERIFY2(ahead <= 0.5, qPrintable(where(sidelight.first()) + u" "_s + where(forward)));
}

// Where Annex I puts the masthead lights of a power-driven vessel: the after one at least
// 4.5 m above the forward one (§2(a)(ii)); the two at least half her length apart, the
// forward one within a quarter of her length from the stem (§3(a)); the sidelights no
// higher above the hull than three quarters of the forward masthead light (§2(g)). Seen
// abeam, where her length is seen whole.
void TestPictureBearings::mastheadLights_data()
{
    QTest::addColumn<QString>("description");

    QTest::newRow("large, starboard")
        << u"time=night vessel=power length=large aspect=starboard lights=masthead,masthead-aft,sidelights"_s;
    QTest::newRow("medium, port")
        << u"time=night vessel=power length=medium aspect=port lights=masthead,masthead-aft,sidelights"_s;
    QTest::newRow("tug, large, towing, starboard")
        << u"time=night vessel=tug length=large aspect=starboard tow=astern "
           u"lights=masthead-2,masthead-aft,sidelights"_s;
    QTest::newRow("air-cushion, large, port")
        << u"time=night vessel=air-cushion length=large aspect=port "
           u"lights=masthead,masthead-aft,sidelights"_s;
}

void TestPictureBearings::mastheadLights()
{
    QFETCH(QString, description);

    const QImage image = stored(description);
    const VesselGeometry g = geometry(description);
    const QList<Blob> whites = blobs(image, PictureRenderer::white);
    const Blob &after = whites.first(), &forward = whites.last();
    const double metre = PictureLayout::metre;
    QVERIFY2(forward.centre().y() - after.centre().y() >= 4.5 * metre - 1,
             qPrintable(where(after) + where(forward)));
    const double stem = g.at(1, 0, 0).x();
    QVERIFY2(qAbs(forward.centre().x() - after.centre().x()) >= g.halfLength - 1,
             qPrintable(where(after) + where(forward)));
    QVERIFY2(qAbs(stem - forward.centre().x()) <= g.halfLength / 2 + 1,
             qPrintable(QString::number(stem) + where(forward)));
    const QList<Blob> sidelights =
        blobs(image, PictureRenderer::green) + blobs(image, PictureRenderer::red);
    QCOMPARE(sidelights.size(), 1);
    const double hull = row(g.freeboard);
    QVERIFY2(hull - sidelights.first().centre().y() <= 0.75 * (hull - forward.centre().y()) + 1,
             qPrintable(where(sidelights.first()) + where(forward)));
}

// Annex I §2(f)(i): the masthead light stands above and clear of all other lights; a
// vessel clearing mines carries her three greens below it, one near the foremast head and
// one at each end of the fore yard. From ahead or abeam, with one masthead light, the
// highest light of the picture is that white one.
void TestPictureBearings::mastheadAboveOtherLights_data()
{
    QTest::addColumn<QString>("description");

    const QString mines =
        u"time=night vessel=power length=large lights=mine-clearance,masthead,sidelights "_s;
    QTest::newRow("clearing mines, 000") << mines + u"aspect=000"_s;
    QTest::newRow("clearing mines, 008") << mines + u"aspect=008"_s;
    QTest::newRow("clearing mines, 090") << mines + u"aspect=090"_s;
    QTest::newRow("clearing mines, medium, 300")
        << u"time=night vessel=power length=medium aspect=300 lights=mine-clearance,masthead,sidelights"_s;
    QTest::newRow("restricted, 045")
        << u"time=night vessel=power length=large aspect=045 lights=ram,masthead,sidelights"_s;
}

void TestPictureBearings::mastheadAboveOtherLights()
{
    QFETCH(QString, description);

    const QImage image = stored(description);
    const QList<Blob> whites = blobs(image, PictureRenderer::white);
    const QList<Blob> coloured =
        blobs(image, PictureRenderer::green) + blobs(image, PictureRenderer::red);
    QVERIFY(!whites.isEmpty() && !coloured.isEmpty());
    double highestColoured = image.height();
    for (const Blob &light : coloured)
        highestColoured = std::min(highestColoured, light.centre().y());
    QVERIFY2(
        whites.first().centre().y() < highestColoured - 1,
        qPrintable(where(whites.first()) + u" not above "_s + QString::number(highestColoured)));
}

// By night nothing of her stands out from the sky and sea behind her by more than a few
// levels of 255: her hull, rig, gear and tow tell nothing.
void TestPictureBearings::faintByNight_data()
{
    QTest::addColumn<QString>("description");

    QTest::newRow("sailing vessel, abeam") << u"time=night vessel=sail length=medium aspect=090"_s;
    QTest::newRow("sailing vessel, 030") << u"time=night vessel=sail length=medium aspect=030"_s;
    QTest::newRow("power-driven, large, 045")
        << u"time=night vessel=power length=large aspect=045"_s;
    QTest::newRow("pushing ahead, 300")
        << u"time=night vessel=tug length=medium tow=ahead aspect=300"_s;
    QTest::newRow("alongside, ahead")
        << u"time=night vessel=tug length=medium tow=alongside aspect=ahead"_s;
    QTest::newRow("trawler, 020") << u"time=night vessel=fishing length=medium aspect=020"_s;
    QTest::newRow("dredger, astern") << u"time=night vessel=dredger length=large aspect=astern"_s;
    QTest::newRow("seaplane, 240") << u"time=night vessel=seaplane length=medium aspect=240"_s;
    QTest::newRow("air-cushion, port")
        << u"time=night vessel=air-cushion length=large aspect=port"_s;
}

void TestPictureBearings::faintByNight()
{
    QFETCH(QString, description);

    constexpr int mostLevels = 4;
    const QImage image = stored(description);
    for (int y = 0; y < image.height(); ++y) {
        // The sky and sea change from row to row only; she keeps clear of both edges.
        const QRgb ground = image.pixel(0, y);
        QCOMPARE(image.pixel(image.width() - 1, y), ground);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int levels =
                std::max({qAbs(qRed(p) - qRed(ground)), qAbs(qGreen(p) - qGreen(ground)),
                          qAbs(qBlue(p) - qBlue(ground))});
            if (levels > mostLevels)
                QFAIL(qPrintable(u"(%1, %2) stands out by %3 levels"_s.arg(x).arg(y).arg(levels)));
        }
    }
}

QTEST_GUILESS_MAIN(TestPictureBearings)
#include "tst_picturerenderer_bearings.moc"
