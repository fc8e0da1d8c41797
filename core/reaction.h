#pragma once

#include <optional>
#include <string>

namespace knuffeloor {

// What an operation of the pet asks the window to show. The window applies
// speech first (when present), then empties the question box when asked.
struct Reaction {
    std::optional<std::string> speech; // UTF-8
    bool clearQuestion = false;
};

} // namespace knuffeloor
