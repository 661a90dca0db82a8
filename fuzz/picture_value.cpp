// The picture value as the picture box reads it from "Poza": any bytes either decode to
// an image or raise DataError, the 8-byte picture header never changes what is shown, and
// the same bytes give the same picture every time they are read (a damaged bitmap must
// never show leftover memory).
#include "data/DataError.h"
#include "data/PictureValue.h"

#include <QImage>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// The image, or a null image for a value that is refused.
QImage decodeOrNull(const QByteArray &value, bool &refused)
{
    refused = false;
    try {
        return picture_value::decode(value);
    } catch (const DataError &) {
        refused = true;
        return {};
    }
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
    const QImage image = decodeOrNull(value, refused);
    if (value.isEmpty() && (refused || !image.isNull()))
        std::abort();
    if (!refused && !value.isEmpty() && image.isNull())
        std::abort(); // a value that is accepted shows something

    // The header written for a bitmap is recognised, and taken off again.
    const QByteArray bitmap = picture_value::bitmapBytes(value);
    const QByteArray framed = picture_value::withHeader(bitmap);
    if (!picture_value::hasHeader(framed) || picture_value::bitmapBytes(framed) != bitmap)
        std::abort();

    // The value behind a header (read a second time) shows exactly what the bare value
    // shows, and is refused exactly when the bare value is.
    bool framedRefused = false;
    const QImage framedImage = decodeOrNull(framed, framedRefused);
    if (!value.isEmpty() && (framedRefused != refused || framedImage != image))
        std::abort();
    return 0;
}
