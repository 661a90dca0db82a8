#include "BankBuilder.h"

#include "../../data/DataError.h"
#include "../../data/PictureValue.h"
#include "../pictures/PictureDescription.h"
#include "../pictures/PictureRenderer.h"
#include "BankFile.h"
#include "BankSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace bank_builder {
namespace {

QByteArray readPictureFile(const BankQuestion &q)
{
    const QString path = QFileInfo(q.source).dir().filePath(q.pictureFile);
    const QString where = QStringLiteral("%1:%2: ").arg(q.source).arg(q.pictureLine);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError(
            where +
            QStringLiteral("picture file %1 cannot be read: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    try {
        if (!bytes.startsWith("BM") || picture_value::decode(bytes).isNull())
            throw DataError(QString());
    } catch (const DataError &) {
        throw DataError(where + QStringLiteral("picture file %1 is not a BMP file").arg(path));
    }
    return bytes;
}

QByteArray renderedPicture(const QString &description)
{
    // Many questions share a picture; each is drawn once.
    static QHash<QString, QByteArray> drawn;
    auto found = drawn.constFind(description);
    if (found != drawn.constEnd())
        return *found;
    const QByteArray bitmap =
        picture_value::encodeBmp(PictureRenderer::render(PictureDescription::parse(description)));
    drawn.insert(description, bitmap);
    return bitmap;
}

void insertAll(BankFile &bank, const QList<BankQuestion> &questions)
{
    const QString insert = QStringLiteral(
        "INSERT INTO Intrebari (Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, R3, Rb) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const BankQuestion &q : questions) {
        const QByteArray picture = pictureValue(q);
        const QVariant poza =
            picture.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(picture);
        bank.run(insert,
                 {q.number, q.question, q.a, q.b, q.c, poza, q.rule, q.topic, q.extra, q.answer},
                 QStringLiteral("storing question %1").arg(q.number));
    }
}

void insertEarlier(BankFile &bank, const QList<std::pair<qint64, QString>> &earlier)
{
    const QString insert =
        QStringLiteral("INSERT OR IGNORE INTO Amprente (Nr_Intreb, Amprenta) VALUES (?, ?)");
    for (const auto &[number, print] : earlier)
        bank.run(insert, {number, print},
                 QStringLiteral("storing the fingerprints of earlier banks"));
}

void writeInto(const QString &path, const QList<BankQuestion> &questions,
               const QList<std::pair<qint64, QString>> &earlier)
{
    BankFile bank(path, BankFile::Mode::Create);
    QSqlDatabase db = bank.database();
    if (!db.transaction())
        throw DataError(QStringLiteral("%1: cannot start a transaction").arg(path));
    try {
        bank_schema::create(db);
        insertAll(bank, questions);
        insertEarlier(bank, earlier);
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DataError(QStringLiteral("%1: writing the bank failed").arg(path));
}

} // namespace

QByteArray pictureValue(const BankQuestion &q)
{
    QByteArray bitmap;
    if (!q.pictureFile.isEmpty())
        bitmap = readPictureFile(q);
    else if (!q.picture.isEmpty())
        bitmap = renderedPicture(q.picture);
    if (bitmap.isEmpty())
        return {};
    return q.header ? picture_value::withHeader(bitmap) : bitmap;
}

void build(const QList<BankQuestion> &questions, const QString &path,
           const QList<std::pair<qint64, QString>> &earlier)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        throw DataError(QStringLiteral("The folder of %1 cannot be made.").arg(path));
    QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        throw DataError(QStringLiteral("No temporary file can be made beside %1: %2")
                            .arg(path, temporary.errorString()));
    temporary.close();
    writeInto(temporary.fileName(), questions, earlier);
    // A temporary file is private to its owner; a bank is an ordinary file.
    QFile::setPermissions(temporary.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        throw DataError(QStringLiteral("%1 cannot be replaced: %2")
                            .arg(path, QString::fromStdString(error.message())));
    temporary.setAutoRemove(false);
}

} // namespace bank_builder
