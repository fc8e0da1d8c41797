#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace knuffeloor::tools {

// UTF-8 of a UTF-16 text, with tabs, line breaks and backslashes written as
// \t, \n, \r and \\ so that one record stays one line of tab-separated fields.
inline std::string field(std::wstring_view text)
{
    std::wstring escaped;
    for (wchar_t c : text) {
        switch (c) {
        case L'\t': escaped += L"\\t"; break;
        case L'\n': escaped += L"\\n"; break;
        case L'\r': escaped += L"\\r"; break;
        case L'\\': escaped += L"\\\\"; break;
        default: escaped += c;
        }
    }
    if (escaped.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, escaped.data(), static_cast<int>(escaped.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

// One line to standard output at once, flushed: the reader may be waiting for it.
inline void writeLine(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The command line's arguments after the program's name, as UTF-16.
int wideArguments(wchar_t ***argv);

} // namespace knuffeloor::tools
