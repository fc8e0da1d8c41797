#pragma once

#include <functional>
#include <optional>

namespace knuffeloor::win32 {

class DescribedWindow;

// The thread's message loop, also the modal loop of the status window, which
// keeps delivering the main window's timer. Each message goes to `window`'s
// own keyboard handling first.
class MessageLoop {
  public:
    // Runs until `finished` says so after a message, or until the program is
    // asked to quit: then the exit code, and a nested loop passes the request
    // on to the loop around it.
    static std::optional<int> run(DescribedWindow &window, const std::function<bool()> &finished);
};

} // namespace knuffeloor::win32
