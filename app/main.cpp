#include "ui/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Knuffeloor"));

    // Loading the main window creates the pet; closing it ends the program.
    knuffeloor::Form1 form1;
    form1.show();
    return QApplication::exec();
}
