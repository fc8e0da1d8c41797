#pragma once

#include <cstdint>

namespace knuffeloor {

// splitmix64: advances `state` and returns the next number of its sequence.
// Every state, zero included, is good, and the sequence is the same with
// every compiler and library.
std::uint64_t splitmix64(std::uint64_t &state);

// A small uniform generator that can be reseeded at any moment from a float.
// The same seed always gives the same sequence.
class RandomSource {
public:
    explicit RandomSource(float seed = 0.0f);

    void reseed(float seed);

    // The next uniform number r with 0 <= r < 1. It has 24 random bits, so
    // the largest value is the largest float below 1 and never rounds up to 1.
    float next();

    // The generator that pickReply uses for the whole program.
    static RandomSource &shared();

private:
    std::uint64_t m_state = 0;
};

} // namespace knuffeloor
