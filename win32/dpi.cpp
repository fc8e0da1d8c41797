/*
 * Answers density questions with the per-monitor functions of newer Windows where user32 exports
 * them, otherwise with system-wide values. Each function is looked up by name once and kept in a
 * function-local static.
 */
#include "dpi.h"

#include "gdi.h"

namespace knuffeloor::win32 {

namespace {

// Null when user32 lacks the export; every caller tests the pointer before calling it.
template <typename Function> Function user32(const char *name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

void Dpi::becomeAware()
{
    using SetContext = BOOL(WINAPI *)(DPI_AWARENESS_CONTEXT);
    static const auto setContext = user32<SetContext>("SetProcessDpiAwarenessContext");
    // Per-monitor v2 first, then v1 if v2 is refused; if both fail, system-wide awareness.
    if (setContext && (setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
                       setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)))
        return;
    using SetAware = BOOL(WINAPI *)();
    if (const auto setAware = user32<SetAware>("SetProcessDPIAware"))
        setAware();
}

UINT Dpi::of(HWND window)
{
    using GetDpiForWindow = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = user32<GetDpiForWindow>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        // Zero comes back for a window that is not valid, and that falls through to the screen's
        // density.
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    const WindowDc screen;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

int Dpi::systemMetric(int index, UINT dpi)
{
    using GetSystemMetricsForDpi = int(WINAPI *)(int, UINT);
    static const auto forDpi = user32<GetSystemMetricsForDpi>("GetSystemMetricsForDpi");
    if (forDpi)
        return forDpi(index, dpi);
    // Scales the metric from the system density: an icon of 32 pixels at 96 dpi becomes 48 at 144.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(of(nullptr)));
}

SIZE Dpi::windowSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustForDpi = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT r{0, 0, client.cx, client.cy};
    // The plain call measures frames at the system density, not at `dpi`.
    if (!adjustForDpi || !adjustForDpi(&r, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace knuffeloor::win32
