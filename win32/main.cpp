// Knuffeloor for Windows: the main window, and the thread's message loop
// until it closes.
#include "dpi.h"
#include "form1_window.h"
#include "message_loop.h"
#include "resources.h"

#include <objbase.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    using namespace knuffeloor::win32;
    Dpi::becomeAware();
    // COM for the accessibility annotations; without it they are left out.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    int code = 0;
    {
        const GdiplusSession gdiplus;
        Resources resources(instance);
        Form1Window form1(resources);
        if (form1.handle()) {
            form1.show(show);
            code = MessageLoop::run(form1, [] { return false; }).value_or(0);
        } else {
            // Said, and ended, rather than a message loop without a window.
            DescribedWindow::reportCreationFailure(nullptr);
            code = 1;
        }
    }
    if (com)
        CoUninitialize();
    return code;
}
