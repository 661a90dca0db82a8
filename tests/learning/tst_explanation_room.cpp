// The explanation panel's room on a screen laid out at fixed positions, and where its head,
// button and body go inside that room.
#include "ui/ExplanationLayout.h"
#include "ui/ExplanationRoom.h"
#include "ui/FreeRoom.h"
#include "ui/Screens.h"

#include <QFontMetrics>
#include <QTest>

using namespace Qt::StringLiterals;
using explanation_layout::HeadAt;
using explanation_layout::Parts;
using explanation_layout::Shape;

namespace {

// Words of a plain length, as many as give `characters`.
QString words(int characters)
{
    QString text;
    while (text.size() < characters)
        text += u"manevrează din timp "_s;
    return text.left(characters).trimmed() + u'.';
}

const QString longHead = u"Rule 18(d)(i), Rule 28 · lights and shapes"_s;

} // namespace

class TestExplanationRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { screens::installFontSubstitutes(); }
    void shapeAroundTheControls();
    void parts_data();
    void parts();
    void lettersShrinkUntilEverythingShows();
};

// A corner below a box, with two buttons on its top edge and a box to its right that ends
// above its bottom: the notch is the free room right of the buttons, the foot the room below
// the right-hand box.
void TestExplanationRoom::shapeAroundTheControls()
{
    const QRect area(0, 0, 700, 300);
    const QList<QRect> controls = {{50, 0, 300, 150},   // the question
                                   {100, 150, 60, 24},  // two buttons below it
                                   {180, 150, 60, 24},  //
                                   {360, 0, 340, 220}}; // the variants, to the right
    const QList<QRect> free = free_room::rectangles(area, controls, 2, {60, 12});
    const QRect main(0, 176, 358, 124); // below the buttons, left of the variants
    QVERIFY(free.contains(main));
    const Shape shape = explanation_room::shapeAround(main, free);
    QCOMPARE(shape.notch, QRect(242, 152, 116, 24)); // right of the buttons, down to main
    QCOMPARE(shape.foot, QRect(358, 222, 260, 78));  // below the variants, as wide as allowed
    for (const QRect &control : controls)
        QVERIFY(!shape.region().intersects(control));
}

void TestExplanationRoom::parts_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("notch");
    QTest::addColumn<QRect>("foot");
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("explanation"); // characters
    QTest::addColumn<int>("headAt");      // HeadAt
    QTest::addColumn<bool>("buttonBeside");
    QTest::addColumn<bool>("whole");

    const int top = int(HeadAt::Top), foot = int(HeadAt::Foot);
    const QRect wide(0, 0, 500, 300), column(0, 0, 170, 700), low(0, 26, 490, 94);
    const QRect notch(362, 0, 128, 26), footRoom(490, 74, 186, 46);
    QTest::newRow("wide: the head on top, the button beside it")
        << wide << QRect() << QRect() << longHead << 540 << top << true << true;
    QTest::newRow("a column: the button below the head, which it would wrap")
        << column << QRect() << QRect() << longHead << 540 << top << false << true;
    QTest::newRow("low: the head in the foot, so the body has the whole height")
        << low << notch << footRoom << longHead << 540 << foot << true << false;
    QTest::newRow("low, a short explanation: all shows with the head on top")
        << low << notch << footRoom << longHead << 120 << top << true << true;
    QTest::newRow("low, a head too long for the foot: on top, the button below it")
        << low << notch << footRoom << words(200) << 540 << top << false << false;
    QTest::newRow("low, without a notch for the button: on top")
        << low << QRect() << footRoom << longHead << 540 << top << true << false;
}

// Each part lies inside the shape, apart from the others; the head goes where the body shows
// most; a body that does not show whole shows its lines at the smallest letters.
void TestExplanationRoom::parts()
{
    QFETCH(QRect, main);
    QFETCH(QRect, notch);
    QFETCH(QRect, foot);
    QFETCH(QString, head);
    QFETCH(int, explanation);
    QFETCH(int, headAt);
    QFETCH(bool, buttonBeside);
    QFETCH(bool, whole);
    const Shape shape{main, notch, foot};
    const explanation_layout::Texts texts{head, words(explanation), {}};
    const Parts parts = explanation_layout::arrange(shape, texts, 19);
    QCOMPARE(int(parts.headAt), headAt);
    QCOMPARE(parts.whole, whole);
    const QList<QRect> pieces = {parts.head, parts.button, parts.body};
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QVERIFY2(shape.region().contains(pieces[i]), qPrintable(QString::number(i)));
        for (qsizetype j = i + 1; j < pieces.size(); ++j)
            QVERIFY(!pieces[i].intersects(pieces[j]));
    }
    if (parts.headAt == HeadAt::Top)
        QCOMPARE(parts.button.top() == parts.head.top(), buttonBeside);
    // The button is one line of the head high.
    QCOMPARE(parts.button.height(),
             QFontMetrics(explanation_layout::headFont(parts.pixelSize)).height());
    if (!whole)
        QCOMPARE(parts.pixelSize, explanation_layout::smallestPixelSize);
}

// The largest letters up to the screen's at which everything shows, never below 13 px.
void TestExplanationRoom::lettersShrinkUntilEverythingShows()
{
    const Shape shape{QRect(0, 0, 400, 200), {}, {}};
    int last = 20;
    for (int characters : {100, 300, 500, 700, 2000}) {
        const Parts parts =
            explanation_layout::arrange(shape, {longHead, words(characters), {}}, 19);
        QVERIFY(parts.pixelSize <= last);
        QVERIFY(parts.pixelSize >= explanation_layout::smallestPixelSize);
        QVERIFY(parts.whole || parts.pixelSize == explanation_layout::smallestPixelSize);
        last = parts.pixelSize;
    }
    QCOMPARE(last, explanation_layout::smallestPixelSize);
    QVERIFY(!explanation_layout::arrange(shape, {longHead, words(2000), {}}, 19).whole);
}

QTEST_MAIN(TestExplanationRoom)
#include "tst_explanation_room.moc"
