// The picture renderer: which lights and shapes appear, where, and in which colours,
// read back from the stored bitmap the way the program reads it.

#include "PictureDescription.h"
#include "PictureRenderer.h"

#include "../../data/PictureValue.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A patch of one exact colour: a light's centre or a shape.
struct Blob
{
    QRect box;
    int pixels = 0;
    QPointF centre() const { return QRectF(box).center(); }
    // How much of its box it fills: a ball about 0.8, a diamond or cone about 0.5.
    double fill() const { return double(pixels) / (box.width() * box.height()); }
};

// The 4-connected patches of a colour, from the top of the picture down.
QList<Blob> blobs(const QImage &image, QRgb colour)
{
    QList<Blob> found;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || image.pixel(x, y) != colour)
                continue;
            Blob blob;
            QList<QPoint> stack{{x, y}};
            seen[y * image.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++blob.pixels;
                blob.box |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] ||
                        image.pixel(q) != colour)
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    stack.append(q);
                }
            }
            found.append(blob);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Blob &a, const Blob &b) { return a.centre().y() < b.centre().y(); });
    return found;
}

// Any pixel with a red or a green tint, glow and reflections included.
int tintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const bool red = r > 60 && r > 2 * g && r > 2 * b;
            const bool green = g > 60 && g > 2 * r && g > 1.3 * b;
            count += red || green;
        }
    }
    return count;
}

int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

bool inLine(const QList<Blob> &found)
{
    for (const Blob &blob : found) {
        if (qAbs(blob.centre().x() - found.first().centre().x()) > 1.5)
            return false;
    }
    return found.size() > 1;
}

// The picture exactly as the program gets it: a BMP value behind the header, decoded.
QImage stored(const QString &description)
{
    const QByteArray bitmap = PictureRenderer::renderBmp(PictureDescription::parse(description));
    return picture_value::decode(picture_value::withHeader(bitmap));
}

constexpr double middle = 87;

} // namespace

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
        BallsInLine,
        ApexDown,
        ApexesTogether,
        Triangle, // mine clearance: foremast head and both yardarms
        BallsRightDiamondsLeft,
        TallerThanWide,
        FlagA,
    };
    Q_ENUM(Check)

private slots:
    void storedAsSmallBitmap();
    void lights_data();
    void lights();
    void shapes_data();
    void shapes();

private:
    void verify(Check check, const QImage &image);
};

using Checks = QList<TestPictureRenderer::Check>;

