#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace knuffeloor::win32 {

// Texts between the model, which holds UTF-8, and Windows, which holds
// UTF-16 in wchar_t: the one conversion each way (model/text.h's).
std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

// The whole text of a window or control, in UTF-16 as Windows keeps it.
std::wstring windowText(HWND window);

} // namespace knuffeloor::win32
