#include "command_line.h"
#include "knuffeloor_version.h"
#include "startup_messages.h"
#include "qt/end_program.h"
#include "qt/form1.h"
#include "usage.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    using knuffeloor::CommandLine;

    // The command line is read before there is any display to reach.
    const CommandLine commandLine = knuffeloor::parseCommandLine(argc, argv);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(knuffeloor::usageText, stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("Knuffeloor %s\n", KNUFFELOOR_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "knuffeloor: %s\n", commandLine.error.c_str());
        std::fputs(knuffeloor::usageText, stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    std::optional<knuffeloor::StartupMessages> startup(std::in_place);
    QApplication app(argc, argv);
    startup.reset();

    QApplication::setApplicationName(QStringLiteral("Knuffeloor"));
    QApplication::setApplicationVersion(QStringLiteral(KNUFFELOOR_VERSION));
    // Ties the windows to the menu entry and its icon (the app id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(KNUFFELOOR_APP_ID));

    // Loading the main window creates the pet; closing it ends the program,
    // at once, whatever Qt's teardown would do.
    knuffeloor::Form1 form1;
    form1.show();
    return knuffeloor::endProgram(QApplication::exec());
}