void TestPictureRenderer::storedAsSmallBitmap()
{
    const QByteArray bitmap = PictureRenderer::renderBmp(PictureDescription::parse(
        u"time=day vessel=power length=large aspect=ahead shapes=ball"_s));
    QVERIFY(bitmap.startsWith("BM"));
    QVERIFY2(bitmap.size() < 100'000, QByteArray::number(bitmap.size()));
    const QImage image = picture_value::decode(bitmap);
    QCOMPARE(image.size(), QSize(174, 464));
    QCOMPARE(image.depth(), 8);
    QCOMPARE(picture_value::decode(picture_value::withHeader(bitmap)), image);
}

void TestPictureRenderer::lights_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("white");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("yellow");
    QTest::addColumn<Checks>("checks");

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
    QTest::newRow("dredger")
        << u"time=night vessel=dredger length=large aspect=ahead lights=ram,obstruction-side,pass-side"_s
        << 1 << 4 << 2 << 0 << Checks{Check::PassSideLeft};
    QTest::newRow("at anchor")
        << u"time=night vessel=power length=large aspect=starboard lights=anchor,anchor-aft"_s << 2
        << 0 << 0 << 0 << Checks{Check::BowHigherRight};
    QTest::newRow("air-cushion, astern")
        << u"time=night vessel=air-cushion length=medium aspect=astern lights=masthead,sidelights,stern,air-cushion"_s
        << 1 << 0 << 0 << 1 << Checks{Check::NoRedOrGreen};
    QTest::newRow("special flashing, ahead")
        << u"time=night vessel=power length=medium aspect=ahead lights=special-flashing"_s << 0 << 0
        << 0 << 1 << Checks{};
    QTest::newRow("special flashing, astern")
        << u"time=night vessel=power length=medium aspect=astern lights=special-flashing,stern"_s
        << 1 << 0 << 0 << 0 << Checks{};
    QTest::newRow("mine clearance, ahead")
        << u"time=night vessel=power length=large aspect=ahead lights=mine-clearance,masthead,masthead-aft,sidelights,stern"_s
        << 2 << 1 << 4 << 0 << Checks{};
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
    QTest::addColumn<int>("black");
    QTest::addColumn<Checks>("checks");

    QTest::newRow("restricted, ahead")
        << u"time=day vessel=power length=large aspect=ahead shapes=ball-diamond-ball"_s << 3
        << Checks{Check::BallDiamondBall};
    QTest::newRow("restricted, port")
        << u"time=day vessel=power length=large aspect=port shapes=ball-diamond-ball"_s << 3
        << Checks{Check::BallDiamondBall};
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
    QTest::newRow("dredger")
        << u"time=day vessel=dredger length=large aspect=ahead shapes=ball-diamond-ball,obstruction-side,pass-side"_s
        << 7 << Checks{Check::BallsRightDiamondsLeft};
    QTest::newRow("tow over 200 m")
        << u"time=day vessel=tug length=medium aspect=starboard shapes=diamond"_s << 1
        << Checks{Check::TallerThanWide};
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
        QVERIFY(upper.centre().y() < lower.centre().y() - 10);
        const bool bowRight = check == Check::BowLowerRight;
        QCOMPARE(lower.centre().x() > upper.centre().x(), bowRight);
        break;
    }
    case Check::BowHigherRight:
        QVERIFY(whites.first().centre().x() > whites.last().centre().x());
        break;
    case Check::NoRedOrGreen:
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
        QVERIFY(inLine({greens.first(), whites.first()}));
        QVERIFY(greens.first().centre().y() < whites.first().centre().y());
        break;
    case Check::PassSideLeft: {
        for (const Blob &green : greens)
            QVERIFY(green.centre().x() < middle - 15);
        const auto toPort = std::count_if(
            reds.begin(), reds.end(), [](const Blob &b) { return b.centre().x() > middle + 15; });
        QCOMPARE(toPort, 2);
        break;
    }
    case Check::BallDiamondBall:
        QVERIFY(inLine(shapes));
        QVERIFY(shapes[0].fill() > 0.7 && shapes[2].fill() > 0.7);
        QVERIFY(shapes[1].fill() < 0.62);
        break;
    case Check::BallsInLine:
        QVERIFY(inLine(shapes));
        for (const Blob &ball : shapes)
            QVERIFY(ball.fill() > 0.7 && qAbs(ball.box.width() - ball.box.height()) <= 1);
        break;
    case Check::TallerThanWide:
        QVERIFY(shapes.first().box.height() > shapes.first().box.width());
        break;
    case Check::ApexDown: {
        const QRect box = shapes.first().box;
        const QRgb black = PictureRenderer::black;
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
        QVERIFY(lower.top() - upper.bottom() < upper.height() / 2 + 1);
        break;
    }
    case Check::Triangle:
        QVERIFY(qAbs(shapes[0].centre().x() - middle) <= 1.5);
        QVERIFY(qAbs(shapes[1].centre().y() - shapes[2].centre().y()) <= 1);
        QVERIFY(shapes[0].centre().y() < shapes[1].centre().y() - 5);
        QVERIFY(qAbs(shapes[1].centre().x() + shapes[2].centre().x() - 2 * middle) <= 2);
        break;
    case Check::BallsRightDiamondsLeft:
        for (const Blob &shape : shapes) {
            if (shape.centre().x() > middle + 15)
                QVERIFY(shape.fill() > 0.7);
            else if (shape.centre().x() < middle - 15)
                QVERIFY(shape.fill() < 0.62);
        }
        break;
    case Check::FlagA:
        QVERIFY(countColour(image, PictureRenderer::flagBlue) > 40); // the blue fly
        QVERIFY(countColour(image, PictureRenderer::white) > 40);    // the white hoist
        break;
    }
}

QTEST_GUILESS_MAIN(TestPictureRenderer)
#include "tst_picturerenderer.moc"
