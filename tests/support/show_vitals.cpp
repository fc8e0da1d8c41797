/*
 * Formats vitals in field order; the QTest toString and the stream operator both build on show.
 */
#include "show_vitals.h"

namespace knuffeloor {

std::string show(const Vitals &v)
{
    return "{" + std::to_string(v.vrolijk) + ", " + std::to_string(v.honger) + ", " +
           std::to_string(v.schoon) + "}";
}

std::ostream &operator<<(std::ostream &out, const Vitals &v)
{
    return out << show(v);
}

} // namespace knuffeloor
