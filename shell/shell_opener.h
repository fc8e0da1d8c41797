#pragma once

#include <windows.h>

#include <string>

namespace knuffeloor {

// The Windows shell's open service, ShellExecuteA of shell32.dll: it opens a
// document or a web address with the program that the user has registered for
// it. The routine is declared here by library and entry name and bound on the
// first request; the address found then serves every later one.
class ShellOpener {
public:
    // `library` names the DLL that holds ShellExecuteA; tests put a stand-in there.
    explicit ShellOpener(std::string library = "shell32.dll");

    // Hands the shell one request to open `address` (8-bit text in the system's
    // code page), with `owner` as the window that owns whatever the shell shows
    // about it. The outcome is not examined and nothing is waited for; when the
    // library or the routine cannot be found, the request is dropped, as a
    // failed one would be.
    void open(HWND owner, const char *address);

private:
    using Routine = HINSTANCE(WINAPI *)(HWND owner, LPCSTR operation, LPCSTR file,
                                        LPCSTR parameters, LPCSTR directory, INT show);

    Routine routine();

    std::string m_library;
    Routine m_routine = nullptr;
    bool m_lookedUp = false;
};

} // namespace knuffeloor
