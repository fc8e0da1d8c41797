#pragma once

#include "control.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace knuffeloor::model {

// The access key of a caption: the letter after its "&", in upper case ("&&"
// is a plain "&"); none when the caption has no such mark.
std::optional<char32_t> accessKey(std::string_view caption);

// A caption as it is drawn: its text without the marks ("&&" is one "&"),
// and where in that text (in bytes) the access key's letter stands, to be
// underlined; none when it has no key.
struct ShownCaption {
    std::string text;
    std::optional<std::size_t> keyAt;
    friend bool operator==(const ShownCaption &, const ShownCaption &) = default;
};
ShownCaption shownCaption(std::string_view caption);

// What Alt with a letter does in a window.
struct AccessKeyAction {
    enum class Kind { Click, Focus };
    Kind kind = Kind::Click;
    std::string_view control;
    friend bool operator==(const AccessKeyAction &, const AccessKeyAction &) = default;
};

// The buttons of `window` whose key is `letter` (either case) and that are
// enabled (`isEnabled` says, by name). One such button is clicked. Two or more
// share the key, and then the key clicks none: each press moves the focus to
// the next of them after `focused`, so that a shared key never sets off the
// wrong button; Space then clicks the one that has the focus. A label's key
// gives the focus to the control after it in tab order.
std::optional<AccessKeyAction> resolveAccessKey(const WindowDescription &window, char32_t letter,
                                                std::string_view focused,
                                                const std::function<bool(std::string_view)> &isEnabled);

} // namespace knuffeloor::model
