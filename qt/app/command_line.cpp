/*
 * Scans the arguments for the program's own `--help` and `--version` before Qt sees them. Once Qt
 * has taken its options, it reports the first remaining argument as an error. `ownOptions` gives
 * `Run` when neither option is found.
 */
#include "command_line.h"

#include <string_view>

namespace knuffeloor {

CommandLine ownOptions(int argc, const char *const *argv)
{
    // Starts at 1 to skip the program name; the first of `-h`, `--help`, `-v` or `--version`
    // decides.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help")
            return {CommandLine::Action::Help, {}};
        if (arg == "-v" || arg == "--version")
            return {CommandLine::Action::Version, {}};
    }
    return {};
}

CommandLine leftOverArguments(int argc, const char *const *argv)
{
    if (argc < 2)
        return {};
    const std::string arg = argv[1];
    // A lone "-" counts as an argument rather than an option, since an option needs at least one
    // character after the dash.
    const bool option = arg.size() > 1 && arg.front() == '-';
    return {CommandLine::Action::Error,
            (option ? "onbekende optie '" : "onverwacht argument '") + arg + "'"};
}

} // namespace knuffeloor
