// The learner's record: every confirmation a row of Rezultate, stored with the sheet's
// answer; the progress on the test screen; a question's history in the explanation panel;
// a bank without the record's columns.
#include "app/Edition.h"
#include "app/Main.h"
#include "app/RecordSummary.h"
#include "learning/Inv_Colreg.h"
#include "selftest/ProgressPanel.h"
#include "selftest/TestColreg_Proc.h"
#include "support/DirectConnection.h"
#include "support/Fixtures.h"
#include "support/Session.h"
#include "ui/ExplanationPanel.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<QStringList> rows(const QString &path, const QString &sql)
{
    DirectConnection direct(path);
    QSqlQuery query(direct.db());
    if (!query.exec(sql))
        qFatal("%s", qPrintable(sql));
    QList<QStringList> result;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString();
        result << row;
    }
    return result;
}

// A record row as the program stores it.
void record(const QString &path, const QString &test, int number, const QString &rule, bool right)
{
    fixtures::exec(path,
                   u"INSERT INTO Rezultate (Test, Ora, Nr_Intreb, R1, Rb, Rd) VALUES ('%1', '%1', "
                   u"%2, '%3', 'A', '%4')"_s.arg(test)
                       .arg(number)
                       .arg(rule, right ? u"A"_s : u"B"_s));
}

// A test of `answers` rows, `right` of them right, started at `test`.
void recordTest(const QString &path, const QString &test, int answers, int right)
{
    for (int k = 0; k < answers; ++k)
        record(path, test, k, u"Regula 1"_s, k < right);
}

// The texts shown below the explanation, which are not the rule line or the explanation.
QStringList historyShown(ExplanationPanel *panel)
{
    QStringList texts;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        if (label->isVisibleTo(panel) && !label->text().isEmpty() &&
            label->text() != panel->ruleLine() && label->text() != panel->explanation())
            texts << label->text();
    return texts;
}

const QString oldRecordTable = u"CREATE TABLE Rezultate (Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               u"Student INTEGER, Nota INTEGER, Data TEXT)"_s;

} // namespace

class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void numberForms_data();
    void numberForms();
    void ruleNames_data();
    void ruleNames();
    void wholeTestIsRecorded();
    void testLeftBeforeItsEndIsInterrupted();
    void progressFromAPreparedRecord();
    void historyInTheExplanationPanel();
    void bankWithoutTheRecordColumns_data();
    void bankWithoutTheRecordColumns();
    void failedWriteStoresNeitherAnswerNorRecord_data();
    void failedWriteStoresNeitherAnswerNorRecord();
    void rowDeletedByAnotherProgramGetsNoRecord_data();
    void rowDeletedByAnotherProgramGetsNoRecord();
};

void TestRecord::numberForms_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("misses");
    QTest::addRow("never") << 0 << 0 << QString() << u"0 greșeli"_s;
    QTest::addRow("once right") << 1 << 1 << u"Ați răspuns o dată, corect."_s << u"1 greșeală"_s;
    QTest::addRow("once wrong") << 1 << 0 << u"Ați răspuns o dată, greșit."_s << u"1 greșeală"_s;
    QTest::addRow("twice, never") << 2 << 0 << u"Ați răspuns de două ori, niciodată corect."_s
                                  << u"2 greșeli"_s;
    QTest::addRow("3, once") << 3 << 1 << u"Ați răspuns de 3 ori, corect o dată."_s
                             << u"3 greșeli"_s;
    QTest::addRow("3, twice") << 3 << 2 << u"Ați răspuns de 3 ori, corect de două ori."_s
                              << u"3 greșeli"_s;
    QTest::addRow("3, all") << 3 << 3 << u"Ați răspuns de 3 ori, corect de fiecare dată."_s
                            << u"3 greșeli"_s;
    QTest::addRow("19") << 19 << 5 << u"Ați răspuns de 19 ori, corect de 5 ori."_s
                        << u"19 greșeli"_s;
    QTest::addRow("20") << 20 << 19 << u"Ați răspuns de 20 de ori, corect de 19 ori."_s
                        << u"20 de greșeli"_s;
    QTest::addRow("101") << 101 << 100 << u"Ați răspuns de 101 ori, corect de 100 de ori."_s
                         << u"101 greșeli"_s;
    QTest::addRow("120") << 120 << 21 << u"Ați răspuns de 120 de ori, corect de 21 de ori."_s
                         << u"120 de greșeli"_s;
}

