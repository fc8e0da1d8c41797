#pragma once

#include <windows.h>

namespace knuffeloor::win32 {

// Dots per inch where the program draws. The functions of Windows 10 are
// looked up when first needed, so that the program also starts where they
// are missing, and then the system's density serves.
class Dpi {
  public:
    // Asks to be told each monitor's density (the manifest asks the same;
    // a system that reads no manifest honours the call).
    static void becomeAware();

    // The density of the monitor that `window` is on.
    static UINT of(HWND window);

    // The window size that gives `client` pixels of client area at `dpi`.
    static SIZE windowSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

    // A size of the system's (SM_CXICON ...) at `dpi`.
    static int systemMetric(int index, UINT dpi);

    // A size in pixels at 96 dpi, at `dpi`.
    static int scale(int pixels96, UINT dpi) { return MulDiv(pixels96, static_cast<int>(dpi), 96); }
};

} // namespace knuffeloor::win32
