#pragma once

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>

// The state the test screen's handlers share, under the names the program has always
// used. It lives from program start to program end and keeps its values across tests.
struct TestState
{
    int32_t Rc = 0;     // correct answers of the current test
    int32_t Ri = 0;     // incorrect answers of the current test
    int32_t ir = 0;     // questions remaining
    int32_t i = 0;      // pass counter of the cleanup
    int32_t k1 = 0;     // minutes remaining as shown: 30 - k2
    int32_t k2 = 0;     // elapsed test minutes, one per 60 ticks
    int32_t K3 = 0;     // ticks since the last step of k2
    std::array<int32_t, 301> numere{}; // drawn numbers, used from index 1 to 300
    double Rp = 0.0;    // percentage of correct answers
    int32_t RecMax = 0; // rows of the sheet, taken before the cleanup
    int32_t nota = 0;   // the last grade
    QString culRB;      // right letter of the row under review
    QString culRR;      // given letter of the row under review
    QString str;        // the time of day as last shown
    QDateTime DateTime; // time of the last clock update
};

// The arithmetic of a test, in functions a test can call without a screen.
namespace test_rules {

inline constexpr int questionsPerTest = 30;
inline constexpr int numbersDrawn = 35;
inline constexpr int testMinutes = 30;
inline constexpr int ticksPerMinute = 60;
inline constexpr int tickMs = 2000;
inline constexpr int gradeButtonAfter = 29;

// The grade 4..10 for a number of correct answers.
int grade(int correct);

// 100 * correct / (correct + incorrect); the denominator is never 0 when called.
double percentage(int correct, int incorrect);

// The general format: at most 15 significant digits, no trailing zeros, the locale's
// decimal separator: 33.3333333333333 or 33,3333333333333.
QString percentText(double value, const QLocale &locale);

// "30 min", "-4 min".
QString minutesText(int minutes);

// One tick of the clock: counts K3, steps k2 every 60 ticks, sets k1.
void tick(TestState &state);

// The time of day in the locale's long time format (hours, minutes, seconds).
QString timeText(const QTime &time, const QLocale &locale);

// Fills numere[1..35] with distinct numbers from 0 to range-1, drawing all 35 again
// whenever two are equal.
void drawNumbers(TestState &state, int range, QRandomGenerator &random);

} // namespace test_rules
