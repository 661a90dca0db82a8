// The picture value as the picture box reads it from "Poza": any bytes either decode to
// an image or raise DataError, and the 8-byte picture header never changes what is shown.
// picture_value::decode shows leftover memory for some damaged bitmaps (see
// WholeDecode.h); the same bytes must give the same picture every time they are read,
// which is asked here of the reading WholeDecode.h proposes.
#include "WholeDecode.h"
#include "data/DataError.h"
#include "data/PictureValue.h"

#include <QImage>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// The image, or a null image for a value that is refused.
template <typename Decode>
QImage decodeOrNull(Decode decode, const QByteArray &value, bool &refused)
{
    refused = false;
    try {
        return decode(value);
    } catch (const DataError &) {
        refused = true;
        return {};
    }
}

QImage wholeDecode(const QByteArray &value)
{
    if (value.isEmpty())
        return {};
    const QByteArray bitmap = picture_value::bitmapBytes(value);
    if (!bitmap.startsWith("BM"))
        throw DataError(QStringLiteral("Bitmap image is not valid"));
    return whole_decode::decodeBitmap(bitmap);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

// Qt's image reader warns about every broken file; thousands of lines a second say nothing.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray value(reinterpret_cast<const char *>(data), qsizetype(size));

    // The program's own reading: no crash, and an empty value is an empty picture.
    bool refused = false;
    const QImage image = decodeOrNull(picture_value::decode, value, refused);
    if (value.isEmpty() && (refused || !image.isNull()))
        std::abort();
    if (!refused && !value.isEmpty() && image.isNull())
        std::abort(); // a value that is accepted shows something

    // The header written for a bitmap is recognised, and taken off again.
    const QByteArray bitmap = picture_value::bitmapBytes(value);
    const QByteArray framed = picture_value::withHeader(bitmap);
    if (!picture_value::hasHeader(framed) || picture_value::bitmapBytes(framed) != bitmap)
        std::abort();

    // The whole reading: the value behind a header (read a second time) shows exactly
    // what the bare value shows, and it refuses whatever the program's reading refuses.
    bool wholeRefused = false, framedRefused = false;
    const QImage whole = decodeOrNull(wholeDecode, value, wholeRefused);
    const QImage framedWhole = decodeOrNull(wholeDecode, framed, framedRefused);
    if (!value.isEmpty() && (framedRefused != wholeRefused || framedWhole != whole))
        std::abort();
    if (refused && !wholeRefused)
        std::abort();
    return 0;
}
