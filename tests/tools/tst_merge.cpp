// The merge of a new shipped bank into a learner's copy: his corrections, record and
// test sheet kept, the rest updated; a damaged copy refused and left as it is; a copy
// that holds everything already left untouched. And the fingerprints it rests on.
#include "tools/bank/BankBuilder.h"
#include "tools/bank/BankFile.h"
#include "tools/bank/BankFingerprint.h"
#include "tools/bank/BankMerge.h"

#include "../support/Fixtures.h"

#include "data/DataError.h"
#include "data/PictureValue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString picture =
    u"time=night vessel=power length=large aspect=ahead lights=masthead,sidelights"_s;

// The bank as an earlier build shipped it: questions 0 to 9 (or to `last`), without
// explanations.
QList<BankQuestion> earlierQuestions(int last = 9)
{
    QList<BankQuestion> questions;
    for (int n = 0; n <= last; ++n) {
        BankQuestion q;
        q.number = n;
        q.question = u"Question %1, as first shipped"_s.arg(n);
        q.a = u"a of %1"_s.arg(n);
        q.b = u"b of %1"_s.arg(n);
        q.c = u"c of %1"_s.arg(n);
        q.answer = QString(QChar(u'A' + n % 3));
        q.rule = u"Rule %1"_s.arg(n + 1);
        q.topic = u"topic"_s;
        q.picture = n == 3 || n > 9 ? picture : QString();
        questions << q;
    }
    return questions;
}

// The new bank: 0 to 4 reworded, every one explained, 9 gone, 10 and 11 new (or, after
// an earlier bank of more than ten, reworded).
QList<BankQuestion> shippedQuestions(int last = 9)
{
    QList<BankQuestion> questions;
    for (BankQuestion q : earlierQuestions(last)) {
        if (q.number == 9 || q.number == 10 || q.number == 11)
            continue;
        if (q.number <= 4)
            q.question = u"Question %1, reworded"_s.arg(q.number);
        q.extra = u"Why %1."_s.arg(q.number);
        questions << q;
    }
    for (int n : {10, 11}) {
        BankQuestion q = questions.first();
        q.number = n;
        q.question = u"Question %1, new"_s.arg(n);
        q.extra = u"Why %1."_s.arg(n);
        questions << q;
    }
    return questions;
}

QList<QVariantList> rows(const QString &path, const QString &sql)
{
    const BankFile bank(path, BankFile::Mode::ReadOnly);
    QSqlQuery query = bank.run(sql);
    QList<QVariantList> result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        result << row;
    }
    return result;
}

QVariant value(const QString &path, const QString &sql)
{
    return rows(path, sql).value(0).value(0);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// An earlier build's bank, the new shipped bank that knows its questions, and the copy
// a learner made of the earlier one, in a folder of its own.
struct Banks
{
    explicit Banks(int last = 9)
    {
        bank_builder::build(earlierQuestions(last), earlier);
        const BankFile built(earlier, BankFile::Mode::ReadOnly);
        bank_builder::build(shippedQuestions(last), shipped, bank_fingerprint::ofBank(built));
        QDir().mkpath(folder());
        QFile::copy(earlier, copy);
    }
    QString folder() const { return dir.filePath(u"learner"_s); }
    QTemporaryDir dir;
    const QString earlier = dir.filePath(u"earlier.mdb"_s);
    const QString shipped = dir.filePath(u"shipped.mdb"_s);
    const QString copy = dir.filePath(u"learner/Tarvela.mdb"_s);
};

const QString recordRows =
    u"SELECT Id, Test, Ora, Nr_Intreb, R1, Rb, Rd FROM Rezultate ORDER BY Id"_s;
const QString sheetRows = u"SELECT * FROM ManInt ORDER BY Id"_s;

// What the learner did with his copy: two corrections, an unfinished test, his record.
void useCopy(const QString &copy)
{
    fixtures::exec(copy, u"UPDATE Intrebari SET Intrebare = 'Question 2, corrected by the learner' "
                         u"WHERE Nr_Intreb = 2"_s);
    fixtures::exec(copy, u"UPDATE Intrebari SET Rb = 'C' WHERE Nr_Intreb = 6"_s);
    fixtures::exec(copy,
                   u"INSERT INTO ManInt (Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, "
                   u"R3, Rb, Rd) SELECT Nr_Intreb, Intrebare, Sol1, Sol2, Sol3, Poza, R1, R2, "
                   u"R3, Rb, 'B' FROM Intrebari WHERE Nr_Intreb IN (3, 7)"_s);
    for (int k = 0; k < 3; ++k)
        fixtures::exec(copy,
                       u"INSERT INTO Rezultate (Test, Ora, Nr_Intreb, R1, Rb, Rd) VALUES "
                       u"('2026-12-01T10:00:00.000', '2026-12-01T10:0%1:00.000', %1, 'Rule 1', "
                       u"'A', 'B')"_s.arg(k));
    fixtures::exec(copy, u"INSERT INTO Studenti (Nume, Prenume) VALUES ('Popescu', 'Ion')"_s);
}

} // namespace

