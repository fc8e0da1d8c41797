#pragma once

#include "control.h"

namespace knuffeloor::model {

// The two windows, described once; the Qt and the Win32 front ends both build
// them from these tables.
const WindowDescription &form1();
const WindowDescription &form2();

// The window's pale yellow, and the balloon picture's own, a shade lighter.
inline constexpr Rgb paleYellow{255, 255, 192};

} // namespace knuffeloor::model
