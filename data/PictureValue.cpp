#include "PictureValue.h"

#include "DataError.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace picture_value {
namespace {

constexpr quint16 headerCount = 1;
constexpr quint16 headerType = 0x0100;

[[noreturn]] void invalid()
{
    throw DataError(QStringLiteral("Bitmap image is not valid"));
}

// A read-only buffer that notes when its reader asks for bytes beyond its end. Qt's BMP
// reader stops quietly at the end of a bitmap cut short and keeps the rows it never read;
// such a bitmap is refused here instead.
class WholeBuffer : public QBuffer
{
public:
    explicit WholeBuffer(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered); // reads as asked, no read-ahead
    }
    bool cutShort() const { return m_cutShort; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        m_cutShort = m_cutShort || read < maxSize;
        return read;
    }

private:
    bool m_cutShort = false;
};

// A cleared image of the size and format the reader announces, within the reader's own
// allocation limit; a null image otherwise (the reader then makes its own, or refuses).
// Run-length bitmaps may skip pixels, which the reader never writes: they stay blank
// instead of showing leftover memory.
QImage blankImage(QImageReader &reader)
{
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qint64 bytes = qint64(size.width()) * size.height() *
                         QImage::toPixelFormat(format).bitsPerPixel() / 8;
    if (bytes > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    QImage image(size, format);
    image.fill(0);
    return image;
}

// A damaged bitmap may give pixel values beyond its colour table, which Qt's reader keeps
// as they are; the screen shows them black, but the picture would name colours it does
// not have, and comparing it reads past its table. The table is made to cover them, in
// the black they show as.
void coverEveryPixelValue(QImage &image)
{
    if (image.format() != QImage::Format_Indexed8)
        return;
    int highest = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        highest = std::max(highest, int(*std::max_element(line, line + image.width())));
    }
    if (highest < image.colorCount())
        return;
    QList<QRgb> colours = image.colorTable();
    colours.resize(highest + 1, qRgb(0, 0, 0));
    image.setColorTable(colours);
}

} // namespace

bool hasHeader(const QByteArray &value)
{
    if (value.size() < headerSize)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(value.constData());
    return qFromLittleEndian<quint16>(bytes) == headerCount &&
           qFromLittleEndian<quint16>(bytes + 2) == headerType &&
           qFromLittleEndian<quint32>(bytes + 4) == quint32(value.size() - headerSize);
}

QByteArray bitmapBytes(const QByteArray &value)
{
    return hasHeader(value) ? value.mid(headerSize) : value;
}

QByteArray withHeader(const QByteArray &bitmap)
{
    QByteArray header(headerSize, '\0');
    auto *bytes = reinterpret_cast<uchar *>(header.data());
    qToLittleEndian<quint16>(headerCount, bytes);
    qToLittleEndian<quint16>(headerType, bytes + 2);
    qToLittleEndian<quint32>(quint32(bitmap.size()), bytes + 4);
    return header + bitmap;
}

QImage decode(const QByteArray &value)
{
    if (value.isEmpty())
        return {};
    const QByteArray bitmap = bitmapBytes(value);
    if (!bitmap.startsWith("BM"))
        invalid();
    WholeBuffer buffer(bitmap);
    QImageReader reader(&buffer, "BMP");
    QImage image = blankImage(reader);
    if (!reader.read(&image) || buffer.cutShort())
        invalid();
    coverEveryPixelValue(image);
    return image;
}

QByteArray encodeBmp(const QImage &image)
{
    // The BMP writer stores whole scan lines, with the bytes that pad each line to four
    // bytes; an image leaves those unset, so the same picture would give other bytes at
    // every run. They are cleared first.
    QImage clean = image;
    const qsizetype used = (qsizetype(clean.width()) * clean.depth() + 7) / 8;
    for (int y = 0; y < clean.height(); ++y) {
        uchar *line = clean.scanLine(y);
        std::fill(line + used, line + clean.bytesPerLine(), uchar(0));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    clean.save(&buffer, "BMP");
    return bytes;
}

} // namespace picture_value
