#pragma once

#include "geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace knuffeloor::model {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

enum class ControlKind { PictureButton, TextBox, Label, Picture };

// How a picture fills its box.
enum class Fit { None, OwnSize, Stretch };

// A font of the windows. Every one is bold; family empty where the control
// shows no text.
struct Font {
    std::string_view family;
    double points = 0;
};

inline constexpr std::string_view comicSans = "Comic Sans MS";
inline constexpr std::string_view msSansSerif = "MS Sans Serif";

// One control of a window, as both front ends build it. Texts are UTF-8; an
// "&" in a caption or label marks its access key.
struct Control {
    std::string_view name; // the control's id: "Command2", "Text1", "tekst" ...
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    std::string_view text;    // caption, or the text at start
    std::string_view picture; // the art's base name ("eten"), empty for none
    Fit fit = Fit::None;
    Font font;
    std::optional<Rgb> colour; // the text's colour; none: the toolkit's own
    int tabIndex = -1;         // -1: not in the tab order
    bool bordered = false;     // a single-line border
    bool enabledAtStart = true;
    bool defaultButton = false; // Enter clicks it
    // What assistive technology is told the control is called, where neither
    // its text nor a label says it (see accessibleName in accessible_name.h).
    std::string_view accessibleName;
    // The label in the same window whose text names this control ("Type een
    // vraag:" the question box); empty for none.
    std::string_view labelledBy;
    // The label in the same window that says more of it (a number's legend);
    // empty for none.
    std::string_view describedBy;
    // A picture that assistive technology is not shown at all: the balloon,
    // whose speech label inside it speaks for it. It has no Click either.
    bool decoration = false;
};

// A window: its id, title, client size and background, and its controls from
// front to back (the first is drawn over all others).
struct WindowDescription {
    std::string_view name;
    std::string_view title;
    TwipsSize client;
    Rgb background;
    std::span<const Control> controls;

    // The control of that name; nullptr when the window has none.
    const Control *find(std::string_view controlName) const;
    // A number for each control, the same in every front end and run: its
    // place in `controls` plus firstControlId (a Win32 control's id). 0 for
    // a name the window does not have.
    static constexpr int firstControlId = 1000;
    int idOf(std::string_view controlName) const;
    const Control *byId(int id) const;
    // The controls that take the keyboard focus, in tab order.
    // (Labels and pictures never take it.)
    template <typename F> void forEachInTabOrder(F &&f) const;
};

template <typename F> void WindowDescription::forEachInTabOrder(F &&f) const
{
    int next = 0;
    for (;;) {
        const Control *best = nullptr;
        for (const Control &c : controls) {
            if (c.tabIndex >= next && (c.kind == ControlKind::PictureButton || c.kind == ControlKind::TextBox) &&
                (!best || c.tabIndex < best->tabIndex))
                best = &c;
        }
        if (!best)
            return;
        f(*best);
        next = best->tabIndex + 1;
    }
}

} // namespace knuffeloor::model
