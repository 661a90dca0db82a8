/*
 * Tells a Microsoft Access file from others by its signature and words the message about it.
 */
#include "AccessFile.h"

#include <QFile>

namespace access_file {

bool isAccessDatabase(const QString &path)
{
    constexpr qsizetype signatureAt = 4;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads 19 bytes, 4 before the 15-character signature; a shorter file gives a shorter slice,
    // which matches neither name.
    const QByteArray start = file.read(signatureAt + 15);
    const QByteArray signature = start.mid(signatureAt);
    return signature == "Standard Jet DB" || signature == "Standard ACE DB";
}

QString notReadText(const QString &path)
{
    return QStringLiteral("%1 is a Microsoft Access database, which this program does not "
                          "read. Question banks are built with colreg-bank build.")
        .arg(path);
}

} // namespace access_file
