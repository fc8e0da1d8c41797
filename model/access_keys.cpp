#include "access_keys.h"

#include <vector>

namespace knuffeloor::model {

namespace {

char32_t upper(char32_t c)
{
    return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
}

} // namespace

std::optional<char32_t> accessKey(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The windows' access keys are ASCII letters and digits.
        return upper(static_cast<unsigned char>(caption[i + 1]));
    }
    return std::nullopt;
}

ShownCaption shownCaption(std::string_view caption)
{
    ShownCaption shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            // The first single mark gives the key, as accessKey reads it.
            if (caption[i] != '&' && !shown.keyAt)
                shown.keyAt = shown.text.size();
        }
        shown.text += caption[i];
    }
    return shown;
}

std::optional<AccessKeyAction> resolveAccessKey(const WindowDescription &window, char32_t letter,
                                                std::string_view focused,
                                                const std::function<bool(std::string_view)> &isEnabled)
{
    letter = upper(letter);
    // The candidates in tab order: the order in which the focus visits them.
    std::vector<const Control *> candidates;
    window.forEachInTabOrder([&](const Control &c) { candidates.push_back(&c); });

    std::vector<const Control *> matching;
    for (const Control *c : candidates)
        if (accessKey(c->text) == letter && isEnabled(c->name))
            matching.push_back(c);

    if (matching.empty()) {
        // A label with the key hands the focus to the first control after it
        // in tab order that can take it.
        for (const Control &label : window.controls) {
            if (label.kind != ControlKind::Label || accessKey(label.text) != letter)
                continue;
            for (const Control *candidate : candidates)
                if (candidate->tabIndex > label.tabIndex && isEnabled(candidate->name))
                    return AccessKeyAction{AccessKeyAction::Kind::Focus, candidate->name};
        }
        return std::nullopt;
    }
    if (matching.size() == 1)
        return AccessKeyAction{AccessKeyAction::Kind::Click, matching.front()->name};

    // A shared key: the next of its buttons after the focused one, round.
    for (std::size_t i = 0; i < matching.size(); ++i)
        if (matching[i]->name == focused)
            return AccessKeyAction{AccessKeyAction::Kind::Focus,
                                   matching[(i + 1) % matching.size()]->name};
    return AccessKeyAction{AccessKeyAction::Kind::Focus, matching.front()->name};
}

} // namespace knuffeloor::model
