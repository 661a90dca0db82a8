/*
 * Makes the bank files, pictures and byte blocks that tests work on. Each database helper opens
 * its own connection through Direct, runs its SQL through run and drops the connection on leaving
 * its scope. A failed open or statement ends the whole test process with qFatal, so callers get no
 * error to check. writeNumberedBank only composes questions; writeBank stores them.
 */
#include "Fixtures.h"

#include "DirectConnection.h"

#include "data/PictureValue.h"
#include "tools/bank/BankSchema.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QtEndian>

namespace fixtures {
namespace {

// A connection of the fixture's own; a fixture that cannot open its file is a broken test.
class Direct : public DirectConnection
{
public:
    explicit Direct(const QString &path) : DirectConnection(path)
    {
        if (!isOpen())
            qFatal("fixture: cannot open %s", qPrintable(path));
    }
};

void run(QSqlQuery &query)
{
    if (!query.exec())
        qFatal("fixture SQL failed: %s", qPrintable(query.lastError().text()));
}

} // namespace

void writeBank(const QString &path, const QList<Question> &questions)
{
    // An earlier file goes first, so the bank holds just the given questions; if there is none,
    // remove merely returns false.
    QFile::remove(path);
    {
        // Declared before db and query so that it is destroyed after them: Qt wants no user left
        // when a named connection is removed.
        Direct direct(path);
        QSqlDatabase db = direct.db();
        bank_schema::create(db);
        db.transaction();
        QSqlQuery query(db);
        for (const Question &q : questions) {
            // Values are bound by position, so the calls below must keep the order of this column
            // list.
            query.prepare(QStringLiteral("INSERT INTO Intrebari (Nr_Intreb, Intrebare, Sol1, Sol2, "
                                         "Sol3, Poza, R1, R2, R3, Rb, Sunet) "
                                         "VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
            query.addBindValue(q.number);
            query.addBindValue(q.text);
            query.addBindValue(QStringLiteral("a of %1").arg(q.number));
            query.addBindValue(QStringLiteral("b of %1").arg(q.number));
            query.addBindValue(QStringLiteral("c of %1").arg(q.number));
            query.addBindValue(q.picture.isNull() ? QVariant() : QVariant(q.picture));
            query.addBindValue(QStringLiteral("Rule %1").arg(q.number));
            query.addBindValue(QStringLiteral("topic"));
            query.addBindValue(q.explanation);
            query.addBindValue(q.rb);
            query.addBindValue(q.sound.isNull() ? QVariant() : QVariant(q.sound));
            run(query);
        }
        db.commit();
        db.close();
    }
}

void writeNumberedBank(const QString &path, int first, int last)
{
    QList<Question> questions;
    // Both ends count. n % 3 gives A for 0, B for 1, C for 2 and A again for 3; a negative number
    // would fall outside these letters.
    for (int n = first; n <= last; ++n)
        questions.append({n,
                          QStringLiteral("Question %1").arg(n),
                          QString(QChar(u'A' + (n % 3))),
                          {},
                          QStringLiteral("Why %1.").arg(n)});
    writeBank(path, questions);
}

void exec(const QString &path, const QString &sql)
{
    Direct direct(path);
    QSqlQuery query(direct.db());
    query.prepare(sql);
    run(query);
}

QVariant queryValue(const QString &path, const QString &sql)
{
    Direct direct(path);
    QSqlQuery query(direct.db());
    query.prepare(sql);
    run(query);
    return query.next() ? query.value(0) : QVariant();
}

QByteArray accessFile(const char *kind)
{
    QByteArray page(2048, '\0');
    page[1] = 1;
    // "Standard Jet DB" and "Standard ACE DB" both have 15 characters, so the page stays 2048
    // bytes; a kind of another length would shift what follows.
    page.replace(4, 15, QByteArray("Standard ") + kind + " DB");
    return page;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray withField(QByteArray bytes, int offset, qint32 value)
{
    // Four bytes are overwritten, so offset + 4 must not pass the end. The array is a by-value
    // copy, and the caller's stays as it was.
    qToLittleEndian<qint32>(value, bytes.data() + offset);
    return bytes;
}

QByteArray bmp(Qt::GlobalColor colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return picture_value::encodeBmp(image);
}

QByteArray png(Qt::GlobalColor colour)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QSize insideMaximisedWindow(const QSize &room, int scale)
{
    constexpr int titleBar = 24;
    // A room of 1280 x 800 at scale 2 gives 640 x 376: 800 less 48 for the title bar, halved.
    return QSize(room.width() / scale, (room.height() - titleBar * scale) / scale);
}

} // namespace fixtures
