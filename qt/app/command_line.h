#pragma once

#include <string>

namespace knuffeloor {

// What the command line asks for. The program has two options of its own,
// --help and --version, and takes Qt's (-platform, -style ...), which
// QApplication removes from the arguments as it starts.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    // For Error: what was wrong, in one line.
    std::string error;
};

// Reads the arguments before any connection to a display is made, so that
// --help, --version and a wrong argument need none. The first of our options
// or the first wrong argument decides.
CommandLine parseCommandLine(int argc, const char *const *argv);

} // namespace knuffeloor
