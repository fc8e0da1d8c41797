#pragma once

#include "control.h"

#include <string>

namespace knuffeloor::model {

// What assistive technology calls a control of `window`: its own accessible
// name where it has one ("Knuffeloor"), else the text of the label that names
// it ("Type een vraag:"), else its caption or text at start; the access
// key's mark left out. Empty for decoration, which is not shown at all.
std::string accessibleName(const WindowDescription &window, const Control &control);

} // namespace knuffeloor::model
