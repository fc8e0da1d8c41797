#include "home_page.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <QByteArray>
#include <QString>

#include <windows.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace knuffeloor {

const char *const homePageAddress = KNUFFELOOR_HOMEPAGE;

#ifdef Q_OS_WIN

namespace {

using ShellExecuteProc = HINSTANCE(WINAPI *)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

// ShellExecuteA of shell32.dll, declared here by library and entry name and
// bound on first use; the address found then serves every later call. When it
// cannot be found the request is dropped, as a failed one would be.
ShellExecuteProc shellExecute()
{
    static const ShellExecuteProc bound = []() -> ShellExecuteProc {
        HMODULE shell32 = LoadLibraryA("shell32.dll");
        if (!shell32)
            return nullptr;
        return reinterpret_cast<ShellExecuteProc>(
            reinterpret_cast<void *>(GetProcAddress(shell32, "ShellExecuteA")));
    }();
    return bound;
}

} // namespace

void openHomePage(QWidget *owner)
{
    const HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const ShellExecuteProc open = shellExecute();
    if (!open)
        return;
    // Both texts in the system's code page, freed right after the call.
    const QByteArray operation = QStringLiteral("Open").toLocal8Bit();
    const QByteArray file = QString::fromLatin1(homePageAddress).toLocal8Bit();
    open(window, operation.constData(), file.constData(), nullptr, nullptr, SW_SHOWNORMAL);
}

#else

void openHomePage(QWidget *)
{
    // The desktop's own opener (xdg-open, a portal, Launch Services) takes the
    // address as it is, without a shell in between. It has no owner window.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(homePageAddress)));
}

#endif

} // namespace knuffeloor
