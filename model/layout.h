#pragma once

#include "control.h"

namespace knuffeloor::model {

// The two windows, described once; the Qt and the Win32 front ends both build
// them from these tables.
const WindowDescription &form1();
const WindowDescription &form2();

// The window's pale yellow, and the balloon picture's own, a shade lighter.
inline constexpr Rgb paleYellow{255, 255, 192};

// The text of a label that has no colour of its own. The background is fixed,
// so this is too: black, whatever colours the desktop's scheme gives text
// (light ones in a dark or high-contrast scheme would vanish on the yellow).
inline constexpr Rgb labelText{0, 0, 0};

} // namespace knuffeloor::model
