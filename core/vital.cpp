/*
 * Two bounds for a vital: clampVital keeps 0..100, while addVital only saturates at the int16
 * limits.
 */
#include "vital.h"

#include <algorithm>
#include <limits>

namespace knuffeloor {

Vital clampVital(Vital v)
{
    return std::clamp(v, vitalFloor, vitalCeiling);
}

Vital addVital(Vital v, int delta)
{
    // Summed in long long so nothing wraps: -32760 plus -20 gives -32780, clamped to -32768.
    const long long sum = static_cast<long long>(v) + delta;
    return static_cast<Vital>(std::clamp<long long>(sum, std::numeric_limits<Vital>::min(),
                                                    std::numeric_limits<Vital>::max()));
}

} // namespace knuffeloor
