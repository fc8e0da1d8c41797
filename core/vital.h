#pragma once

#include <cstdint>

namespace knuffeloor {

// One of the pet's three numbers: vrolijk, honger, schoon.
using Vital = std::int16_t;

inline constexpr Vital vitalFloor = 0;
inline constexpr Vital vitalCeiling = 100;

// Below 0 gives 0, above 100 gives 100, anything else stays as it is.
Vital clampVital(Vital v);

// Adds delta in the width of a vital. A result beyond -32768..32767
// saturates at the nearer bound instead of wrapping around, so a pet
// left alone for days stays at -32768 rather than turning cheerful.
Vital addVital(Vital v, int delta);

} // namespace knuffeloor
