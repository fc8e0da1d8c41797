#include "knuffeloor_version.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Knuffeloor"));
    QApplication::setApplicationVersion(QStringLiteral(KNUFFELOOR_VERSION));
    // Ties the windows to the menu entry and its icon (the app id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(KNUFFELOOR_APP_ID));

    // Loading the main window creates the pet; closing it ends the program.
    knuffeloor::Form1 form1;
    form1.show();
    return QApplication::exec();
}
