#pragma once

#include <string>

namespace knuffeloor {

// What the command line asks for. The program has two options of its own,
// --help and --version; every other argument must be one of Qt's (-platform,
// -style ...), which QApplication takes out of the arguments as it starts.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    // For Error: what was wrong, in one line.
    std::string error;
};

// The program's own options, read before any connection to a display is made,
// so that --help and --version need none. The first of them decides, wherever
// it stands; every other argument is left for Qt.
CommandLine ownOptions(int argc, const char *const *argv);

// What QApplication has left of the arguments once it has taken its own:
// nothing may be left, and the first argument that is, is the error. Which
// options Qt takes is Qt's to say, in whatever version the program runs on.
CommandLine leftOverArguments(int argc, const char *const *argv);

} // namespace knuffeloor
