#include "PictureValue.h"

#include "DataError.h"

#include <QBuffer>
#include <QtEndian>

namespace picture_value {
namespace {

constexpr quint16 headerCount = 1;
constexpr quint16 headerType = 0x0100;

[[noreturn]] void invalid()
{
    throw DataError(QStringLiteral("Bitmap image is not valid"));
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
    QImage image;
    if (!image.loadFromData(bitmap, "BMP"))
        invalid();
    return image;
}

QByteArray encodeBmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace picture_value
