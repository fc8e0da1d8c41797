// fontcheck: whether a font family is installed where every program of the
// prefix finds it. Prints "present" or "absent"; exit status 0 or 1.
//
//   fontcheck.exe FAMILY
#include "console_output.h"

#include <windows.h>

#include <cwchar>

using namespace knuffeloor::tools;

namespace {

int CALLBACK found(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM parameter)
{
    *reinterpret_cast<bool *>(parameter) = true;
    return 0;
}

} // namespace

int main()
{
    wchar_t **argv = nullptr;
    if (wideArguments(&argv) != 1 || std::wcslen(argv[0]) >= LF_FACESIZE) {
        std::fputs("usage: fontcheck.exe FAMILY\n", stderr);
        return 2;
    }
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcscpy(wanted.lfFaceName, argv[0]);
    bool present = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, found, reinterpret_cast<LPARAM>(&present), 0);
    ReleaseDC(nullptr, screen);
    writeLine(present ? "present" : "absent");
    return present ? 0 : 1;
}
