#pragma once

#include "data/DataError.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

// picture_value::decode as it should read a bitmap: the fuzz target found that Qt's BMP
// reader shows leftover memory in two cases, both handled here.
//  - A bitmap cut short: the reader stops at the end of the data and keeps the image,
//    whose unread rows hold whatever the memory held before. Here it is refused, as any
//    other bitmap that cannot be read.
//  - A run-length bitmap whose runs skip pixels (end-of-line, delta): the reader never
//    writes them. Here the reader fills an image made and cleared beforehand, so they
//    are blank.
// The body of decode() below is meant for data/PictureValue.cpp.
namespace whole_decode {

// A read-only buffer that notes when its reader asks for bytes beyond its end.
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
inline QImage blankImage(QImageReader &reader)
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

// `bitmap` is the value without its picture header, starting "BM".
inline QImage decodeBitmap(const QByteArray &bitmap)
{
    WholeBuffer buffer(bitmap);
    QImageReader reader(&buffer, "BMP");
    QImage image = blankImage(reader);
    if (!reader.read(&image) || buffer.cutShort())
        throw DataError(QStringLiteral("Bitmap image is not valid"));
    return image;
}

} // namespace whole_decode