void TestRecord::numberForms()
{
    QFETCH(int, answers);
    QFETCH(int, right);
    QFETCH(QString, history);
    QFETCH(QString, misses);
    QCOMPARE(record_summary::historyText({answers, right}), history);
    QCOMPARE(record_summary::countText(answers, u"greșeală"_s, u"greșeli"_s), misses);
}

void TestRecord::ruleNames_data()
{
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("name");
    QTest::addRow("paragraph") << u"Regula 14(a)"_s << u"Regula 14"_s;
    QTest::addRow("the deciding rule first") << u"Regula 10(j), Regula 18(a)"_s << u"Regula 10"_s;
    QTest::addRow("English bank") << u"Rule 19(d)(i)"_s << u"Regula 19"_s;
    QTest::addRow("annex") << u"Anexa I §9(a)(i)"_s << u"Anexa I"_s;
    QTest::addRow("annex IV, not I") << u"Annex IV §1(c)"_s << u"Anexa IV"_s;
    QTest::addRow("anything else") << u"  a bank of  my own "_s << u"a bank of my own"_s;
}

void TestRecord::ruleNames()
{
    QFETCH(QString, r1);
    QFETCH(QString, name);
    QCOMPARE(record_summary::ruleName(r1), name);
}

// Thirty confirmations, thirty rows holding what the sheet's rows hold, the letter given
// or "?"; the messages and the counts are those of a bank without the record.
void TestRecord::wholeTestIsRecorded()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    QVERIFY(screen->pnlProgres->isVisible());
    QCOMPARE(screen->pnlProgres->tests(), QList<QStringList>{{u"Încă niciun test."_s}});
    screen->btnStart->click();
    QVERIFY(!screen->pnlProgres->isVisible());
    QStringList given;
    for (int k = 0; k < 30; ++k)
        given << answerRow(screen, sheet, k);
    for (const auto &m : session.recorder.messages)
        QVERIFY2(m.kind != messages::Kind::Error, qPrintable(m.text));
    QCOMPARE(session.recorder.messages.size(), 1 + 30 + 1); // greeting, verdicts, end

    const auto recorded =
        rows(session.bankPath(),
             u"SELECT Test, Ora, Nr_Intreb, R1, Rb, Rd FROM Rezultate ORDER BY Id"_s);
    const auto sheetRows =
        rows(session.bankPath(), u"SELECT Nr_Intreb, R1, Rb, Rd FROM ManInt ORDER BY Id"_s);
    QCOMPARE(recorded.size(), 30);
    const QDateTime started = QDateTime::fromString(recorded[0][0], Qt::ISODate);
    QVERIFY2(started.isValid() && started.timeSpec() == Qt::LocalTime, qPrintable(recorded[0][0]));
    QVERIFY(qAbs(started.secsTo(QDateTime::currentDateTime())) < 60);
    QString lastOra = recorded[0][0];
    for (int k = 0; k < 30; ++k) {
        QCOMPARE(recorded[k][0], recorded[0][0]);
        QVERIFY(recorded[k][1] >= lastOra); // confirmed after the Start, in order
        lastOra = recorded[k][1];
        QCOMPARE(recorded[k].mid(2), sheetRows[k]);
        QCOMPARE(recorded[k][5], given[k]);
    }

    screen->Button1->click(); // "Nota": the progress again, with this test
    QVERIFY(screen->pnlProgres->isVisible());
    QCOMPARE(screen->pnlProgres->tests(),
             QList<QStringList>(
                 {{record_summary::testDateText(recorded[0][0]), u"10 din 30"_s, u"4"_s}}));
}

