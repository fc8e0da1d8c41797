// refuse_hook.dll: a CBT hook that refuses to let a window be made, for the
// tests of what a program does when it cannot make its window. Loaded into
// every program of the session by refuse_windows.exe's global hook, it refuses
// only in a program whose environment names the class to refuse:
//   KNUFFELOOR_REFUSE_CLASS=Knuffeloor.Form1
#include <windows.h>

#include <cwchar>

extern "C" __declspec(dllexport) LRESULT CALLBACK refuseWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        wchar_t refused[256];
        wchar_t name[256];
        const DWORD length = GetEnvironmentVariableW(L"KNUFFELOOR_REFUSE_CLASS", refused, 256);
        if (length > 0 && length < 256 && GetClassNameW(reinterpret_cast<HWND>(wParam), name, 256) &&
            std::wcscmp(name, refused) == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
