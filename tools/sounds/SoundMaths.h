#pragma once

#include <cstdint>

// The arithmetic of the synthesiser, from + - * / and floor only: the library's own
// sine and exponential give the same bits with every C library, so a description gives
// the same bytes on every build (the library is compiled without contraction into fused
// multiply-adds, and never with fast-math).
namespace sound_maths {

inline constexpr double pi = 3.14159265358979323846;

// sin(2 pi turns).
double sineOfTurns(double turns);
// cos(2 pi turns).
inline double cosineOfTurns(double turns)
{
    return sineOfTurns(turns + 0.25);
}

// e^x, for x from -700 to 700.
double exponential(double x);
// ln x, for x above 0.
double logarithm(double x);

// The factor by which an amplitude falls in one sample to fall by 60 dB in `seconds`.
double decayPerSample(double seconds, int rate);

// A fixed sequence of noise: the same seed gives the same values everywhere.
class Noise
{
public:
    explicit Noise(std::uint64_t seed) : m_state(seed) {}
    // Uniform in [-1, 1).
    double next();

private:
    std::uint64_t m_state;
};

} // namespace sound_maths
