/*
 * Turns questions into a finished bank file. For each question the picture and sound bytes are
 * taken from a named file or made from a description, then stored with the texts in one row. All
 * rows go into a temporary database in one transaction, and that file takes the target's place
 * only after the commit. Trouble on the way is thrown as DataError, which undoes the transaction
 * and leaves the target as it was.
 */
#include "BankBuilder.h"

#include "../../data/DataError.h"
#include "../../data/PictureValue.h"
#include "../../data/SoundValue.h"
#include "../pictures/PictureDescription.h"
#include "../pictures/PictureRenderer.h"
#include "../sounds/SoundDescription.h"
#include "../sounds/SoundSynthesiser.h"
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

// The bytes of a file a question names, relative to its source file's folder.
QByteArray readNamedFile(const BankQuestion &q, const QString &name, int line, const char *what)
{
    // A relative name is looked up beside the question's source file; an absolute one is taken as
    // it stands.
    const QString path = QFileInfo(q.source).dir().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("%1:%2: %3 file %4 cannot be read: %5")
                            .arg(q.source)
                            .arg(line)
                            .arg(QLatin1String(what), path, file.errorString()));
    return file.readAll();
}

QByteArray readPictureFile(const BankQuestion &q)
{
    const QString path = QFileInfo(q.source).dir().filePath(q.pictureFile);
    const QString where = QStringLiteral("%1:%2: ").arg(q.source).arg(q.pictureLine);
    // Read outside the try block, so that an unreadable file keeps its own message instead of
    // being called no BMP.
    const QByteArray bytes = readNamedFile(q, q.pictureFile, q.pictureLine, "picture");
    try {
        // The file must start as a bare bitmap, because pictureValue puts the picture header in
        // front itself. The empty error only leads to the catch below, which words one message for
        // both cases.
        if (!bytes.startsWith("BM") || picture_value::decode(bytes).isNull())
            throw DataError(QString());
    } catch (const DataError &) {
        throw DataError(where + QStringLiteral("picture file %1 is not a BMP file").arg(path));
    }
    return bytes;
}

// Many questions share a picture or a signal; each description is made into bytes once.
template <typename Make>
QByteArray madeOnce(QHash<QString, QByteArray> &made, const QString &description, Make make)
{
    // The key is the exact text, so two spellings of one picture are made twice. If make throws,
    // nothing is inserted.
    auto found = made.constFind(description);
    if (found == made.constEnd())
        found = made.insert(description, make(description));
    return *found;
}

QByteArray renderedPicture(const QString &description)
{
    // Kept until the program ends, without the picture header: questions that differ only in
    // wanting the header share one drawing.
    static QHash<QString, QByteArray> drawn;
    return madeOnce(drawn, description, [](const QString &d) {
        return picture_value::encodeBmp(PictureRenderer::render(PictureDescription::parse(d)));
    });
}

QByteArray readSoundFile(const BankQuestion &q)
{
    const QByteArray bytes = readNamedFile(q, q.soundFile, q.soundLine, "sound");
    try {
        // An empty sound is thrown inside the try block, so that it gets the same file and line
        // prefix as a decoding error.
        if (sound_value::decode(bytes).isEmpty())
            throw DataError(QStringLiteral("it holds no samples"));
    } catch (const DataError &e) {
        throw DataError(QStringLiteral("%1:%2: sound file %3: %4")
                            .arg(q.source)
                            .arg(q.soundLine)
                            .arg(q.soundFile, e.text()));
    }
    return bytes;
}

QByteArray synthesisedSound(const QString &description)
{
    static QHash<QString, QByteArray> synthesised;
    return madeOnce(synthesised, description, [](const QString &d) {
        return sound_synthesiser::wav(SoundDescription::parse(d));
    });
}

// A value for a BLOB column: SQL NULL when empty.
QVariant blob(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(bytes);
}

void insertAll(BankFile &bank, const QList<BankQuestion> &questions)
{
    const QString insert =
        QStringLiteral("INSERT INTO Intrebari (Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, "
                       "R2, R3, Rb, Sunet) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const BankQuestion &q : questions) {
        // The values are bound by position and must follow the column list above: rule goes to R1,
        // topic to R2 and extra to R3.
        bank.run(insert,
                 {q.number, q.question, q.a, q.b, q.c, blob(pictureValue(q)), q.rule, q.topic,
                  q.extra, q.answer, blob(soundValue(q))},
                 QStringLiteral("storing question %1").arg(q.number));
    }
}

void insertEarlier(BankFile &bank, const QList<std::pair<qint64, QString>> &earlier)
{
    // A row that would break a uniqueness constraint is passed over instead of stopping the build.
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
        // Undoes the tables and rows, then passes the same error on to the caller.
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
    // A named file wins over a description when a question has both.
    if (!q.pictureFile.isEmpty())
        bitmap = readPictureFile(q);
    else if (!q.picture.isEmpty())
        bitmap = renderedPicture(q.picture);
    if (bitmap.isEmpty())
        return {};
    return q.header ? picture_value::withHeader(bitmap) : bitmap;
}

QByteArray soundValue(const BankQuestion &q)
{
    if (!q.soundFile.isEmpty())
        return readSoundFile(q);
    if (!q.sound.isEmpty())
        return synthesisedSound(q.sound);
    return {};
}

void build(const QList<BankQuestion> &questions, const QString &path,
           const QList<std::pair<qint64, QString>> &earlier)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        throw DataError(QStringLiteral("The folder of %1 cannot be made.").arg(path));
    // Made in the target's own folder, so that the rename stays within one file system. Any throw
    // below removes it, since automatic removal is still on.
    QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        throw DataError(QStringLiteral("No temporary file can be made beside %1: %2")
                            .arg(path, temporary.errorString()));
    // Closing keeps the file and its name; writeInto opens it again by that name.
    temporary.close();
    writeInto(temporary.fileName(), questions, earlier);
    // A temporary file is private to its owner; a bank is an ordinary file.
    QFile::setPermissions(temporary.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    // Unlike QFile::rename, this replaces a bank that already stands at the target.
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        throw DataError(QStringLiteral("%1 cannot be replaced: %2")
                            .arg(path, QString::fromStdString(error.message())));
    // The file now bears the target's name, so there is nothing left to remove.
    temporary.setAutoRemove(false);
}

} // namespace bank_builder
