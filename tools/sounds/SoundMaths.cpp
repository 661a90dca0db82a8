/*
 * Computes sine, exponential and logarithm by bringing the argument into a small range where a
 * short series is accurate, then undoing the reduction. The decay factor builds on the
 * exponential; the noise is an integer recurrence.
 */
#include "SoundMaths.h"

#include <cmath>

namespace sound_maths {

double sineOfTurns(double turns)
{
    double u = turns - std::floor(turns); // [0, 1)
    if (u >= 0.5)
        u -= 1.0; // [-0.5, 0.5)
    // Folds at the quarter turn: 0.4 becomes 0.1, as 144 and 36 degrees have the same sine.
    if (u > 0.25)
        u = 0.5 - u;
    else if (u < -0.25)
        u = -0.5 - u; // [-0.25, 0.25]: sin is odd about the quarter turns
    const double x = 2.0 * pi * u;
    const double x2 = x * x;
    // Taylor series to x^17: below 1e-11 off on [-pi/2, pi/2].
    double term = x, sum = x;
    for (int n = 2; n <= 16; n += 2) {
        term *= -x2 / (double(n) * double(n + 1));
        sum += term;
    }
    return sum;
}

double exponential(double x)
{
    int halvings = 0;
    // For x = 1, two halvings reach 0.25, and squaring the sum twice gives e.
    while (x > 0.25 || x < -0.25) {
        x /= 2.0;
        ++halvings;
    }
    double term = 1.0, sum = 1.0;
    for (int n = 1; n <= 14; ++n) {
        term *= x / double(n);
        sum += term;
    }
    for (int i = 0; i < halvings; ++i)
        sum *= sum;
    return sum;
}

double logarithm(double x)
{
    constexpr double ln2 = 0.6931471805599453;
    double octaves = 0;
    // 10 is halved three times to 1.25, so octaves is 3.
    while (x > 1.5) {
        x /= 2.0;
        octaves += 1.0;
    }
    while (x < 0.75) {
        x *= 2.0;
        octaves -= 1.0;
    }
    // ln x = 2 atanh(y), y = (x - 1) / (x + 1), |y| below 0.2.
    const double y = (x - 1.0) / (x + 1.0), y2 = y * y;
    double power = y, sum = 0;
    for (int n = 1; n <= 31; n += 2) {
        sum += power / double(n);
        power *= y2;
    }
    return 2.0 * sum + octaves * ln2;
}

double decayPerSample(double seconds, int rate)
{
    constexpr double ln1000 = 6.907755278982137; // 60 dB
    // Over seconds * rate samples the factors multiply to 1/1000; both must be above 0.
    return exponential(-ln1000 / (seconds * double(rate)));
}

double Noise::next()
{
    // Unsigned arithmetic wraps at 2^64; the top 53 bits fit a double exactly.
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(m_state >> 11) / double(1ULL << 52) - 1.0;
}

} // namespace sound_maths