// Left before its 30th answer, a test shows as "întrerupt"; still under way after "Nota"
// (shown after the 29th answer), it shows as "în curs".
void TestRecord::testLeftBeforeItsEndIsInterrupted()
{
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    screen->btnStart->click();
    for (int k = 0; k < 29; ++k)
        answerRow(screen, sheet, k * 3); // every one right
    screen->Button1->click();
    QCOMPARE(screen->pnlProgres->tests().value(0).mid(1),
             QStringList({u"29 din 29"_s, u"în curs"_s}));
    answerRow(screen, sheet, 0); // the 30th, with the progress shown
    QCOMPARE(screen->pnlProgres->tests().value(0).mid(1), QStringList({u"30 din 30"_s, u"10"_s}));

    screen->Inapoi->click();
    showTestScreen(session);
    screen->btnStart->click();
    answerRow(screen, sheet, 0);
    answerRow(screen, sheet, 1);
    screen->Inapoi->click(); // left after two answers
    showTestScreen(session);
    QVERIFY(screen->pnlProgres->isVisible());
    const QList<QStringList> tests = screen->pnlProgres->tests();
    QCOMPARE(tests.size(), 2);
    QCOMPARE(tests[0].mid(1), QStringList({u"1 din 2"_s, u"întrerupt"_s}));
    QCOMPARE(tests[1].mid(1), QStringList({u"30 din 30"_s, u"10"_s}));
}

// The five tests answered last, the most recent first; the three rules missed most in
// the last 300 answers, of two with as many the one missed last first.
void TestRecord::progressFromAPreparedRecord()
{
    Session session(edition_en, [](const QString &path) {
        fixtures::writeNumberedBank(path, 0, 273);
        // Wrong answers more than 300 answers ago do not count.
        for (int k = 0; k < 40; ++k)
            record(path, u"2026-11-29T08:00:00"_s, k, u"Rule 2(a)"_s, false);
        for (int day = 1; day <= 6; ++day)
            recordTest(path, u"2026-11-30T0%1:00:00"_s.arg(day), 30, 30);
        recordTest(path, u"2026-12-02T10:15:00"_s, 30, 25);
        recordTest(path, u"2026-12-03T11:30:00"_s, 30, 17);
        recordTest(path, u"2026-12-04T12:45:00"_s, 12, 6); // left after 12 answers
        recordTest(path, u"2026-12-05T13:05:00"_s, 30, 28);
        for (int k = 0; k < 7; ++k)
            record(path, u"2026-12-06T14:20:00"_s, k, u"Rule 19(d)"_s, false);
        for (int k = 0; k < 4; ++k)
            record(path, u"2026-12-06T14:20:00"_s, 10 + k, u"Annex I §9"_s, false);
        for (int k = 0; k < 4; ++k)
            record(path, u"2026-12-06T14:20:00"_s, 20 + k, u"Rule 10(j), Rule 18(a)"_s, false);
        for (int k = 0; k < 2; ++k)
            record(path, u"2026-12-06T14:20:00"_s, 30 + k, u"Rule 5"_s, false);
        for (int k = 0; k < 13; ++k)
            record(path, u"2026-12-06T14:20:00"_s, 40 + k, u"Rule 5"_s, true);
    });
    TfrmColreg_Proc *screen = showTestScreen(session);
    QCOMPARE(screen->pnlProgres->tests(),
             QList<QStringList>({{u"06.12.2026 14:20"_s, u"13 din 30"_s, u"4"_s},
                                 {u"05.12.2026 13:05"_s, u"28 din 30"_s, u"10"_s},
                                 {u"04.12.2026 12:45"_s, u"6 din 12"_s, u"întrerupt"_s},
                                 {u"03.12.2026 11:30"_s, u"17 din 30"_s, u"4"_s},
                                 {u"02.12.2026 10:15"_s, u"25 din 30"_s, u"8"_s}}));
    // The last 300 answers begin in the tests of 2026-11-30, all right: of the tests after
    // them 5 + 13 + 6 + 2 answers to Rule 1 are wrong, and in the last one the others.
    QCOMPARE(screen->pnlProgres->rules(),
             QStringList({u"Regula 1: 26 de greșeli"_s, u"Regula 19: 7 greșeli"_s,
                          u"Regula 10: 4 greșeli"_s}));
    // A screen reader reads the two grids side by side, line by line: the rules' heading is
    // said with the answers it counts, which alone seemed to qualify the grade of the test
    // beside them ("Nota: 4 în ultimele 300 de răspunsuri").
    QStringList said;
    for (QLabel *label : screen->pnlProgres->findChildren<QLabel *>())
        said << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    QVERIFY(said.contains(u"Regulile greșite cel mai des, în ultimele 300 de răspunsuri"_s));
    QVERIFY(!said.contains(u"în ultimele 300 de răspunsuri"_s));
}

