// Two programs on one bank file at once, each running thousands of operations, and a
// third holding the file locked for longer than the programs wait: the lock is told in
// an error box, nothing crashes, the bank stays whole.
#include "Trial.h"

#include "data/Connection.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

// Plays out a fight over one bank file between two worker processes and a connection of the test's
// own that holds the file locked past their wait. Control goes by lines over pipes: a worker
// prints "ready", waits for "go", then tells its error boxes and a last "done" line. The lock must
// be given up before the reports are read, or the workers would go on meeting it. The bank is
// judged at the end against a pristine copy kept in a second folder, out of the workers' reach.
class TestShared : public QObject
{
    Q_OBJECT

private slots:
    void twoProgramsOnOneFile();
};

void TestShared::twoProgramsOnOneFile()
{
    const int operations = trial::count("COLREG_FAULT_OPERATIONS", 500);
    qInfo("two programs, %d operations each", operations);
    QTemporaryDir folder, keep;
    const QString bank = trial::bankPath(folder.path());
    const QString pristine = keep.filePath(u"pristine.mdb"_s);
    trial::writeBank(pristine);
    QVERIFY(QFile::copy(pristine, bank));

    QProcess workers[2];
    for (int w = 0; w < 2; ++w) {
        // The seeds are 1 and 2, so the two workers roll different sequences of operations.
        workers[w].start(trial::workerProgram(), {folder.path(), QString::number(w + 1),
                                                  QString::number(operations), u"--wait"_s});
        QVERIFY(workers[w].waitForStarted());
    }
    for (QProcess &worker : workers) {
        // A "ready" that has already arrived gives no new signal to wait for, and one arrival may
        // hold only part of a line, hence the question before each wait.
        while (!worker.canReadLine())
            QVERIFY2(worker.waitForReadyRead(60000), "a worker never became ready");
        QCOMPARE(worker.readLine().trimmed(), QByteArray("ready"));
    }

    // A third program holds the file for longer than the two wait for a lock; both
    // start at once, so the first thing each does meets the lock.
    {
        // The inner block ends the query and the connection object before removeDatabase, which
        // must not find the connection still in use.
        auto locker = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"locker"_s);
        locker.setDatabaseName(bank);
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        // EXCLUSIVE takes the lock at once; a plain BEGIN would take none until the first read or
        // write.
        QVERIFY2(lock.exec(u"BEGIN EXCLUSIVE"_s), qPrintable(lock.lastError().text()));
        for (QProcess &worker : workers)
            worker.write("go\n");
        for (QProcess &worker : workers)
            worker.waitForBytesWritten();
        // Counted from after both "go" lines are sent; the 1500 ms beyond the wait leave a worker
        // time to reach its first read and give up while the lock still stands.
        QThread::msleep(Connection::busyTimeoutMs + 1500);
        QVERIFY(lock.exec(u"ROLLBACK"_s));
        locker.close();
    }
    QSqlDatabase::removeDatabase(u"locker"_s);

    const QString locked = u"is locked by another program"_s;
    const QString deletedMeanwhile = u"was deleted by another program"_s;
    for (int w = 0; w < 2; ++w) {
        QProcess &worker = workers[w];
        QVERIFY2(worker.waitForFinished(30 * 60 * 1000), "a worker did not finish");
        const QString err = QString::fromLocal8Bit(worker.readAllStandardError());
        QVERIFY2(worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0,
                 qPrintable(u"worker %1 crashed or failed: %2"_s.arg(w + 1).arg(err)));
        const QStringList lines = QString::fromUtf8(worker.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // Only the first two words count: "done 500 7" passes as "done 500", as the number of
        // errors differs from run to run.
        QCOMPARE(lines.last().section(u' ', 0, 1), u"done %1"_s.arg(operations));
        QStringList errors;
        for (const QString &line : lines)
            if (line.startsWith(u"error|"))
                errors << line.mid(6);
        QVERIFY2(!errors.isEmpty() && errors.first().contains(locked),
                 qPrintable(u"worker %1: the held lock was not told first: "_s.arg(w + 1) + errors.value(0)));
        int lockErrors = 0, deletions = 0;
        for (const QString &e : std::as_const(errors)) {
            lockErrors += e.contains(locked);
            deletions += e.contains(deletedMeanwhile);
            // A row deleted by the other worker is a fair outcome of sharing; any other error box
            // fails the test.
            QVERIFY2(e.contains(locked) || e.contains(deletedMeanwhile),
                     qPrintable(u"worker %1: unexpected error box: %2"_s.arg(w + 1).arg(e)));
        }
        qInfo("worker %d: %d operations, %d error boxes (%d about the lock, %d about a row the "
              "other program deleted)", w + 1, operations, int(errors.size()), lockErrors, deletions);
    }
    const QStringList problems = trial::problems(bank, pristine);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestShared)
#include "tst_shared.moc"
