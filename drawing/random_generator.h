#pragma once
// The program's one pseudo-random generator. Its sequence runs on from call to call, whoever
// calls; Randomize starts a new sequence from the system clock.

#include <cstdint>
#include <functional>
#include <vector>

namespace velurio {

// The next value of the sequence, in [0, 1): never 1.
double Rnd();

// Reseeds from the system clock. Every reseed also counts itself into the new state, so two
// reseeds within one tick of the clock still start different sequences.
void Randomize();

// For tests: the clock that Randomize reads (null for the system clock), and values that Rnd
// gives out, in order, before it goes on with its own sequence.
void setRandomClockForTesting(std::function<std::int64_t()> clock);
void setRandomValuesForTesting(std::vector<double> values);

}  // namespace velurio
