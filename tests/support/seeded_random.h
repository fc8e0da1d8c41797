#pragma once

#include "core/random_source.h"

#include <cstdint>

namespace knuffeloor::test {

// A seeded generator whose sequence is the same with every compiler and
// library, so that a seed reproduces a run anywhere.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed = 0)
        : m_state(seed)
    {
    }

    std::uint64_t next() { return splitmix64(m_state); }
    // Uniform in 0..n-1 (the tiny bias of the modulo does not matter here).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::uint64_t m_state;
};

} // namespace knuffeloor::test