void TestRecord::historyInTheExplanationPanel()
{
    Session session(edition_ro, [](const QString &path) {
        fixtures::writeNumberedBank(path, 0, 200);
        record(path, u"2026-12-01T09:00:00"_s, 1, u"Rule 1"_s, false);
        record(path, u"2026-12-02T09:00:00"_s, 1, u"Rule 1"_s, true);
        record(path, u"2026-12-03T09:00:00"_s, 1, u"Rule 1"_s, false);
    });
    TfrmInv_Colreg *browser = showBrowser(session);
    ExplanationPanel *panel = browser->pnlExplicatie;
    browser->bitbtnVerific->click(); // question 0: never answered
    QVERIFY(panel->isVisible());
    QCOMPARE(historyShown(panel), QStringList());
    browser->BitbtnInainte->click();
    browser->bitbtnVerific->click(); // question 1
    QCOMPARE(historyShown(panel), QStringList{u"Ați răspuns de 3 ori, corect o dată."_s});
    // A screen reader says it last when the explanation appears.
    QVERIFY(QAccessible::queryAccessibleInterface(panel)
                ->text(QAccessible::Name)
                .endsWith(u". Ați răspuns de 3 ori, corect o dată."_s));
    browser->BitbtnInainte->click(); // the arrow hides it with the explanation
    QVERIFY(!panel->isVisible());
    QCOMPARE(historyShown(panel), QStringList());

    // The review shows the history of the row it explains, this test's answer included.
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    screen->btnStart->click();
    for (int k = 0; k < 3; ++k)
        answerRow(screen, sheet, k);
    screen->BitBtnVerificareTestare->click();
    const QStringList expected = {u"Ați răspuns o dată, corect."_s,
                                  u"Ați răspuns o dată, greșit."_s,
                                  u"Ați răspuns o dată, greșit."_s};
    screen->BitBtnVerifJos->click(); // row 2
    for (int row : {1, 2}) {
        const int number = sheet.value(u"Nr_Intreb"_s).toInt();
        const QString history =
            number == 1 ? u"Ați răspuns de 4 ori, corect o dată."_s : expected[row];
        QCOMPARE(historyShown(screen->pnlExplicatie), QStringList{history});
        screen->BitBtnVerifJos->click();
    }
}

void TestRecord::bankWithoutTheRecordColumns_data()
{
    QTest::addColumn<QString>("rezultate");
    QTest::addColumn<int>("startupErrors");
    QTest::addRow("an older copy's Rezultate") << oldRecordTable << 0;
    QTest::addRow("Rezultate without Rd") << u"CREATE TABLE Rezultate (Id INTEGER PRIMARY KEY, "
                                             u"Test TEXT, Ora TEXT, Nr_Intreb INTEGER, "
                                             u"R1 TEXT, Rb TEXT)"_s
                                          << 0;
    QTest::addRow("no Rezultate") << QString() << 1; // reported at start-up, as always
}

