// refuse_windows: installs refuse_hook.dll's CBT hook for every program of
// the desktop, says "ready", and keeps it until its standard input closes or
// it is ended. See refuse_hook.cpp for which windows it refuses.
#include "console_output.h"

#include <windows.h>

#include <cstdio>

int main()
{
    const HMODULE library = LoadLibraryW(L"refuse_hook.dll");
    const auto procedure =
        library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(GetProcAddress(library, "refuseWindow")))
                : nullptr;
    const HHOOK hook = procedure ? SetWindowsHookExW(WH_CBT, procedure, library, 0) : nullptr;
    if (!hook) {
        std::fprintf(stderr, "refuse_windows: no hook (error %lu)\n", GetLastError());
        return 1;
    }
    knuffeloor::tools::writeLine("ready");
    // A global hook is called in the thread that installed it too, through
    // its messages: they are pumped until the input ends.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &input, FALSE, INFINITE, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) {
            char buffer[64];
            DWORD read = 0;
            if (!ReadFile(input, buffer, sizeof buffer, &read, nullptr) || read == 0)
                break;
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWindowsHookEx(hook);
    return 0;
}
