#include "command_line.h"
#include "knuffeloor_version.h"
#include "startup_messages.h"
#include "qt/end_program.h"
#include "qt/form1.h"
#include "usage.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

// Answers --help, --version or a wrong argument; nullopt for a start.
std::optional<int> answer(const knuffeloor::CommandLine &commandLine)
{
    using knuffeloor::CommandLine;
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
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // The program's own options are read before there is any display to reach.
    if (const std::optional<int> status = answer(knuffeloor::ownOptions(argc, argv)))
        return *status;

    std::optional<knuffeloor::StartupMessages> startup(std::in_place);
    QApplication app(argc, argv);
    startup.reset();
    // Qt has taken its own options; whatever is left is not meant for anyone.
    if (const std::optional<int> status = answer(knuffeloor::leftOverArguments(argc, argv)))
        return knuffeloor::endProgram(*status);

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