// Nothing recorded, nothing shown, no error box of its own: the program as without it.
void TestRecord::bankWithoutTheRecordColumns()
{
    QFETCH(QString, rezultate);
    QFETCH(int, startupErrors);
    Session session(edition_ro, [&](const QString &path) {
        fixtures::writeNumberedBank(path, 0, 200);
        fixtures::exec(path, u"DROP TABLE Rezultate"_s);
        if (!rezultate.isEmpty())
            fixtures::exec(path, rezultate);
    });
    QCOMPARE(session.recorder.messages.size(), startupErrors);
    session.recorder.clear();
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    QVERIFY(!screen->pnlProgres->isVisible());
    screen->btnStart->click();
    for (int k = 0; k < 30; ++k)
        answerRow(screen, sheet, k);
    screen->Button1->click();
    QVERIFY(!screen->pnlProgres->isVisible());
    QCOMPARE(session.recorder.messages.size(), 1 + 30 + 1);
    for (const auto &m : session.recorder.messages)
        QVERIFY2(m.kind != messages::Kind::Error, qPrintable(m.text));
    QCOMPARE(rows(session.bankPath(), u"SELECT count(*) FROM ManInt WHERE Rd <> '?'"_s),
             QList<QStringList>{{u"20"_s}});
    if (!rezultate.isEmpty())
        QCOMPARE(rows(session.bankPath(), u"SELECT count(*) FROM Rezultate"_s),
                 QList<QStringList>{{u"0"_s}});
    screen->BitBtnVerificareTestare->click();
    screen->BitBtnVerifJos->click();
    QCOMPARE(historyShown(screen->pnlExplicatie), QStringList());
    screen->Inapoi->click();
    QVERIFY(!screen->pnlProgres->isVisibleTo(screen));
}

void TestRecord::failedWriteStoresNeitherAnswerNorRecord_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addRow("the record row fails")
        << u"CREATE TRIGGER refuse BEFORE INSERT ON Rezultate BEGIN SELECT RAISE(ABORT, 'refused'); END"_s;
    QTest::addRow("the sheet's answer fails")
        << u"CREATE TRIGGER refuse BEFORE UPDATE ON ManInt BEGIN SELECT RAISE(ABORT, 'refused'); END"_s;
}

// Either write failing, neither is stored; the answer stays pending on the row, and the
// next confirmation of the row stores both.
void TestRecord::failedWriteStoresNeitherAnswerNorRecord()
{
    QFETCH(QString, trigger);
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    screen->btnStart->click();
    fixtures::exec(session.bankPath(), trigger);
    session.recorder.clear();
    const QString letter = answerRow(screen, sheet, 0);
    QCOMPARE(session.recorder.messages.size(), 2); // the verdict, then the error
    QCOMPARE(session.recorder.messages[1].kind, messages::Kind::Error);
    QVERIFY2(session.recorder.messages[1].text.contains(u"refused"_s),
             qPrintable(session.recorder.messages[1].text));
    const QString first = u"SELECT Rd FROM ManInt ORDER BY Id LIMIT 1"_s;
    QCOMPARE(rows(session.bankPath(), first), QList<QStringList>{{u"?"_s}});
    QCOMPARE(rows(session.bankPath(), u"SELECT count(*) FROM Rezultate"_s),
             QList<QStringList>{{u"0"_s}});
    QCOMPARE(sheet.text(u"Rd"_s), letter); // pending on the same row
    QCOMPARE(screen->state.ir, 30);

    fixtures::exec(session.bankPath(), u"DROP TRIGGER refuse"_s);
    screen->bitbtnUrmat->click(); // no new choice: the pending letter is the answer
    QCOMPARE(rows(session.bankPath(), first), QList<QStringList>{{letter}});
    QCOMPARE(rows(session.bankPath(), u"SELECT Rd FROM Rezultate"_s), QList<QStringList>{{letter}});
    QCOMPARE(screen->state.ir, 29);
}

void TestRecord::rowDeletedByAnotherProgramGetsNoRecord_data()
{
    QTest::addColumn<int>("answer"); // as answerRow takes it: 0 right, 2 no choice
    QTest::addRow("a letter chosen") << 0;
    QTest::addRow("no choice") << 2;
}

// Another program sharing the file has emptied the sheet: the row on screen is gone from
// the file, so no answer is stored for it, and no record row either (a row of nothing).
void TestRecord::rowDeletedByAnotherProgramGetsNoRecord()
{
    QFETCH(int, answer);
    Session session(edition_ro, fullBank(201));
    TfrmColreg_Proc *screen = showTestScreen(session);
    Table &sheet = session.trainer->frmMain->tblTest;
    screen->btnStart->click();
    fixtures::exec(session.bankPath(), u"DELETE FROM ManInt"_s);
    answerRow(screen, sheet, answer);
    QCOMPARE(rows(session.bankPath(), u"SELECT count(*) FROM Rezultate"_s),
             QList<QStringList>{{u"0"_s}});
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
