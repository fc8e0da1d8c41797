#include "end_program.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Under AddressSanitizer the leak check runs at exit from an atexit handler,
// which std::_Exit skips; it is run here instead, with the windows and the
// application still alive on main's stack, so it finds what the run lost,
// as the check at exit would have. (Teardown itself stays checked wherever it
// runs: the window tests and the program on X11.)
#if defined(__SANITIZE_ADDRESS__)
#define KNUFFELOOR_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KNUFFELOOR_LEAK_CHECK 1
#endif
#endif
#ifdef KNUFFELOOR_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace knuffeloor {

int endProgram(int status)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return status;
    std::fflush(nullptr);
#ifdef KNUFFELOOR_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace knuffeloor
