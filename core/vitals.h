#pragma once

#include "vital.h"

namespace knuffeloor {

// The pet's three vitals together, always in this order.
struct Vitals {
    Vital vrolijk;
    Vital honger;
    Vital schoon;

    bool operator==(const Vitals &) const = default;
};

} // namespace knuffeloor