class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void fingerprints_data();
    void fingerprints();
    void earlierCopyTakesTheNewBankKeepingWhatIsHis();
    void damagedCopyIsRefusedAndLeftAsItIs_data();
    void damagedCopyIsRefusedAndLeftAsItIs();
    void copyOfThisBankIsLeftUntouched();
    void columnsAndTablesOfHisOwnStay();
    void commandLine();
    void killedAtAnyMomentLeavesTheCopyOrTheMergedBank();
};

void TestMerge::fingerprints_data()
{
    const QImage image = picture_value::decode(fixtures::bmp(Qt::red));
    QImage other = image;
    other.setPixelColor(1, 1, Qt::blue);
    const QByteArray bmp = picture_value::encodeBmp(image);
    QByteArray stray = bmp; // a different resolution in the header: same picture
    stray[38] = 0x13;

    QTest::addColumn<QVariantList>("a");
    QTest::addColumn<QVariantList>("b");
    QTest::addColumn<bool>("same");
    const QVariantList base = {u"Q"_s, u"a"_s, u"b"_s, u"c"_s, u"A"_s, bmp};
    const auto with = [&](int column, const QVariant &value) {
        QVariantList changed = base;
        changed[column] = value;
        return changed;
    };
    QTest::addRow("itself") << base << base << true;
    QTest::addRow("behind the picture header")
        << base << with(5, picture_value::withHeader(bmp)) << true;
    QTest::addRow("other header bytes") << base << with(5, stray) << true;
    QTest::addRow("a pixel changed") << base << with(5, picture_value::encodeBmp(other)) << false;
    QTest::addRow("picture cut") << base << with(5, QVariant()) << false;
    QTest::addRow("no picture, empty or null")
        << with(5, QByteArray()) << with(5, QVariant()) << true;
    QTest::addRow("text edited") << base << with(0, u"Q."_s) << false;
    QTest::addRow("right letter") << base << with(4, u"B"_s) << false;
    QTest::addRow("texts moved between variants") << with(1, u"ab"_s) << with(2, u"ab"_s) << false;
}

void TestMerge::fingerprints()
{
    QFETCH(QVariantList, a);
    QFETCH(QVariantList, b);
    QFETCH(bool, same);
    QCOMPARE(bank_fingerprint::of(a) == bank_fingerprint::of(b), same);
    QCOMPARE(bank_fingerprint::of(a).size(), 16);
}

