// The arithmetic of a test: grade, percentage text, minutes text, clock tick, draw.
#include "selftest/TestState.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds the private slots through Q_OBJECT and pairs them by name: a slot ending in _data
// fills a table, and its partner then runs once per row. The time text test has no table and runs
// once.
class TestTestRules : public QObject
{
    Q_OBJECT

private slots:
    void grade_data();
    void grade();
    void percentText_data();
    void percentText();
    void minutesText_data();
    void minutesText();
    void tick_data();
    void tick();
    void drawGivesDistinctNumbersInRange_data();
    void drawGivesDistinctNumbersInRange();
    void timeTextFollowsTheLocale();
};

// From 18 to 27 correct answers the expected grade is correct / 2 - 4 in whole numbers, so two
// neighbours share it: 27 / 2 is 13, which gives 9, as does 26. The rows 17 and 0 hold the floor
// of 4, and 30 and 45 the ceiling of 10.
void TestTestRules::grade_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("grade");
    const std::pair<int, int> table[] = {{30, 10}, {28, 10}, {27, 9}, {26, 9}, {25, 8}, {24, 8},
                                         {23, 7},  {22, 7},  {21, 6}, {20, 6}, {19, 5}, {18, 5},
                                         {17, 4},  {0, 4},   {45, 10}};
    for (const auto &[correct, grade] : table)
        QTest::addRow("%d correct", correct) << correct << grade;
}

void TestTestRules::grade()
{
    QFETCH(int, correct);
    QFETCH(int, grade);
    QCOMPARE(test_rules::grade(correct), grade);
}

void TestTestRules::percentText_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    for (const QString locale : {u"en_US"_s, u"ro_RO"_s}) {
        const bool comma = locale == u"ro_RO";
        // Takes its string by value because replace() edits in place; for ro_RO 12.5 becomes 12,5,
        // for en_US it stays as typed.
        const auto sep = [&](QString s) { return comma ? s.replace(u'.', u',') : s; };
        // The reference return type must be spelled out, since a deduced type would try to copy
        // the QTestData. The locale in the row name keeps the two passes apart.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s %s", qPrintable(locale), name);
        };
        row("1 of 1") << 1 << 0 << locale << u"100"_s;
        row("0 of 1") << 0 << 1 << locale << u"0"_s;
        row("1 of 2") << 1 << 1 << locale << u"50"_s;
        // The long fractions expect 15 significant digits, rounded at the last: 2 of 3 ends in 7,
        // while whole results such as 50 carry no separator or trailing zeros.
        row("1 of 3") << 1 << 2 << locale << sep(u"33.3333333333333"_s);
        row("20 of 29") << 20 << 9 << locale << sep(u"68.9655172413793"_s);
        row("2 of 3") << 2 << 1 << locale << sep(u"66.6666666666667"_s);
        row("1 of 8") << 1 << 7 << locale << sep(u"12.5"_s);
    }
}

void TestTestRules::percentText()
{
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // Runs the calculation and the formatting together, so a rounding slip in either one fails the
    // row.
    QCOMPARE(test_rules::percentText(test_rules::percentage(correct, incorrect), QLocale(locale)),
             text);
}

void TestTestRules::minutesText_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("30") << 30 << u"30 min"_s;
    QTest::newRow("1") << 1 << u"1 min"_s;
    QTest::newRow("0") << 0 << u"0 min"_s;
    // Below zero the count goes on with a minus sign instead of stopping at 0.
    QTest::newRow("-4") << -4 << u"-4 min"_s;
}

void TestTestRules::minutesText()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(test_rules::minutesText(minutes), text);
}

// The expected values follow from the sum K3 + ticks: its whole sixties come off 30 for the text,
// and its remainder is K3After. With K3 at 12 and 1920 ticks the sum is 1932, so 32 sixties show
// -2 min and leave 12.
void TestTestRules::tick_data()
{
    QTest::addColumn<int>("K3");
    QTest::addColumn<int>("k2");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("K3After");

    QTest::newRow("first tick after Start") << 0 << 0 << 1 << u"30 min"_s << 1;
    // A start at 59 needs one tick to reach 60, so the text drops to 29 min at once and K3 wraps
    // to 0.
    QTest::newRow("that very tick completes a minute") << 59 << 0 << 1 << u"29 min"_s << 0;
    QTest::newRow("one minute is 60 ticks") << 0 << 0 << 60 << u"29 min"_s << 0;
    QTest::newRow("zero at 1800 ticks") << 0 << 0 << 1800 << u"0 min"_s << 0;
    QTest::newRow("zero at 1800 ticks whatever K3 was") << 37 << 0 << 1800 << u"0 min"_s << 37;
    QTest::newRow("-2 at 1920 ticks") << 12 << 0 << 1920 << u"-2 min"_s << 12;
    QTest::newRow("counted down from program start") << 0 << 0 << 300 << u"25 min"_s << 0;
    // A K3 carried over from before shortens the first minute: 45 + 15 is 60, so 15 ticks are
    // enough.
    QTest::newRow("later test, k2 reset, K3 kept") << 45 << 0 << 15 << u"29 min"_s << 0;
}

void TestTestRules::tick()
{
    QFETCH(int, K3);
    QFETCH(int, k2);
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    QFETCH(int, K3After);
    TestState state;
    state.K3 = K3;
    state.k2 = k2;
    for (int t = 0; t < ticks; ++t)
        test_rules::tick(state);
    QCOMPARE(test_rules::minutesText(state.k1), shown);
    QCOMPARE(state.K3, K3After);
}

void TestTestRules::drawGivesDistinctNumbersInRange_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make a failing draw repeatable. The unsigned literals match the quint32 column,
    // whose type must agree exactly with the streamed value.
    for (quint32 seed : {1u, 2u, 77u, 4096u})
        for (int range : {201, 274})
            QTest::addRow("range %d seed %u", range, seed) << range << seed;
}

void TestTestRules::drawGivesDistinctNumbersInRange()
{
    QFETCH(int, range);
    QFETCH(quint32, seed);
    TestState state;
    QRandomGenerator random(seed);
    test_rules::drawNumbers(state, range, random);
    QSet<int> seen;
    // Positions count from 1, and a drawn number runs from 0 to range - 1. A repeated number
    // leaves the set smaller than the draw, which the size check catches.
    for (int p = 1; p <= test_rules::numbersDrawn; ++p) {
        QVERIFY(state.numere[p] >= 0 && state.numere[p] < range);
        seen.insert(state.numere[p]);
    }
    QCOMPARE(seen.size(), test_rules::numbersDrawn);
    QCOMPARE(state.numere[36], 0); // positions after 35 are never written
}

void TestTestRules::timeTextFollowsTheLocale()
{
    // An afternoon hour tells the 24-hour form from the 12-hour one, and the single-digit minute
    // and second show that both are padded with a zero.
    const QTime time(14, 5, 9);
    QCOMPARE(test_rules::timeText(time, QLocale(u"ro_RO"_s)), u"14:05:09"_s);
    QCOMPARE(test_rules::timeText(time, QLocale(u"en_US"_s)), u"2:05:09 PM"_s);
}

// No window is needed, so the test runs on a core application. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTestRules)
#include "tst_test_rules.moc"
