// Damaged and unusual bank files: each gives one clear error box, at start-up or at the
// first thing that reads or writes the bank; the program goes on; the file is left as it
// was and nothing new appears in its folder.
#include "tools/bank/BankSchema.h"
#include "data/PictureValue.h"
#include "support/Fixtures.h"
#include "support/Session.h"

#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "learning/Inv_Colreg.h"
#include "selftest/TestColreg_Proc.h"
#include "ui/DBImage.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A second connection to the bank that holds a lock on it, as another program would.
class Locker
{
public:
    // A failed QCOMPARE returns from the test at once, so the lock and the named connection are
    // given up here as well.
    ~Locker() { release(); }
    void hold(const QString &path, const QString &begin)
    {
        // The connection name is fixed, so a Locker holds one lock at a time. The lock lasts as
        // long as the transaction that begin opens, and a failure is fatal because the test would
        // otherwise run against an unlocked bank.
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (!db.open() || !QSqlQuery(db).exec(begin))
            qFatal("cannot lock %s", qPrintable(path));
        m_held = true;
    }
    void release()
    {
        // Lets the test release the lock early and the destructor call this again without effect.
        if (!m_held)
            return;
        {
            // The handle lives in its own block because removeDatabase() expects no QSqlDatabase
            // or query to be using the connection any more. The false keeps database() from
            // opening it.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            QSqlQuery(db).exec(u"ROLLBACK"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        m_held = false;
    }

private:
    const QString name = u"locker"_s;
    bool m_held = false;
};

// A bank of the Romanian draw range (0 to 200) and one question more, 201, which no test
// draws: its picture is the one damaged, reached by the browser's "last" arrow.
constexpr int damagedQuestion = 201;

void writeBank(const QString &path)
{
    QList<fixtures::Question> questions;
    // Qt::red is followed by five more bright colours in the enum, so n % 6 stays among them.
    // Question 201 is cyan (201 % 6 is 3) and has the answer A.
    for (int n = 0; n <= damagedQuestion; ++n)
        questions.append({n, u"Question %1"_s.arg(n), QString(QChar(u'A' + n % 3)),
                          fixtures::bmp(Qt::GlobalColor(Qt::red + n % 6), 8, 6)});
    fixtures::writeBank(path, questions);
}

void setPicture(const QString &path, int number, const QByteArray &value)
{
    // The query is destroyed with the inner block and the handle is cleared after it; both must be
    // gone before the connection is removed, as the name is used again for the next call.
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"picture"_s);
    {
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.prepare(u"UPDATE Intrebari SET Poza = ? WHERE Nr_Intreb = ?"_s);
        query.addBindValue(value);
        query.addBindValue(number);
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
        db.close();
    }
    db = {};
    QSqlDatabase::removeDatabase(u"picture"_s);
}

// A BMP of width x height at 24 bits whose pixel bytes are all there.
QByteArray bigBitmap(int width, int height)
{
    // RGB888 takes three bytes a pixel, which makes the size of the result easy to work out from
    // the width and height.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::darkBlue);
    return picture_value::encodeBmp(image);
}

