/*
 * Converts text between the model's UTF-8 and Windows' UTF-16 through model/text.h, and reads a
 * window's whole text.
 */
#include "window_text.h"

#include "model/text.h"

#include <algorithm>

namespace knuffeloor::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::wstring wide(std::string_view utf8)
{
    const std::u16string text = model::utf16FromUtf8(utf8);
    return {text.begin(), text.end()};
}

std::string utf8(std::wstring_view text)
{
    return model::utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One extra unit holds the terminating null that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // Trimmed to what was copied; a count of zero or less leaves it empty.
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

} // namespace knuffeloor::win32
