/*
 * Pumps the thread's messages with GetMessageW, offering each to the window's key handling before
 * translating and dispatching it.
 */
#include "message_loop.h"

#include "window/described_window.h"

namespace knuffeloor::win32 {

std::optional<int> MessageLoop::run(DescribedWindow &window, const std::function<bool()> &finished)
{
    MSG message;
    while (!finished()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // Zero means WM_QUIT, whose wParam holds the exit code; -1 is a failure of
            // GetMessageW, passed on as 1.
            const int code = got == 0 ? static_cast<int>(message.wParam) : 1;
            PostQuitMessage(code);
            return code;
        }
        if (window.translateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return std::nullopt;
}

} // namespace knuffeloor::win32
