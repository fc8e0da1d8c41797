#pragma once

#include <windows.h>

#include <functional>

namespace knuffeloor::win32 {

// A picture that takes clicks as a button does: a click is the left button
// pressed on it and let go inside it; let go elsewhere, it is no click. A
// quick second click is a second click.
class ClickablePicture {
  public:
    static void prepare(HWND picture, std::function<void()> clicked);
};

} // namespace knuffeloor::win32
