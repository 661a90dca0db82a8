// The program killed at random moments while it starts tests, confirms answers, empties
// the test sheet and edits questions: after every kill the bank is whole, and the record
// holds a row for every answer the sheet was given, and none for an answer it was not.
#include "Trial.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace Qt::StringLiterals;

class TestKill : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMoments();
};

void TestKill::killedAtRandomMoments()
{
    const int kills = trial::count("COLREG_FAULT_KILLS", 200);
    const quint32 seed = quint32(trial::count("COLREG_FAULT_SEED", int(QRandomGenerator::global()->bounded(1u << 30))));
    qInfo("%d kills, seed %u (COLREG_FAULT_SEED repeats the run)", kills, seed);
    QRandomGenerator random(seed);

    QTemporaryDir folder, keep;
    const QString bank = trial::bankPath(folder.path());
    const QString pristine = keep.filePath(u"pristine.mdb"_s);
    trial::writeBank(pristine);
    QVERIFY(QFile::copy(pristine, bank));

    int inStartUp = 0, journals = 0, underWay = 0;
    int records = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::SeparateChannels);
        worker.start(trial::workerProgram(), {folder.path(), QString::number(random.generate()), u"0"_s});
        QVERIFY2(worker.waitForStarted(), qPrintable(worker.errorString()));
        // One kill in eight falls in the start-up; the others while it works.
        if (random.bounded(8) == 0) {
            ++inStartUp;
            QThread::msleep(random.bounded(150));
        } else {
            while (!worker.canReadLine())
                QVERIFY2(worker.waitForReadyRead(60000), "the worker never became ready");
            QCOMPARE(worker.readLine().trimmed(), QByteArray("ready"));
            QThread::msleep(random.bounded(5, 200));
        }
        ::kill(pid_t(worker.processId()), SIGKILL);
        QVERIFY(worker.waitForFinished(60000));
        // It must have been the kill that ended it, never the program itself.
        QVERIFY2(worker.exitStatus() == QProcess::CrashExit,
                 qPrintable(u"kill %1: the worker ended by itself (code %2): %3"_s.arg(kill)
                                .arg(worker.exitCode())
                                .arg(QString::fromLocal8Bit(worker.readAllStandardError()))));
        QFile journal(bank + u"-journal"_s);
        if (journal.open(QIODevice::ReadOnly) && journal.read(1) != QByteArray(1, '\0') && journal.size() > 0)
            ++journals; // a transaction was under way: the check below rolls it back
        QStringList problems = trial::problems(bank, pristine);
        const QStringList lines = QString::fromUtf8(worker.readAllStandardOutput()).split(u'\n');
        problems << trial::confirmationProblems(bank, records, lines);
        QVERIFY2(problems.isEmpty(), qPrintable(u"after kill %1 (seed %2):\n"_s.arg(kill).arg(seed) +
                                                problems.join(u'\n')));
        records = trial::recordCount(bank);
        const auto last = std::find_if(lines.crbegin(), lines.crend(), [](const QString &line) {
            return line.startsWith(u"confirm");
        });
        underWay += last != lines.crend() && last->startsWith(u"confirming ");
    }
    qInfo("%d kills (%d in the start-up); %d fell inside a transaction, %d while an answer was "
          "being confirmed; %d answers recorded",
          kills, inStartUp, journals, underWay, records);
}

QTEST_GUILESS_MAIN(TestKill)
#include "tst_kill.moc"
