#include "SoundMaths.h"
#include "SoundVoices.h"

#include <algorithm>
#include <cmath>

namespace sound_voices {
namespace {

constexpr double reportLength = 1.4; // seconds of the report itself
constexpr double crackTime = 0.008;  // the sharp front of the blast
constexpr double boomTime = 0.35;    // the roar of the gases
constexpr double thumpTime = 0.15;   // the low push felt as much as heard
constexpr double thumpFrequency = 48;
constexpr double level = 1.0;

// The echoes from the sea and the shore: later, weaker and duller.
struct Echo
{
    double delay, gain;
};
constexpr Echo echoes[] = {{0.42, 0.35}, {0.95, 0.18}};

// y follows x with a one-pole low-pass of the given corner frequency.
class LowPass
{
public:
    LowPass(double corner, int rate)
        : m_k(1 - sound_maths::exponential(-2 * sound_maths::pi * corner / rate))
    {}
    double operator()(double x) { return m_y += m_k * (x - m_y); }

private:
    double m_k;
    double m_y = 0;
};

std::vector<double> report(int rate, std::uint64_t seed)
{
    std::vector<double> sound(std::size_t(reportLength * rate));
    sound_maths::Noise noise(seed);
    LowPass body1(300, rate), body2(300, rate);
    const double crackFall = sound_maths::exponential(-1.0 / (crackTime * rate));
    const double boomFall = sound_maths::exponential(-1.0 / (boomTime * rate));
    const double thumpFall = sound_maths::exponential(-1.0 / (thumpTime * rate));
    double crack = 0.35, boom = 3.0, thump = 0.6;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double white = noise.next();
        const double t = double(i) / rate;
        sound[i] = crack * white + boom * body2(body1(white)) +
                   thump * sound_maths::sineOfTurns(thumpFrequency * t);
        crack *= crackFall;
        boom *= boomFall;
        thump *= thumpFall;
    }
    return sound;
}

void addAt(std::vector<double> &out, long at, const std::vector<double> &sound, double gain)
{
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const long to = at + long(i);
        if (to >= 0 && to < long(out.size()))
            out[std::size_t(to)] += gain * sound[i];
    }
}

} // namespace

void addGun(std::vector<double> &out, int rate, double start, std::uint64_t seed)
{
    const std::vector<double> sound = report(rate, seed);
    const long at = long(start * rate);
    addAt(out, at, sound, level);
    for (const Echo &echo : echoes) {
        std::vector<double> dull(sound.size());
        LowPass smooth1(700, rate), smooth2(700, rate);
        std::transform(sound.begin(), sound.end(), dull.begin(),
                       [&](double s) { return smooth2(smooth1(s)); });
        addAt(out, at + long(echo.delay * rate), dull, level * echo.gain);
    }
}

} // namespace sound_voices
