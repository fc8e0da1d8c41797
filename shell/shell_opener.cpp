/*
 * Binds ShellExecuteA lazily. open() asks routine(), which loads the named library on its first
 * call and looks up the entry there. It remembers whatever it found, null included, so a failed
 * lookup is never tried again and each later request goes straight to the kept address or is
 * dropped.
 */
#include "shell_opener.h"

#include <utility>

namespace knuffeloor {

ShellOpener::ShellOpener(std::string library)
    : m_library(std::move(library))
{
}

ShellOpener::Routine ShellOpener::routine()
{
    if (!m_lookedUp) {
        m_lookedUp = true;
        // The library stays loaded for good: the address is kept.
        if (HMODULE module = LoadLibraryA(m_library.c_str()))
            m_routine = reinterpret_cast<Routine>(
                reinterpret_cast<void *>(GetProcAddress(module, "ShellExecuteA")));
    }
    return m_routine;
}

void ShellOpener::open(HWND owner, const char *address)
{
    if (const Routine shellExecute = routine())
        shellExecute(owner, "Open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace knuffeloor
