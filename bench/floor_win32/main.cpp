// The floor under Windows: the least a plain Win32 program with the same kinds
// of controls as the pet's window costs. A window of the same fixed client size
// (312 x 297 at 96 dpi) with a close box only; four owner-drawn buttons, each
// drawing one PNG picture decoded from the program's resources by GDI+, as the
// pet's picture buttons do, above its caption; two static labels, an EDIT box
// with the focus, and a 20 s timer. No font is asked for and nothing is scaled,
// so whatever the real program costs above this is its own.
#include <windows.h>

#include <objidl.h>
// GDI+'s headers want min and max.
#include <algorithm>
using std::max;
using std::min;
#include <gdiplus.h>

namespace {

namespace gp = Gdiplus;
namespace flat = Gdiplus::DllExports;

constexpr int firstButton = 100;
constexpr int buttons = 4;
constexpr UINT_PTR timerId = 1;

gp::GpBitmap *picture = nullptr;
HWND label = nullptr;
HWND edit = nullptr;
int ticks = 0;

// The picture resource decoded into memory of its own, as the pet's art is.
gp::GpBitmap *decode(const wchar_t *name)
{
    HRSRC found = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found)
        return nullptr;
    const DWORD size = SizeofResource(nullptr, found);
    const void *data = LockResource(LoadResource(nullptr, found));
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!data || !copy)
        return nullptr;
    CopyMemory(GlobalLock(copy), data, size);
    GlobalUnlock(copy);
    IStream *stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
        GlobalFree(copy);
        return nullptr;
    }
    gp::GpBitmap *decoded = nullptr;
    gp::GpBitmap *pixels = nullptr;
    if (flat::GdipCreateBitmapFromStream(stream, &decoded) == gp::Ok) {
        UINT width = 0, height = 0;
        flat::GdipGetImageWidth(decoded, &width);
        flat::GdipGetImageHeight(decoded, &height);
        flat::GdipCloneBitmapAreaI(0, 0, static_cast<INT>(width), static_cast<INT>(height),
                                   PixelFormat32bppPARGB, decoded, &pixels);
        flat::GdipDisposeImage(decoded);
    }
    stream->Release();
    return pixels;
}

void drawButton(const DRAWITEMSTRUCT &item)
{
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(item.hDC, &r, (item.itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (picture) {
        gp::GpGraphics *graphics = nullptr;
        if (flat::GdipCreateFromHDC(item.hDC, &graphics) == gp::Ok) {
            UINT width = 0, height = 0;
            flat::GdipGetImageWidth(picture, &width);
            flat::GdipGetImageHeight(picture, &height);
            const INT x = (r.left + r.right - static_cast<INT>(width)) / 2;
            flat::GdipDrawImageRectI(graphics, picture, x, r.top + 4, static_cast<INT>(width),
                                     static_cast<INT>(height));
            flat::GdipDeleteGraphics(graphics);
        }
    }
    wchar_t text[32];
    GetWindowTextW(item.hwndItem, text, 32);
    SetBkMode(item.hDC, TRANSPARENT);
    RECT caption = r;
    caption.top = caption.bottom - 20;
    DrawTextW(item.hDC, text, -1, &caption, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_CREATE: {
        const auto instance = reinterpret_cast<CREATESTRUCTW *>(l)->hInstance;
        static const wchar_t *const captions[buttons] = {L"&Een", L"&Twee", L"&Drie", L"&Vier"};
        for (int i = 0; i < buttons; ++i)
            CreateWindowW(L"BUTTON", captions[i],
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW,
                          8, 8 + 64 * i, 81, 57, window,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstButton + i)), instance,
                          nullptr);
        CreateWindowW(L"STATIC", L"Floor", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 128, 8, 153, 17,
                      window, nullptr, instance, nullptr);
        label = CreateWindowW(L"STATIC", L"Hallo", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 128,
                              104, 153, 65, window, nullptr, instance, nullptr);
        edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | WS_CLIPSIBLINGS,
                               128, 200, 177, 25, window, nullptr, instance, nullptr);
        SetTimer(window, timerId, 20000, nullptr);
        return 0;
    }
    case WM_DRAWITEM:
        drawButton(*reinterpret_cast<const DRAWITEMSTRUCT *>(l));
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED && LOWORD(w) >= firstButton) {
            wchar_t text[256];
            GetWindowTextW(edit, text, 256);
            SetWindowTextW(label, text);
        }
        return 0;
    case WM_TIMER: {
        wchar_t text[16];
        wsprintfW(text, L"%d", ++ticks);
        SetWindowTextW(label, text);
        return 0;
    }
    case WM_SETFOCUS:
        SetFocus(edit);
        return 0;
    case WM_DESTROY:
        KillTimer(window, timerId);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    ULONG_PTR token = 0;
    gp::GdiplusStartupInput input;
    gp::GdiplusStartup(&token, &input, nullptr);
    picture = decode(L"PICTURE");

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Floor";
    RegisterClassW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT frame{0, 0, 312, 297};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowW(L"Floor", L"Floor - Win32", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (picture)
        flat::GdipDisposeImage(picture);
    gp::GdiplusShutdown(token);
    return 0;
}
