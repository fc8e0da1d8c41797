#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

namespace knuffeloor::win32 {

// The whole text of a window or control, in UTF-16 as Windows keeps it.
inline std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

} // namespace knuffeloor::win32
