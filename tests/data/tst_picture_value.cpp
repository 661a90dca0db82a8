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

QTEST_GUILESS_MAIN(TestPictureValue)
#include "tst_picture_value.moc"