void TestMerge::earlierCopyTakesTheNewBankKeepingWhatIsHis()
{
    Banks banks;
    useCopy(banks.copy);
    fixtures::exec(banks.copy, u"DROP TABLE Amprente"_s); // as the copies of earlier builds
    const QByteArray before = fixtures::fileBytes(banks.copy);
    const auto record = rows(banks.copy, recordRows), sheet = rows(banks.copy, sheetRows);

    const bank_merge::Report report = bank_merge::merge(banks.copy, banks.shipped);
    QVERIFY(report.rewritten);
    QCOMPARE(report.updated, 7);
    QCOMPARE(report.added, 2);
    QCOMPARE(report.removed, QList<int>{9});
    QCOMPARE(report.kept.size(), 2);
    QCOMPARE(report.kept[0].number, 2);
    QCOMPARE(report.kept[1].number, 6);
    QVERIFY(report.kept[0].shipped && report.kept[1].shipped);
    QCOMPARE(report.answers, 3);
    QCOMPARE(report.sheetRows, 2);
    QCOMPARE(report.learners, 1);
    const QString text = report.text();
    for (const QString &line :
         {u"question 2: Question 2, corrected by the learner"_s, u"question 6:"_s,
          u"7 question(s) updated"_s, u"2 new"_s, u"no longer shipped"_s, report.backup})
        QVERIFY2(text.contains(line), qPrintable(text));

    // His corrections, with the explanations the earlier bank lacked.
    QCOMPARE(
        rows(banks.copy,
             u"SELECT Intrebare, Rb, R3 FROM Intrebari WHERE Nr_Intreb IN (2, 6) ORDER BY 1"_s),
        QList<QVariantList>({{u"Question 2, corrected by the learner"_s, u"C"_s, u"Why 2."_s},
                             {u"Question 6, as first shipped"_s, u"C"_s, u"Why 6."_s}}));
    // The others as shipped now, every column.
    const auto merged = rows(
        banks.copy, u"SELECT * FROM Intrebari WHERE Nr_Intreb NOT IN (2, 6) ORDER BY Nr_Intreb"_s);
    const auto wanted =
        rows(banks.shipped,
             u"SELECT * FROM Intrebari WHERE Nr_Intreb NOT IN (2, 6) ORDER BY Nr_Intreb"_s);
    QCOMPARE(merged, wanted);
    QCOMPARE(
        value(banks.copy, u"SELECT count(*) FROM Intrebari WHERE R3 IS NULL OR R3 = ''"_s).toInt(),
        0);
    // His record, his unfinished test and his learner, as they were.
    QCOMPARE(rows(banks.copy, recordRows), record);
    QCOMPARE(rows(banks.copy, sheetRows), sheet);
    QCOMPARE(value(banks.copy, u"SELECT Nume FROM Studenti"_s).toString(), u"Popescu"_s);
    QVERIFY(value(banks.copy, u"SELECT count(*) FROM Amprente"_s).toInt() > 0);
    // The copy as it was, beside it; nothing else left there.
    QCOMPARE(fixtures::fileBytes(report.backup), before);
    QCOMPARE(filesIn(banks.folder()),
             QStringList({u"Tarvela.mdb"_s, QFileInfo(report.backup).fileName()}));

    const QByteArray merged_bytes = fixtures::fileBytes(banks.copy);
    QVERIFY(!bank_merge::merge(banks.copy, banks.shipped).rewritten); // once is enough
    QCOMPARE(fixtures::fileBytes(banks.copy), merged_bytes);
}

void TestMerge::damagedCopyIsRefusedAndLeftAsItIs_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    QTest::addRow("not a database") << u"noise"_s << u"cannot be read as a bank file"_s;
    QTest::addRow("cut short") << u"cut"_s << u"malformed"_s;
    QTest::addRow("no questions") << u"DROP TABLE Intrebari"_s << u"no table Intrebari"_s;
    QTest::addRow("no right letters")
        << u"ALTER TABLE Intrebari DROP COLUMN Rb"_s << u"has no column Rb"_s;
    QTest::addRow("a number twice")
        << u"CREATE TABLE t AS SELECT * FROM Intrebari; DROP TABLE Intrebari; CREATE TABLE "
           u"Intrebari AS "
           u"SELECT * FROM t UNION ALL SELECT * FROM t WHERE Nr_Intreb = 4; DROP TABLE t"_s
        << u"\"4\" is used twice"_s;
    QTest::addRow("a number as text")
        << u"CREATE TABLE t AS SELECT * FROM Intrebari; DROP TABLE Intrebari; CREATE TABLE "
           u"Intrebari AS "
           u"SELECT * FROM t; DROP TABLE t; UPDATE Intrebari SET Nr_Intreb = 'x5' WHERE Nr_Intreb = 5"_s
        << u"\"x5\" is not a whole number"_s;
}