// The kinds are the row names of oneClearErrorBox_data() and must match them letter for letter. A
// kind that meets no branch leaves the sound bank as written, which is what the "read-only
// connection" row relies on.
void damage(const QString &kind, const QString &path, Locker &locker)
{
    // WriteOnly truncates, so the bytes given replace the whole file, and the file is closed when
    // the lambda returns.
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    };
    if (kind == u"missing file")
        return;
    // SQLite opens a file of no bytes as a database without tables, so the expected complaint is
    // about a missing table, not a damaged file.
    if (kind == u"empty file")
        return write({});
    if (kind == u"text file")
        return write("Questions of the exam\n1. Which vessel gives way?\n");
    if (kind == u"other program's database") {
        fixtures::exec(path, u"CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT)"_s);
        fixtures::exec(path, u"CREATE TABLE orders (id INTEGER PRIMARY KEY, customer INTEGER)"_s);
        fixtures::exec(path, u"INSERT INTO customers (name) VALUES ('Ana'), ('Ion')"_s);
        return;
    }
    // The kinds above build their own file or none; those below change a complete bank.
    writeBank(path);
    // The first half keeps the SQLite header, so the file still looks like a database but lacks
    // many of its pages.
    if (kind == u"truncated file") {
        const QByteArray bytes = fixtures::fileBytes(path);
        return write(bytes.left(bytes.size() / 2));
    }
    // The table name follows the three characters of the prefix: "no ManInt" drops ManInt.
    if (kind.startsWith(u"no "))
        return fixtures::exec(path, u"DROP TABLE "_s + kind.mid(3));
    // Rd, the last column, is left out. Positions count from 0, so the eleven columns end at 10
    // and the one at position 11 is missing.
    if (kind == u"ManInt with 11 columns") {
        fixtures::exec(path, u"DROP TABLE ManInt"_s);
        fixtures::exec(path, u"CREATE TABLE ManInt (Id INTEGER PRIMARY KEY, Nr_Intreb INTEGER, "
                             u"Intrebare TEXT, Sol1 TEXT, Sol2 TEXT, Sol3 TEXT, Poza BLOB, R1 TEXT, "
                             u"R2 TEXT, R3 TEXT, Rb TEXT)"_s);
        return;
    }
    // SQLite cannot change a column's type in place, so the rows go through a new table. The "no.
    // " prefix matters: a plain "5" would still convert to a number, "no. 5" does not.
    if (kind == u"Nr_Intreb as text") {
        fixtures::exec(path, u"ALTER TABLE Intrebari RENAME TO Old"_s);
        fixtures::exec(path, u"CREATE TABLE Intrebari (Nr_Intreb TEXT PRIMARY KEY, Intrebare TEXT, "
                             u"Sol1 TEXT, Sol2 TEXT, Sol3 TEXT, Poza BLOB, R1 TEXT, R2 TEXT, R3 TEXT, "
                             u"Rb TEXT)"_s);
        fixtures::exec(path, u"INSERT INTO Intrebari SELECT 'no. ' || Nr_Intreb, Intrebare, Sol1, "
                             u"Sol2, Sol3, Poza, R1, R2, R3, Rb FROM Old"_s);
        fixtures::exec(path, u"DROP TABLE Old"_s);
        fixtures::exec(path, u"VACUUM"_s);
        return;
    }
    const QByteArray small = fixtures::bmp(Qt::green, 8, 6);
    // The first two bytes are the BMP signature, so a look at these alone does not reject the
    // value; everything after them is filler.
    if (kind == u"Poza of 50 MB, not a bitmap")
        return setPicture(path, damagedQuestion, "BM" + QByteArray(50 * 1024 * 1024, '\x7f'));
    // A row is 12288 bytes, a multiple of four that needs no padding, and 4266 rows make
    // 52,420,608 bytes, just under 50 * 1024 * 1024. It is a valid picture and has to be shown.
    if (kind == u"Poza of 50 MB, a bitmap")
        return setPicture(path, damagedQuestion, bigBitmap(4096, 4266)); // 4096 * 3 * 4266 bytes: 50 MB
    // Offsets 18 and 22 are the width and height in a BMP header. They now claim 1,600,000,000
    // pixels where 48 are stored.
    if (kind == u"BMP whose header lies about its size")
        return setPicture(path, damagedQuestion, fixtures::withField(fixtures::withField(small, 18, 40000), 22, 40000));
    // Offset 10 is where a BMP header says its pixels start; 1 << 30 is far past the end of this
    // small file.
    if (kind == u"BMP whose header lies about where its pixels are")
        return setPicture(path, damagedQuestion, fixtures::withField(small, 10, 1 << 30));
    // 600 x 400 is an ordinary size, so what gives this picture away is the missing rows, not an
    // absurd width or height.
    if (kind == u"BMP cut short of its pixel rows")
        return setPicture(path, damagedQuestion, fixtures::withField(fixtures::withField(small, 18, 600), 22, 400));
    // One byte more than the picture has is the smallest lie, so it tests the exact limit of the
    // length check.
    if (kind == u"picture header that lies about the length")
        return setPicture(path, damagedQuestion, fixtures::withField(picture_value::withHeader(small), 4, small.size() + 1));
    if (kind == u"read-only file (chmod)")
        return void(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // IMMEDIATE still lets others read but not write, so the program starts and fails at its first
    // write. EXCLUSIVE below keeps readers of a rollback-journal bank out too, so start-up already
    // fails.
    if (kind == u"locked for writing by another program")
        return locker.hold(path, u"BEGIN IMMEDIATE"_s);
    if (kind == u"locked wholly by another program")
        return locker.hold(path, u"BEGIN EXCLUSIVE"_s);
    // "read-only connection": the connection refuses writes once the program has opened it.
}

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(fixtures::fileBytes(path), QCryptographicHash::Sha256);
}

