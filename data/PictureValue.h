#pragma once

#include <QByteArray>
#include <QImage>

// The picture stored in a question's "Poza": a complete BMP file image, optionally
// behind an 8-byte picture header (count 1, type 0x0100, length of what follows).
namespace picture_value {

inline constexpr int headerSize = 8;

// True when the value is at least 8 bytes long and its first 8 bytes are a matching header.
bool hasHeader(const QByteArray &value);

// The bytes of the bitmap itself: behind the header when there is one.
QByteArray bitmapBytes(const QByteArray &value);

// The 8-byte header for a bitmap of the given size, followed by the bitmap.
QByteArray withHeader(const QByteArray &bitmap);

// The picture to show. An empty value gives a null image. Anything that is not a
// readable bitmap throws DataError("Bitmap image is not valid").
QImage decode(const QByteArray &value);

// The image as a BMP file image, as stored for a pasted picture.
QByteArray encodeBmp(const QImage &image);

} // namespace picture_value
