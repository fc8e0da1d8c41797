#include "random_source.h"

#include <bit>

namespace knuffeloor {

std::uint64_t splitmix64(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

RandomSource::RandomSource(float seed)
{
    reseed(seed);
}

void RandomSource::reseed(float seed)
{
    m_state = std::bit_cast<std::uint32_t>(seed);
    splitmix64(m_state); // stir, so that close seeds start far apart
}

float RandomSource::next()
{
    // 24 bits fill a float's significand exactly: (2^24 - 1) / 2^24 < 1.
    return static_cast<float>(splitmix64(m_state) >> 40) * 0x1.0p-24f;
}

RandomSource &RandomSource::shared()
{
    static RandomSource source;
    return source;
}

} // namespace knuffeloor