void TestMerge::damagedCopyIsRefusedAndLeftAsItIs()
{
    QFETCH(QString, damage);
    QFETCH(QString, said);
    Banks banks;
    useCopy(banks.copy);
    QByteArray bytes = fixtures::fileBytes(banks.copy);
    if (damage == u"noise") {
        bytes = QByteArray(8192, '\x5a');
    } else if (damage == u"cut") {
        bytes.truncate(bytes.size() / 2);
    } else {
        for (const QString &statement : damage.split(u"; "_s))
            fixtures::exec(banks.copy, statement);
        bytes = fixtures::fileBytes(banks.copy);
    }
    QFile file(banks.copy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    try {
        bank_merge::merge(banks.copy, banks.shipped);
        QFAIL("a damaged copy was merged");
    } catch (const DataError &e) {
        QVERIFY2(e.text().contains(said) && e.text().contains(banks.copy) &&
                     e.text().contains(u"not merged and is left as it is"_s),
                 qPrintable(e.text()));
    }
    QCOMPARE(fixtures::fileBytes(banks.copy), bytes);
    QCOMPARE(filesIn(banks.folder()), QStringList{u"Tarvela.mdb"_s});
}

// A copy of the bank the merge brings, used as a learner uses it, holds everything.
void TestMerge::copyOfThisBankIsLeftUntouched()
{
    Banks banks;
    QFile::remove(banks.copy);
    QFile::copy(banks.shipped, banks.copy);
    useCopy(banks.copy);
    const QByteArray before = fixtures::fileBytes(banks.copy);
    const bank_merge::Report report = bank_merge::merge(banks.copy, banks.shipped);
    QVERIFY(!report.rewritten);
    QCOMPARE(report.kept.size(), 2); // his corrections, as they stay
    QVERIFY2(report.text().contains(u"left as it is"_s), qPrintable(report.text()));
    QCOMPARE(fixtures::fileBytes(banks.copy), before);
    QCOMPARE(filesIn(banks.folder()), QStringList{u"Tarvela.mdb"_s});
}

// A teacher's column in Intrebari, his own table, and the columns of an older Rezultate
// that holds rows, all carried into the merged bank.
void TestMerge::columnsAndTablesOfHisOwnStay()
{
    Banks banks;
    fixtures::exec(banks.copy, u"ALTER TABLE Intrebari ADD COLUMN Nota_profesor TEXT"_s);
    fixtures::exec(
        banks.copy,
        u"UPDATE Intrebari SET Nota_profesor = 'see ' || Nr_Intreb WHERE Nr_Intreb IN (1, 9)"_s);
    fixtures::exec(banks.copy,
                   u"UPDATE Intrebari SET Intrebare = 'his own 9' WHERE Nr_Intreb = 9"_s);
    fixtures::exec(banks.copy, u"CREATE TABLE Lectii (Nr INTEGER, Titlu TEXT)"_s);
    fixtures::exec(banks.copy, u"INSERT INTO Lectii VALUES (1, 'Luminile')"_s);
    fixtures::exec(banks.copy, u"DROP TABLE Rezultate"_s);
    fixtures::exec(
        banks.copy,
        u"CREATE TABLE Rezultate (Id INTEGER PRIMARY KEY AUTOINCREMENT, Student INTEGER, "
        u"Nota INTEGER, Data TEXT)"_s);
    fixtures::exec(banks.copy,
                   u"INSERT INTO Rezultate (Student, Nota, Data) VALUES (1, 9, '2026-11-02')"_s);

    const bank_merge::Report report = bank_merge::merge(banks.copy, banks.shipped);
    QVERIFY(report.rewritten);
    QCOMPARE(report.ownTables, QStringList{u"Lectii"_s});
    QCOMPARE(report.kept.size(), 1);
    QVERIFY(!report.kept[0].shipped); // 9 is changed and no longer shipped: it stays
    QCOMPARE(rows(banks.copy, u"SELECT Nr_Intreb, Intrebare, Nota_profesor FROM Intrebari WHERE "
                              u"Nota_profesor IS NOT NULL ORDER BY 1"_s),
             QList<QVariantList>(
                 {{1, u"Question 1, reworded"_s, u"see 1"_s}, {9, u"his own 9"_s, u"see 9"_s}}));
    QCOMPARE(rows(banks.copy, u"SELECT * FROM Lectii"_s),
             QList<QVariantList>({{1, u"Luminile"_s}}));
    QCOMPARE(rows(banks.copy, u"SELECT Student, Nota, Data, Test IS NULL FROM Rezultate"_s),
             QList<QVariantList>({{1, 9, u"2026-11-02"_s, 1}}));
    const BankFile merged(banks.copy, BankFile::Mode::ReadOnly);
    QVERIFY(merged.columns(u"Rezultate"_s).contains(u"Rd"_s)); // the record is kept from now on
}

void TestMerge::commandLine()
{
    Banks banks;
    useCopy(banks.copy);
    const auto merge = [&](const QString &copy) {
        QProcess tool;
        tool.start(QStringLiteral(COLREG_BANK_TOOL), {u"merge"_s, copy, banks.shipped});
        tool.waitForFinished(-1);
        return std::pair(tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput() +
                                                            tool.readAllStandardError()));
    };
    auto [status, said] = merge(banks.copy);
    QCOMPARE(status, 0);
    QVERIFY2(said.contains(u"keep your version"_s), qPrintable(said));
    std::tie(status, said) = merge(banks.copy);
    QCOMPARE(status, 3);
    QVERIFY2(said.contains(u"left as it is"_s), qPrintable(said));
    const QString noise = banks.dir.filePath(u"noise.mdb"_s);
    QFile file(noise);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    std::tie(status, said) = merge(noise);
    QCOMPARE(status, 1);
    QVERIFY2(said.contains(noise), qPrintable(said));
}

