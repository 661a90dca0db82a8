/*
 * Works out a test's grade, percentage and texts from plain arguments, while tick and drawNumbers
 * write their results into the caller's TestState. The grade thresholds run downwards and the
 * first match wins: 27 misses 28, passes 26 and gives 9. No function keeps state between calls.
 */
#include "TestState.h"

namespace test_rules {

int grade(int correct)
{
    if (correct >= 28)
        return 10;
    if (correct >= 26)
        return 9;
    if (correct >= 24)
        return 8;
    if (correct >= 22)
        return 7;
    if (correct >= 20)
        return 6;
    if (correct >= 18)
        return 5;
    return 4;
}

double percentage(int correct, int incorrect)
{
    return 100.0 * correct / (correct + incorrect);
}

QString percentText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

QString minutesText(int minutes)
{
    return QString::number(minutes) + QStringLiteral(" min");
}

void tick(TestState &state)
{
    ++state.K3;
    // On the 60th tick k2 gains one and K3 restarts at 0; past 30 minutes k1 is negative.
    if (state.K3 % ticksPerMinute == 0) {
        ++state.k2;
        state.K3 = 0;
    }
    state.k1 = testMinutes - state.k2;
}

QString timeText(const QTime &time, const QLocale &locale)
{
    // The long format may end with a time zone, which a time of day does not show.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

void drawNumbers(TestState &state, int range, QRandomGenerator &random)
{
    bool distinct = false;
    // The range must be at least 35, or 35 distinct numbers cannot exist and the loop never ends.
    while (!distinct) {
        for (int p = 1; p <= numbersDrawn; ++p)
            state.numere[p] = int32_t(random.bounded(range));
        distinct = true;
        for (int p = 1; p < numbersDrawn && distinct; ++p)
            for (int q = p + 1; q <= numbersDrawn && distinct; ++q)
                distinct = state.numere[p] != state.numere[q];
    }
}

} // namespace test_rules
