// The picture value: the optional 8-byte header, and bitmaps only.
#include "data/DataError.h"
#include "data/PictureValue.h"
#include "support/Fixtures.h"

#include <QImage>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

QByteArray header(quint16 count, quint16 type, quint32 length)
{
    QByteArray bytes(8, '\0');
    auto *p = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian(count, p);
    qToLittleEndian(type, p + 2);
    qToLittleEndian(length, p + 4);
    return bytes;
}

// A 4×2 bitmap of 8 bits per pixel, run-length coded, palette blue and red, whose runs
// are given: the bottom row starts with two red pixels and the rest is skipped.
QByteArray runLengthBitmap()
{
    const QByteArray runs("\x02\x01" "\x00\x00" "\x00\x01", 6); // 2× red, end of line, end
    const QByteArray palette("\xff\x00\x00\x00" "\x00\x00\xff\x00", 8); // blue, red (BGRA)
    QByteArray bytes(54, '\0');
    auto *p = reinterpret_cast<uchar *>(bytes.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(54 + 8 + 6, p + 2);
    qToLittleEndian<quint32>(54 + 8, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(4, p + 18);
    qToLittleEndian<qint32>(2, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(8, p + 28);
    qToLittleEndian<quint32>(1, p + 30); // BI_RLE8
    qToLittleEndian<quint32>(6, p + 34);
    qToLittleEndian<quint32>(2, p + 46);
    return bytes + palette + runs;
}

} // namespace

class TestPictureValue : public QObject
{
    Q_OBJECT

private slots:
    void headerRecognised_data();
    void headerRecognised();
    void headerAndBareShowTheSamePixels();
    void notABitmap_data();
    void notABitmap();
    void emptyShowsNothing();
    void skippedPixelsAreBlank();
    void pixelsBeyondTheColourTableAreBlack();
    void encodingIgnoresLinePadding();
};

void TestPictureValue::headerRecognised_data()
{
    const QByteArray bmp = fixtures::bmp(Qt::red);
    const auto size = quint32(bmp.size());
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("hasHeader");
    QTest::newRow("bare bitmap") << bmp << false;
    QTest::newRow("matching header") << header(1, 0x0100, size) + bmp << true;
    QTest::newRow("count 2") << header(2, 0x0100, size) + bmp << false;
    QTest::newRow("type 0x0001") << header(1, 0x0001, size) + bmp << false;
    QTest::newRow("length one short") << header(1, 0x0100, size - 1) + bmp << false;
    QTest::newRow("header alone, length 0") << header(1, 0x0100, 0) << true;
    QTest::newRow("seven bytes") << header(1, 0x0100, 0).left(7) << false;
}

void TestPictureValue::headerRecognised()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, hasHeader);
    QCOMPARE(picture_value::hasHeader(value), hasHeader);
}

void TestPictureValue::headerAndBareShowTheSamePixels()
{
    const QByteArray bmp = fixtures::bmp(Qt::blue, 9, 5);
    const QImage bare = picture_value::decode(bmp);
    const QImage behind = picture_value::decode(picture_value::withHeader(bmp));
    QCOMPARE(bare.size(), QSize(9, 5));
    QCOMPARE(behind.convertToFormat(QImage::Format_RGB32), bare.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(bare.pixelColor(4, 2), QColor(Qt::blue));
}

void TestPictureValue::notABitmap_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("PNG") << fixtures::png(Qt::green);
    QTest::newRow("PNG behind a header") << picture_value::withHeader(fixtures::png(Qt::green));
    QTest::newRow("text") << QByteArray("not a picture at all");
    QTest::newRow("BM and nothing else") << QByteArray("BM");
    QTest::newRow("truncated bitmap") << fixtures::bmp(Qt::red).left(40);
    // The height field (offset 22) says 400 rows; the file holds 6.
    QTest::newRow("pixel rows cut short") << fixtures::withField(fixtures::bmp(Qt::red, 8, 6), 22, 400);
    QTest::newRow("last pixel row cut short") << fixtures::bmp(Qt::red, 8, 6).chopped(1);
    QTest::newRow("header with wrong length before a bitmap")
        << header(1, 0x0100, 3) + fixtures::bmp(Qt::red);
}

void TestPictureValue::notABitmap()
{
    QFETCH(QByteArray, value);
    try {
        picture_value::decode(value);
        QFAIL("decoded a value that is not a bitmap");
    } catch (const DataError &e) {
        QCOMPARE(e.text(), u"Bitmap image is not valid"_s);
    }
}

void TestPictureValue::emptyShowsNothing()
{
    QVERIFY(picture_value::decode({}).isNull());
}

// Runs may skip pixels, which the bitmap never gives: they show the first palette colour,
// the same every time, never what the memory held before.
void TestPictureValue::skippedPixelsAreBlank()
{
    const QImage image = picture_value::decode(runLengthBitmap());
    QCOMPARE(image.size(), QSize(4, 2));
    const QList<QPoint> red{{0, 1}, {1, 1}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const QColor expected = red.contains(QPoint(x, y)) ? Qt::red : Qt::blue;
            QCOMPARE(image.pixelColor(x, y), expected);
        }
    }
}

// A bitmap whose pixels name colours its table lacks (twenty colours, then pixel values
// 25 and 255 in its top row) shows them black, and reads the same every time.
void TestPictureValue::pixelsBeyondTheColourTableAreBlack()
{
    QImage indexed(8, 2, QImage::Format_Indexed8);
    QList<QRgb> colours(20, qRgb(0, 0, 255)); // more than 16: 8 bits a pixel
    colours[1] = qRgb(255, 0, 0);
    indexed.setColorTable(colours);
    indexed.fill(1);
    QByteArray bitmap = picture_value::encodeBmp(indexed);
    const int pixels = qFromLittleEndian<quint32>(bitmap.constData() + 10);
    const int topRow = pixels + 8; // rows of 8 bytes, stored from the bottom up
    bitmap[topRow + 1] = char(25);
    bitmap[topRow + 2] = char(255);

    const QImage image = picture_value::decode(bitmap);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(2, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
    QVERIFY(image == picture_value::decode(picture_value::withHeader(bitmap)));
}

// An 8-bit picture 174 pixels wide has two bytes of padding after every line; whatever the
// image's memory held there, the stored bitmap is the same.
void TestPictureValue::encodingIgnoresLinePadding()
{
    const auto picture = [](uchar padding) {
        QImage image(174, 3, QImage::Format_Indexed8);
        // More than 16 colours: the bitmap keeps 8 bits a pixel, line for line.
        QList<QRgb> colours;
        for (int i = 0; i < 20; ++i)
            colours << qRgb(255, 32, 12 * i);
        image.setColorTable(colours);
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            std::fill(line, line + image.bytesPerLine(), padding);
            std::fill(line, line + image.width(), uchar(y % 2));
        }
        return picture_value::encodeBmp(image);
    };
    const QByteArray first = picture(0xAA), second = picture(0x55);
    QVERIFY(first.startsWith("BM"));
    QCOMPARE(first, second);
    QCOMPARE(picture_value::decode(first).pixel(5, 1), qRgb(255, 32, 12));
}

QTEST_GUILESS_MAIN(TestPictureValue)
#include "tst_picture_value.moc"
