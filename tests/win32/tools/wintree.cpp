// wintree: the windows of another program as it shows them, read from outside.
//
//   wintree.exe TITLE...    each top-level window with that exact title, then
//                           each of its child windows
//   wintree.exe --all       every visible top-level window, without children
//
// One line per window, fields separated by tabs:
//   kind     "window" or "control"
//   id       control id (a window: its handle in hex)
//   class    window class
//   rect     "left top width height": a control's in its parent's client area,
//            a window's client area on the screen
//   style    window style, hex
//   exstyle  extended style, hex
//   enabled  1 or 0
//   visible  1 or 0 (a control: its own WS_VISIBLE)
//   focused  1 or 0 (a window: it is the active window of its thread)
//   z        a control's place among its siblings, 0 in front
//   text     the window's text (WM_GETTEXT), \t \n \r \\ escaped
// Exit status 1 when no window has the title.
#include "console_output.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

using namespace knuffeloor::tools;

namespace {

std::wstring textOf(HWND window)
{
    // WM_GETTEXT crosses to the owner's thread: an edit control keeps its
    // text to itself, not in the window's caption.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return L"<no answer>";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied))
        return L"<no answer>";
    text.resize(copied);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, length > 0 ? length : 0);
}

std::string hex(unsigned long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", value);
    return text;
}

std::string rectText(const RECT &r)
{
    return std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ' + std::to_string(r.right - r.left) + ' ' +
           std::to_string(r.bottom - r.top);
}

void printWindow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    writeLine("window\t" + hex(reinterpret_cast<UINT_PTR>(window)) + '\t' + field(classOf(window)) + '\t' +
              rectText(client) + '\t' + hex(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE))) + '\t' +
              hex(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE))) + '\t' +
              (IsWindowEnabled(window) ? "1" : "0") + '\t' + (IsWindowVisible(window) ? "1" : "0") + '\t' +
              (thread.hwndActive == window ? "1" : "0") + "\t0\t" + field(textOf(window)));
}

void printChildren(HWND parent)
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(parent, nullptr), &thread);
    int z = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT), ++z) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT *>(&r), 2);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        writeLine("control\t" + std::to_string(GetDlgCtrlID(child)) + '\t' + field(classOf(child)) + '\t' +
                  rectText(r) + '\t' + hex(static_cast<DWORD>(style)) + '\t' +
                  hex(static_cast<DWORD>(GetWindowLongPtrW(child, GWL_EXSTYLE))) + '\t' +
                  (IsWindowEnabled(child) ? "1" : "0") + '\t' + ((style & WS_VISIBLE) ? "1" : "0") + '\t' +
                  (thread.hwndFocus == child ? "1" : "0") + '\t' + std::to_string(z) + '\t' +
                  field(textOf(child)));
    }
}

struct Search {
    const wchar_t *title = nullptr; // nullptr: every visible window
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM parameter)
{
    auto &search = *reinterpret_cast<Search *>(parameter);
    if (search.title ? textOf(window) == search.title : IsWindowVisible(window) != FALSE)
        search.found.push_back(window);
    return TRUE;
}

} // namespace

int main()
{
    wchar_t **argv = nullptr;
    const int argc = wideArguments(&argv);
    if (argc < 1) {
        std::fputs("usage: wintree.exe TITLE... | --all\n", stderr);
        return 2;
    }
    if (std::wcscmp(argv[0], L"--all") == 0) {
        Search all;
        EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
        for (HWND window : all.found)
            printWindow(window);
        return 0;
    }
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        Search search{argv[i], {}};
        EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
        for (HWND window : search.found) {
            printWindow(window);
            printChildren(window);
            any = true;
        }
    }
    return any ? 0 : 1;
}
