// The button glyphs: read from the style only when first drawn, yet the same pictures
// the style gives, at every size and device pixel ratio asked for.
#include "ui/Resources.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

// Takes each glyph from resources and checks it against the icon the application's current style
// gives for the matching standard pixmap. The data function pairs a glyph with the enum value,
// stored as an int, and the test casts it back to ask the style for the reference picture.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void glyphsAreTheStylesIcons_data();
    void glyphsAreTheStylesIcons();
};

void TestResources::glyphsAreTheStylesIcons_data()
{
    QTest::addColumn<QIcon>("glyph");
    QTest::addColumn<int>("standard");
    const auto row = [](const char *name, QIcon icon, QStyle::StandardPixmap which) {
        QTest::newRow(name) << icon << int(which);
    };
    row("door", resources::doorIcon(), QStyle::SP_DialogCloseButton);
    row("hand", resources::handIcon(), QStyle::SP_ArrowBack);
    row("confirm", resources::confirmIcon(), QStyle::SP_DialogApplyButton);
    row("up", resources::arrowUp(), QStyle::SP_ArrowUp);
    row("down", resources::arrowDown(), QStyle::SP_ArrowDown);
    row("left", resources::arrowLeft(), QStyle::SP_ArrowLeft);
    row("right", resources::arrowRight(), QStyle::SP_ArrowRight);
}

void TestResources::glyphsAreTheStylesIcons()
{
    QFETCH(QIcon, glyph);
    QFETCH(int, standard);
    const QIcon expected = QApplication::style()->standardIcon(QStyle::StandardPixmap(standard));
    QVERIFY(!glyph.isNull());
    // The sizes are compared before the test asks for any pixmap, so the glyph has to know them
    // without having been drawn here.
    QCOMPARE(glyph.availableSizes(), expected.availableSizes());
    const QIcon copy = glyph; // buttons keep copies of the icon they are given
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int side : {16, 24, 32}) {
            // Side 16 at ratio 2.0 asks for up to 32 device pixels a side. The ratio is checked
            // apart from the pixels because it decides the size at which the picture appears.
            const QPixmap shown = copy.pixmap(QSize(side, side), ratio, QIcon::Normal);
            QVERIFY(!shown.isNull());
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.toImage(), expected.pixmap(QSize(side, side), ratio).toImage());
            QCOMPARE(copy.pixmap(QSize(side, side), ratio, QIcon::Disabled).toImage(),
                     expected.pixmap(QSize(side, side), ratio, QIcon::Disabled).toImage());
        }
    }
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
