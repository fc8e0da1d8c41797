#include "home_page.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include "shell/shell_opener.h"

#include <QByteArray>
#include <QString>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace knuffeloor {

const char *const homePageAddress = KNUFFELOOR_HOMEPAGE;

#ifdef Q_OS_WIN

void openHomePage(QWidget *owner)
{
    const HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    // One opener for the whole run, so that ShellExecuteA is bound only once.
    static ShellOpener shell;
    // The address in the system's code page, freed right after the call.
    const QByteArray file = QString::fromLatin1(homePageAddress).toLocal8Bit();
    shell.open(window, file.constData());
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
