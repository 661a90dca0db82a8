/*
 * Reduces a question to a short hash and gathers such hashes from three places: ofBank computes
 * them from a bank's questions, earlier reads those stored in the bank, and readList takes them
 * from a text file. columns fixes the order that of expects, and ofBank builds its SELECT from it.
 * Changing that order, a tag or the length encoding changes the hashes, so stored ones would no
 * longer match.
 */
#include "BankFingerprint.h"

#include "../../data/DataError.h"
#include "../../data/PictureValue.h"
#include "BankFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtEndian>

namespace bank_fingerprint {
namespace {

// Each digit is 4 bits, so 64 bits of the SHA-256 are kept; readList demands the same length.
constexpr int hexDigits = 16;

void addLength(QCryptographicHash &hash, qint64 length)
{
    // A fixed width and byte order give the same hash on every machine.
    char bytes[8];
    qToLittleEndian<qint64>(length, bytes);
    hash.addData(QByteArrayView(bytes, 8));
}

void addText(QCryptographicHash &hash, const QVariant &value)
{
    const QByteArray utf8 = value.toString().toUtf8();
    // Tag and length keep neighbouring values apart: "ab", "c" and "a", "bc" would otherwise feed
    // the hash the same bytes.
    hash.addData("T");
    addLength(hash, utf8.size());
    hash.addData(utf8);
}

// What the picture box shows: its size and pixels. A value it cannot show counts by its
// bytes.
void addPicture(QCryptographicHash &hash, const QVariant &value)
{
    const QByteArray bytes = value.toByteArray();
    if (bytes.isEmpty()) {
        hash.addData("E");
        return;
    }
    QImage image;
    // One common pixel format makes equal pixels hash alike whatever format the decoder returns. A
    // failed decode leaves the image null, and the raw bytes are hashed below.
    try {
        image = picture_value::decode(bytes).convertToFormat(QImage::Format_ARGB32);
    } catch (const DataError &) {
    }
    if (image.isNull()) {
        hash.addData("B");
        addLength(hash, bytes.size());
        hash.addData(bytes);
        return;
    }
    hash.addData("P");
    addLength(hash, image.width());
    addLength(hash, image.height());
    // Four bytes per ARGB32 pixel, taken row by row.
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    qsizetype(image.width()) * 4));
}

} // namespace

const QStringList &columns()
{
    static const QStringList names = {QStringLiteral("Intrebare"), QStringLiteral("Sol1"),
                                      QStringLiteral("Sol2"),      QStringLiteral("Sol3"),
                                      QStringLiteral("Rb"),        QStringLiteral("Poza")};
    return names;
}

QString of(const QVariantList &values)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The first five values are texts, the sixth is the picture. value() returns an empty QVariant
    // past the end, so a short list hashes as if the rest were empty.
    for (int i = 0; i < 5; ++i)
        addText(hash, values.value(i));
    addPicture(hash, values.value(5));
    return QString::fromLatin1(hash.result().toHex().left(hexDigits));
}

QList<std::pair<qint64, QString>> ofBank(const BankFile &bank)
{
    QSqlQuery rows =
        bank.run(QStringLiteral("SELECT Nr_Intreb, %1 FROM Intrebari ORDER BY Nr_Intreb")
                     .arg(columns().join(QStringLiteral(", "))),
                 {}, QStringLiteral("reading the questions"));
    QList<std::pair<qint64, QString>> prints;
    while (rows.next()) {
        QVariantList values;
        // Index 0 holds the question number, so the hashed columns stand at 1 to 6.
        for (int i = 1; i <= columns().size(); ++i)
            values << rows.value(i);
        prints.append({rows.value(0).toLongLong(), of(values)});
    }
    return prints;
}

QMultiHash<qint64, QString> earlier(const BankFile &bank)
{
    // One number can carry several fingerprints, hence the multi-hash.
    QMultiHash<qint64, QString> prints;
    if (!bank.tables().contains(QStringLiteral("Amprente"), Qt::CaseInsensitive))
        return prints;
    QSqlQuery rows = bank.run(QStringLiteral("SELECT Nr_Intreb, Amprenta FROM Amprente"), {},
                              QStringLiteral("reading the fingerprints of earlier banks"));
    while (rows.next())
        prints.insert(rows.value(0).toLongLong(), rows.value(1).toString());
    return prints;
}

QList<std::pair<qint64, QString>> readList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DataError(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    // The line "12 00ff00ff00ff00ff" matches; capital digits, a shorter hash or a second space
    // between the two do not.
    static const QRegularExpression line(QStringLiteral("^(\\d+) ([0-9a-f]{%1})$").arg(hexDigits));
    QList<std::pair<qint64, QString>> prints;
    int number = 0;
    while (!file.atEnd()) {
        // Blank and comment lines count too, so that the number in an error is the line's place in
        // the file.
        ++number;
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            throw DataError(QStringLiteral("%1:%2: not \"NUMBER FINGERPRINT\": %3")
                                .arg(path)
                                .arg(number)
                                .arg(text));
        prints.append({match.captured(1).toLongLong(), match.captured(2)});
    }
    return prints;
}

} // namespace bank_fingerprint
