// program_resources <knuffeloor.exe>: reads the program's resources as
// Explorer and the loader do, without starting it, and fails when one is
// missing: the icon at its two sizes, the version information, the manifest
// with its DPI awareness, every picture that the window description names at
// 1x and 2x, and the embedded font.
#include "model/layout.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Each failed check adds one, and the exit code depends on it.
int failures = 0;

void check(bool ok, const char *what, const std::string &detail = {})
{
    if (!ok) {
        std::printf("missing: %s %s\n", what, detail.c_str());
        ++failures;
    }
}

// Upper-cases the base name and appends the suffix unchanged, widening each byte on its own, so
// "pet" with "_2X" gives L"PET_2X". Only ASCII names come out as written.
std::wstring resourceName(std::string_view base, std::string_view suffix)
{
    std::wstring name;
    for (const char c : base)
        name += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
    for (const char c : suffix)
        name += static_cast<wchar_t>(c);
    return name;
}

// The view points into the loaded module and is valid only until FreeLibrary. It is empty when the
// resource cannot be locked.
std::string_view resourceText(HMODULE module, HRSRC found)
{
    const auto *data = static_cast<const char *>(LockResource(LoadResource(module, found)));
    return data ? std::string_view(data, SizeofResource(module, found)) : std::string_view();
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::printf("usage: program_resources <knuffeloor.exe>\n");
        return 2;
    }
    // Maps the file only for reading resources. None of its code runs.
    const HMODULE program =
        LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!program) {
        std::printf("cannot read %ls\n", argv[1]);
        return 1;
    }

    for (const int size : {16, 32}) {
        // Asking for each size separately checks that the icon resolves at 16 and at 32 pixels.
        const HANDLE icon = LoadImageW(program, L"IDI_KNUFFELOOR", IMAGE_ICON, size, size, 0);
        check(icon != nullptr, "icon IDI_KNUFFELOOR at", std::to_string(size));
        if (icon)
            DestroyIcon(static_cast<HICON>(icon));
    }
    check(FindResourceW(program, MAKEINTRESOURCEW(1), RT_VERSION) != nullptr, "version information");
    const HRSRC manifest = FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST);
    // Looks for the awareness setting as plain text anywhere in the manifest's bytes.
    check(manifest && resourceText(program, manifest).find("PerMonitorV2") != std::string_view::npos,
          "manifest with PerMonitorV2 awareness");

    for (const auto *window : {&knuffeloor::model::form1(), &knuffeloor::model::form2()}) {
        for (const knuffeloor::model::Control &c : window->controls) {
            if (c.picture.empty())
                continue;
            // Every picture that a control names in either window needs an RCDATA entry at 1x and
            // one with "_2X".
            for (const std::string_view suffix : {"", "_2X"}) {
                const std::wstring name = resourceName(c.picture, suffix);
                check(FindResourceW(program, name.c_str(), RT_RCDATA) != nullptr, "picture",
                      std::string(c.picture) + std::string(suffix));
            }
        }
    }
    check(FindResourceW(program, L"COMIC_NEUE_BOLD", RT_RCDATA) != nullptr, "embedded font");

    FreeLibrary(program);
    if (failures == 0)
        std::printf("every resource is there\n");
    // 0 when everything was found, 1 when anything is missing; a wrong argument count returns 2
    // above.
    return failures == 0 ? 0 : 1;
}
