// url_logger: stands in for the browser. Registered as the prefix's handler
// of http addresses, it appends each of its arguments as a line (UTF-8) to
// "opened.log" beside itself, and ends.
#include "console_output.h"

#include <windows.h>

#include <string>

using namespace knuffeloor::tools;

int main()
{
    wchar_t **argv = nullptr;
    const int argc = wideArguments(&argv);
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    std::wstring log(path, length);
    log = log.substr(0, log.find_last_of(L'\\') + 1) + L"opened.log";
    // Another instance may still hold the log: appends do not mix, so share it,
    // and wait a little for an instance that did not.
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            Sleep(50);
    }
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    for (int i = 0; i < argc; ++i) {
        const std::string line = field(argv[i]) + '\n';
        DWORD written = 0;
        WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    CloseHandle(file);
    return 0;
}