// Counts the errors since the session began, not since the last action, so callers that want the
// boxes of one action take a difference.
int errorBoxes(const Recorder &recorder)
{
    return int(std::count_if(recorder.messages.cbegin(), recorder.messages.cend(),
                             [](const messages::Message &m) { return m.kind == messages::Kind::Error; }));
}

QString lastError(const Recorder &recorder)
{
    for (auto it = recorder.messages.crbegin(); it != recorder.messages.crend(); ++it)
        if (it->kind == messages::Kind::Error)
            return it->text;
    return {};
}

// Takes the way a user would: OK on the welcome screen, then the menu item. The item is an
// action's object name and must exist, since the result of findChild is used directly.
void menu(Trainer &t, const char *item)
{
    t.frmMain->bitbtnOK->click();
    t.frmAlege->findChild<QAction *>(QLatin1String(item))->trigger();
}

// The user's actions in the order a first session meets them.
void act(Trainer &t, const QString &action)
{
    TfrmInv_Colreg *browser = t.frmInv_Colreg;
    TfrmColreg_Proc *test = t.frmColreg_Proc;
    // Each action enters through the menu again, so it does not depend on the screen the action
    // before it left open. The last arrow leads to question 201, the one with the damaged picture.
    if (action == u"arrow") {
        menu(t, "Invatare1");
        browser->BitBtnUltimaFis->click();
    } else if (action == u"next arrow") {
        menu(t, "Invatare1");
        browser->BitbtnInainte->click();
    } else if (action == u"back arrow") {
        menu(t, "Invatare1");
        browser->BitBtnInapoi->click();
    } else if (action == u"Start") {
        menu(t, "estarecapreciereprocentual1");
        test->btnStart->click();
    } else if (action == u"confirm") {
        menu(t, "estarecapreciereprocentual1");
        test->rdbtnB->click();
        test->bitbtnUrmat->click();
    } else if (action == u"cleanup") {
        menu(t, "estarecapreciereprocentual1");
        test->Inapoi->click();
    } else {
        qFatal("unknown action %s", qPrintable(action));
    }
}

} // namespace

class TestBadDatabases : public QObject
{
    Q_OBJECT

private slots:
    void oneClearErrorBox_data();
    void oneClearErrorBox();
};

void TestBadDatabases::oneClearErrorBox_data()
{
    QTest::addColumn<QString>("failsAt"); // start-up, arrow or Start; none: no error at all
    QTest::addColumn<QString>("mentions");

    const QString damaged = u"is not a database file, or it is damaged"_s;
    const QString notFound = u"The table %1 was not found in the database file"_s;
    const QString invalid = u"Bitmap image is not valid"_s;
    const QString locked = u"is locked by another program"_s;
    const QString readOnly = u"is read-only"_s;
    // The name given here is also the kind passed to damage(), so renaming a row means changing
    // its branch there.
    const auto row = [](const char *damage) -> QTestData & { return QTest::newRow(damage); };
    row("missing file") << u"start-up"_s << u"was not found. It must stand beside the program"_s;
    row("empty file") << u"start-up"_s << notFound.arg(u"Intrebari"_s);
    row("text file") << u"start-up"_s << damaged;
    row("truncated file") << u"start-up"_s << damaged;
    row("other program's database") << u"start-up"_s << notFound.arg(u"Intrebari"_s);
    // Adding 3 to the pointer skips "no ", so the message is expected to name the very table that
    // was dropped.
    for (const char *table : {"no Intrebari", "no ManInt", "no Studenti", "no Rezultate"})
        row(table) << u"start-up"_s << notFound.arg(QLatin1String(table + 3));
    row("ManInt with 11 columns") << u"Start"_s << u"The table ManInt has no column at position 11"_s;
    row("Nr_Intreb as text") << u"start-up"_s << u"Nr_Intreb"_s;
    row("Poza of 50 MB, not a bitmap") << u"arrow"_s << invalid;
    row("Poza of 50 MB, a bitmap") << u"none"_s << QString();
    row("BMP whose header lies about its size") << u"arrow"_s << invalid;
    // The reader takes the rows from after the headers, as they are: shown as they are.
    row("BMP whose header lies about where its pixels are") << u"none"_s << QString();
    row("BMP cut short of its pixel rows") << u"arrow"_s << invalid;
    row("picture header that lies about the length") << u"arrow"_s << invalid;
    row("read-only connection") << u"Start"_s << readOnly;
    row("read-only file (chmod)") << u"Start"_s << readOnly;
    row("locked for writing by another program") << u"Start"_s << locked;
    row("locked wholly by another program") << u"start-up"_s << locked;
}

