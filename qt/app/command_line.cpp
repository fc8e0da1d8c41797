#include "command_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace knuffeloor {

namespace {

// Qt 6.4's own options, which QApplication takes out of the arguments. Each
// may be written with one dash or two. These take a value in the next argument
// (display, geometry, icon, name, title and visual only on X11):
constexpr std::string_view qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    "display", "geometry", "icon", "name", "title", "visual"};
// these take none (nograb and dograb only on X11):
constexpr std::string_view qtFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                        "dograb"};
// and these carry their value after "=":
constexpr std::string_view qtOptionsWithJoinedValue[] = {"style=", "stylesheet=",
                                                         "qmljsdebugger="};

bool contains(const auto &list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

CommandLine error(std::string text)
{
    return {CommandLine::Action::Error, std::move(text)};
}

} // namespace

CommandLine parseCommandLine(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help")
            return {CommandLine::Action::Help, {}};
        if (arg == "-v" || arg == "--version")
            return {CommandLine::Action::Version, {}};
        if (arg.size() < 2 || arg.front() != '-')
            return error("onverwacht argument '" + std::string(arg) + "'");

        const std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        if (contains(qtOptionsWithValue, name)) {
            ++i; // its value, whatever it looks like
            continue;
        }
        const auto joined = [name](std::string_view prefix) { return name.starts_with(prefix); };
        if (contains(qtFlags, name) ||
            std::any_of(std::begin(qtOptionsWithJoinedValue), std::end(qtOptionsWithJoinedValue),
                        joined))
            continue;
        return error("onbekende optie '" + std::string(arg) + "'");
    }
    return {};
}

} // namespace knuffeloor
