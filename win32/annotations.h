#pragma once

#include "model/control.h"

#include <string>
#include <string_view>

namespace knuffeloor::win32 {

// What assistive technology is told of a control beyond what Windows' own
// accessibility of buttons, statics and edits says, read from the window's
// description: its name where a label names it or it has a name of its own,
// what a label says more of it, a picture's role, and decoration left out.
struct Annotation {
    std::wstring name;        // empty: Windows' own (the window text)
    std::wstring description; // empty: none
    bool graphic = false;     // a picture, not text
    bool hidden = false;      // decoration, not shown at all
};

// `shownText` is the control's text now. A label named by another one is
// named by both, as its row reads ("Vrolijkheid: 50"): its own text is what
// changes, and the name is what a screen reader says of it.
Annotation annotationOf(const model::WindowDescription &window, const model::Control &control,
                        std::string_view shownText);

} // namespace knuffeloor::win32