void TestBadDatabases::oneClearErrorBox()
{
    QFETCH(QString, failsAt);
    QFETCH(QString, mentions);
    const QString kind = QString::fromLatin1(QTest::currentDataTag());
    if (kind == u"read-only file (chmod)" && ::geteuid() == 0)
        QSKIP("root writes to a file whatever its permissions; the read-only connection row "
              "stands for it");

    // Declared before the session so that it is destroyed after it, and so that the callback below
    // can use it.
    Locker locker;
    QStringList filesBefore;
    QByteArray sumBefore;
    // The listing and the checksum come after the damage, so the comparison at the end is with the
    // damaged file, not the sound one. Hidden files are listed too, so that they count as new if
    // they appear.
    Session session(edition_ro, [&](const QString &path) {
        damage(kind, path, locker);
        filesBefore = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
        sumBefore = checksum(path);
    });
    Trainer &t = *session.trainer;
    Recorder &recorder = session.recorder;
    if (kind == u"read-only connection")
        QSqlQuery(t.frmMain->conColreg.database()).exec(u"PRAGMA query_only = 1"_s);

    // Start-up, then the first reading (the browser's "last" arrow), then the first
    // writing (Start), up to the first error box.
    QString failedAt = errorBoxes(recorder) ? u"start-up"_s : u"none"_s;
    // Stops at the first error so that the place and the number of boxes can be checked exactly.
    // Rows that expect no error leave out Start, because its writing would succeed and change the
    // checksum.
    for (const QString action : {u"arrow"_s, u"Start"_s}) {
        if (failedAt != u"none" || (failsAt == u"none" && action == u"Start"))
            break;
        act(t, action);
        if (errorBoxes(recorder))
            failedAt = action;
    }
    QCOMPARE(failedAt, failsAt);
    QCOMPARE(errorBoxes(recorder), failsAt == u"none" ? 0 : 1);
    if (failsAt != u"none") {
        QVERIFY2(lastError(recorder).contains(mentions), qPrintable(lastError(recorder)));
    } else {
        // Having no error box is not enough: the picture of the last question must really be on
        // the screen.
        QVERIFY(!t.frmInv_Colreg->DBImage1->pixmap().isNull());
    }
    // These two comparisons must come before the later actions, which may write to a bank that
    // turns out to be usable.
    QCOMPARE(checksum(session.bankPath()), sumBefore);
    QCOMPARE(QDir(session.folder()).entryList(QDir::Files | QDir::Hidden), filesBefore);

    // The program goes on: every later action opens at most one error box, and the
    // welcome screen stays.
    locker.release();
    for (const QString action : {u"next arrow"_s, u"back arrow"_s, u"arrow"_s, u"Start"_s,
                                 u"confirm"_s, u"cleanup"_s, u"Start"_s, u"cleanup"_s}) {
        // Counted afresh for each action: a damaged bank may fail every time, but one action must
        // not bring up a chain of boxes.
        const int before = errorBoxes(recorder);
        act(t, action);
        QVERIFY2(errorBoxes(recorder) - before <= 1, qPrintable(action + u": "_s + lastError(recorder)));
    }
    QVERIFY(t.frmMain->isVisible());
}

QTEST_MAIN(TestBadDatabases)
#include "tst_bad_databases.moc"
