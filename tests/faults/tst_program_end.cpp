// Each way of ending the program ends it: the test screen's and the learning browser's
// "Terminat", the main menu's, and closing the welcome screen. Run as the program runs,
// each in a process of its own with the real event loop and the real ending.
#include "Trial.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

class TestProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void everyWayEndsTheProgram();
};

void TestProgramEnd::everyWayEndsTheProgram()
{
    QTemporaryDir folder;
    trial::writeBank(trial::bankPath(folder.path()));
    const QStringList ways = {u"test"_s, u"browser"_s, u"menu"_s, u"welcome"_s};
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const QString &way : ways) {
        programs.push_back(std::make_unique<QProcess>());
        programs.back()->start(trial::workerProgram(), {folder.path(), u"1"_s, u"--end"_s, way});
    }
    QStringList ended, running;
    // Ending takes a moment; ten seconds for all four is for a machine under heavy load.
    const QDeadlineTimer deadline(10000);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        QProcess &program = *programs[i];
        if (program.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1))) &&
            program.exitStatus() == QProcess::NormalExit &&
            program.exitCode() == 0) {
            ended << ways[i];
        } else {
            running << ways[i];
            program.kill();
            program.waitForFinished();
        }
    }
    qInfo("ended: %s; still running: %s", qPrintable(ended.join(u", ")), qPrintable(running.join(u", ")));
    QVERIFY2(running.isEmpty(), qPrintable(u"still running after the request: "_s + running.join(u", ")));
    QCOMPARE(ended, ways);
}

QTEST_GUILESS_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