// The merge killed at random moments: the copy is, each time, either as it was (and a
// later merge does the whole of it) or the merged bank, with the backup beside it.
void TestMerge::killedAtAnyMomentLeavesTheCopyOrTheMergedBank()
{
    Banks banks(200); // pictures on most: a merge long enough to be killed in the middle
    useCopy(banks.copy);
    const QByteArray before = fixtures::fileBytes(banks.copy);
    const QString wanted = u"Question 2, corrected by the learner"_s;
    // How long a whole merge takes, on a copy of the copy: the kills fall within that.
    const QString trial = banks.dir.filePath(u"trial.mdb"_s);
    QFile::copy(banks.copy, trial);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(
        QProcess::execute(QStringLiteral(COLREG_BANK_TOOL), {u"merge"_s, trial, banks.shipped}), 0);
    const int wholeMs = int(clock.elapsed());
    QRandomGenerator random(QRandomGenerator::global()->generate());
    int untouched = 0;
    for (int kill = 0; kill < 20; ++kill) {
        QProcess tool;
        tool.start(QStringLiteral(COLREG_BANK_TOOL), {u"merge"_s, banks.copy, banks.shipped});
        QVERIFY(tool.waitForStarted());
        QThread::msleep(random.bounded(wholeMs + 1));
        tool.kill();
        tool.waitForFinished();
        if (fixtures::fileBytes(banks.copy) == before) {
            ++untouched; // a backup may already stand beside it: the next merge makes another
            continue;
        }
        // Merged: whole, with his correction, and the copy as it was beside it.
        QCOMPARE(value(banks.copy, u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
        QCOMPARE(
            value(banks.copy, u"SELECT Intrebare FROM Intrebari WHERE Nr_Intreb = 2"_s).toString(),
            wanted);
        QCOMPARE(value(banks.copy, u"SELECT count(*) FROM Intrebari"_s).toInt(), 200);
        bool backedUp = false;
        for (const QString &name : filesIn(banks.folder()).filter(u".backup-"_s))
            backedUp =
                backedUp || fixtures::fileBytes(QDir(banks.folder()).filePath(name)) == before;
        QVERIFY(backedUp);
        break;
    }
    qInfo("%d kill(s) within a merge of %d ms left the copy as it was", untouched, wholeMs);
    // Whatever the kills left, a merge finishes the work and leaves nothing half-made.
    bank_merge::merge(banks.copy, banks.shipped);
    QCOMPARE(value(banks.copy, u"SELECT count(*) FROM Intrebari"_s).toInt(), 200);
    QVERIFY(filesIn(banks.folder()).filter(u".merging-"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestMerge)
#include "tst_merge.moc"
