#pragma once

#include <windows.h>

#include <functional>

namespace knuffeloor::win32 {

// A one-line text box: Windows' EDIT control, scrolling sideways, its
// selection kept visible without the focus, and no length limit of its own
// beyond what the control can hold (the default of about 32 K characters is
// raised). A mouse click is reported after the control has handled it, and
// Enter, which the window handles, is never typed or answered with a beep.
class TextBox {
  public:
    static constexpr DWORD style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | ES_NOHIDESEL;
    static constexpr DWORD exStyle = WS_EX_CLIENTEDGE;

    static void prepare(HWND edit, std::function<void()> clicked);
};

} // namespace knuffeloor::win32
