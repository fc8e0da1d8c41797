// winevents: the live-region events (EVENT_OBJECT_LIVEREGIONCHANGED) that any
// program raises, as an accessibility client sees them: an out-of-context
// WinEvent hook.
//
//   winevents.exe [SECONDS]    for SECONDS (default: until killed)
//
// Prints "ready" once the hook is in place, then one line per event, fields
// separated by tabs: "event", the control id of the window that raised it,
// its object id, its child id, and the event's time in milliseconds.
#include "console_output.h"

#include <windows.h>

#include <cwchar>
#include <string>

using namespace knuffeloor::tools;

namespace {

#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
constexpr DWORD EVENT_OBJECT_LIVEREGIONCHANGED = 0x8019;
#endif

void CALLBACK seen(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD time)
{
    writeLine("event\t" + std::to_string(window ? GetDlgCtrlID(window) : 0) + '\t' + std::to_string(object) +
              '\t' + std::to_string(child) + '\t' + std::to_string(time));
}

} // namespace

int main()
{
    wchar_t **argv = nullptr;
    const int argc = wideArguments(&argv);
    const DWORD seconds = argc > 0 ? static_cast<DWORD>(std::wcstoul(argv[0], nullptr, 10)) : 0;

    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                         seen, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        std::fputs("winevents: SetWinEventHook failed\n", stderr);
        return 1;
    }
    writeLine("ready");
    // Out-of-context events arrive as messages to this thread.
    const ULONGLONG end = seconds ? GetTickCount64() + seconds * 1000ULL : 0;
    for (;;) {
        DWORD wait = INFINITE;
        if (end) {
            const ULONGLONG now = GetTickCount64();
            if (now >= end)
                break;
            wait = static_cast<DWORD>(end - now);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    UnhookWinEvent(hook);
    return 0;
}
