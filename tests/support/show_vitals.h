#pragma once

#include "core/vitals.h"

#include <ostream>
#include <string>

namespace knuffeloor {

// "{vrolijk, honger, schoon}", as failure messages show the vitals.
std::string show(const Vitals &v);

// Found by GoogleTest through the argument, so a failed comparison shows the numbers.
std::ostream &operator<<(std::ostream &out, const Vitals &v);

} // namespace knuffeloor
