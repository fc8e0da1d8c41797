// fontsample: a reference rendering of a text in a font family, to hold a
// program's label against. Opens a window titled "fontsample" whose client
// area, WIDTHxHEIGHT pixels of pale yellow, shows TEXT in bold red at
// POINTS, wrapped at its right edge, as a label draws it; runs until closed.
//
//   fontsample.exe FAMILY POINTS WIDTH HEIGHT TEXT
#include "console_output.h"

#include <windows.h>

#include <cmath>
#include <cwchar>
#include <string>

using namespace knuffeloor::tools;

namespace {

std::wstring family;
double points = 0;
std::wstring text;
COLORREF background = 0;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        HBRUSH brush = CreateSolidBrush(background);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        LOGFONTW description{};
        const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        description.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
        description.lfWeight = FW_BOLD;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfQuality = DEFAULT_QUALITY;
        std::wcsncpy(description.lfFaceName, family.c_str(), LF_FACESIZE - 1);
        HFONT font = CreateFontIndirectW(&description);
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 0, 0));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, DT_LEFT | DT_WORDBREAK);
        SelectObject(dc, old);
        DeleteObject(font);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    wchar_t **argv = nullptr;
    if (wideArguments(&argv) != 6) {
        std::fputs("usage: fontsample.exe FAMILY POINTS WIDTH HEIGHT BACKGROUND TEXT\n", stderr);
        return 2;
    }
    family = argv[0];
    points = std::wcstod(argv[1], nullptr);
    const int width = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    const int height = static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    const unsigned long rgb = std::wcstoul(argv[4], nullptr, 16);
    background = RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    text = argv[5];

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.lpszClassName = L"fontsample";
    RegisterClassW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, width, height};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowW(L"fontsample", L"fontsample", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
