#include "random_generator.h"

#include <chrono>
#include <deque>

namespace velurio {

namespace {

// SplitMix64: a small, well-mixed 64-bit sequence; any seed, including 0, gives a good one.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15u;

struct Generator {
    std::uint64_t state = 0x5EED;  // the same sequence every run until the first reseed
    std::uint64_t reseeds = 0;
    std::function<std::int64_t()> clock;
    std::deque<double> given;
};

Generator& generator()
{
    static Generator one;
    return one;
}

std::int64_t systemClock()
{
    return std::chrono::system_clock::now().time_since_epoch().count();
}

}  // namespace

double Rnd()
{
    Generator& g = generator();
    if (!g.given.empty()) {
        const double value = g.given.front();
        g.given.pop_front();
        return value;
    }
    g.state += kStep;
    // The top 53 bits over 2^53: a double in [0, 1) whose largest value lies below 1.
    return double(mix(g.state) >> 11) * 0x1.0p-53;
}

void Randomize()
{
    Generator& g = generator();
    const auto tick = std::uint64_t(g.clock ? g.clock() : systemClock());
    ++g.reseeds;
    g.state = mix(tick) ^ mix(g.reseeds * kStep);
}

void setRandomClockForTesting(std::function<std::int64_t()> clock)
{
    generator().clock = std::move(clock);
}

void setRandomValuesForTesting(std::vector<double> values)
{
    generator().given.assign(values.begin(), values.end());
}

}  // namespace velurio
