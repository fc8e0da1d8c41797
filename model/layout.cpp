/*
 * Describes the main window and the status window as compile-time arrays of controls, built with
 * small helpers that fill in only the fields each kind of control uses. Array order is front to
 * back, and it also sets each control's id: `firstControlId` plus its index. Two `static_assert`s
 * check both arrays while compiling. One checks that every rectangle falls on whole pixels. The
 * other checks that every `labelledBy` and `describedBy` names a label of the same window.
 * `WindowDescription` looks controls up by name or by id, and `form1()` and `form2()` hand out one
 * description per window, built on first call.
 */
#include "layout.h"

#include "control_names.h"
#include "core/lines.h"

#include <array>

namespace knuffeloor::model {

namespace {

// The fixed label colours; a label given `std::nullopt` instead uses `labelText` from the header.
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};

// Builds a picture button whose font is always Comic Sans at `points`; fields not set here keep
// their defaults from `Control`.
constexpr Control button(std::string_view name, TwipsRect rect, std::string_view caption,
                         std::string_view picture, double points, int tabIndex)
{
    Control c;
    c.name = name;
    c.kind = ControlKind::PictureButton;
    c.rect = rect;
    c.text = caption;
    c.picture = picture;
    c.font = {comicSans, points};
    c.tabIndex = tabIndex;
    return c;
}

// `colour` may be `std::nullopt`, in which case the label draws in the header's fixed `labelText`.
constexpr Control label(std::string_view name, TwipsRect rect, std::string_view text, Font font,
                        std::optional<Rgb> colour, int tabIndex)
{
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.rect = rect;
    c.text = text;
    c.font = font;
    c.colour = colour;
    c.tabIndex = tabIndex;
    return c;
}

// Sets no tab index and no font, so a picture keeps the defaults of `Control` for both.
constexpr Control picture(std::string_view name, TwipsRect rect, std::string_view art, Fit fit)
{
    Control c;
    c.name = name;
    c.kind = ControlKind::Picture;
    c.rect = rect;
    c.picture = art;
    c.fit = fit;
    return c;
}

// Front to back: the buttons and the question box over the labels and
// pictures; among those the speech over the prompt, the pet and the balloon.
constexpr std::array form1Controls = [] {
    namespace n = names::form1;
    // Tab index 2 puts it right after the question box (1), which itself follows `Label1` (0); it
    // starts disabled.
    Control vraag = button(n::Command1, {3360, 3480, 1215, 855}, "&Vraag", "vraag", 9.75, 2);
    vraag.enabledAtStart = false;

    Control text1;
    text1.name = n::Text1;
    text1.kind = ControlKind::TextBox;
    text1.rect = {1920, 3000, 2655, 375};
    text1.font = {comicSans, 11.25};
    text1.tabIndex = 1;
    // Must name a `Label` of this same array, or the `relationsToLabels` check below fails to
    // compile.
    text1.labelledBy = n::Label1;

    // Unlike the balloon this picture is not marked as decoration, and it carries its own
    // accessible name.
    Control pet = picture(n::Image1, {120, 2640, 1620, 1755}, "pet", Fit::OwnSize);
    pet.accessibleName = "Knuffeloor";
    Control balloon = picture(n::Image2, {1200, 1200, 3450, 1845}, "balloon", Fit::Stretch);
    balloon.decoration = true; // the speech label inside it speaks

    return std::array{
        button(n::Command7, {1920, 3480, 1215, 855}, "&Homepage", "homepage", 9.75, 9),
        button(n::Command6, {3360, 120, 1215, 855}, "&Status", "status", 9.75, 8),
        button(n::Command5, {1320, 120, 1215, 855}, "&Wassen", "wassen", 9.75, 7),
        button(n::Command4, {120, 1800, 1215, 855}, "&Aaien", "aaien", 9.75, 6),
        button(n::Command3, {120, 960, 1215, 855}, "&Straf", "straf", 9.75, 5),
        button(n::Command2, {120, 120, 1215, 855}, "&Eten", "eten", 9.75, 4),
        vraag,
        text1,
        label(n::tekst, {1920, 1560, 2295, 975}, lines::begroeting, {comicSans, 9}, std::nullopt, 3),
        label(n::Label1, {1920, 2640, 2175, 495}, "Type een vraag:", {comicSans, 12}, red, 0),
        pet,
        balloon,
    };
}();

constexpr std::array form2Controls = [] {
    namespace n = names::form2;
    // Shared by the vital names and the value labels; the legends use the slightly smaller
    // `legends`.
    const Font names{comicSans, 9.75};
    const Font legends{comicSans, 9};
    // A number, named by the vital's name left of it and described by the
    // legend right of it.
    auto value = [&](std::string_view name, int top, int tabIndex, std::string_view labelledBy,
                     std::string_view describedBy) {
        // The layout's "100" never shows: the window reads the vitals first.
        Control c = label(name, {1440, top, 495, 375}, "100", names, red, tabIndex);
        // Each value label links to its name on the left (e.g. `Label3` for `lblschoon`) and its
        // legend on the right (`Label9`), both checked as labels below.
        c.bordered = true;
        c.labelledBy = labelledBy;
        c.describedBy = describedBy;
        return c;
    };
    // Tab index 9 puts it after the six labels and three values, which take 0 to 8; the credit
    // line then takes 10.
    Control ok = button(n::Command1, {120, 2040, 1215, 855}, "&OK", "ok", 11.25, 9);
    ok.defaultButton = true;
    // Front to back like the main window: the button over the labels; the
    // labels from the credit line back to the first row's name.
    return std::array{
        ok,
        label(n::Label4, {1920, 2640, 2175, 255}, "Knuffeloor-team, 2026", {msSansSerif, 8.25},
              std::nullopt, 10),
        label(n::Label9, {2040, 1440, 2055, 495}, "Hoe hoger het getal, hoe schoner.", legends,
              std::nullopt, 8),
        label(n::Label8, {2040, 840, 2055, 495}, "Hoe lager het getal, hoe meer honger.", legends,
              std::nullopt, 7),
        label(n::Label7, {2040, 240, 2055, 495}, "Hoe hoger het getal, hoe vrolijker.", legends,
              std::nullopt, 6),
        value(n::lblschoon, 1440, 5, n::Label3, n::Label9),
        value(n::lblhonger, 840, 4, n::Label2, n::Label8),
        value(n::lblvrolijk, 240, 3, n::Label1, n::Label7),
        label(n::Label3, {120, 1440, 1335, 375}, "Schoon:", names, blue, 2),
        label(n::Label2, {120, 840, 1335, 375}, "Honger:", names, blue, 1),
        label(n::Label1, {120, 240, 1335, 375}, "Vrolijkheid:", names, blue, 0),
    };
}();

// Every layout value is a whole number of pixels at 96 dots per inch.
constexpr bool wholePixels(const Control &c)
{
    // Each of the four values must divide by `twipsPerPixel` with no remainder. At 1440 twips per
    // inch and 96 pixels per inch that is 15 twips, so a button's width of 1215 twips is 81
    // pixels.
    const TwipsRect r = c.rect;
    return r.left % twipsPerPixel == 0 && r.top % twipsPerPixel == 0 &&
           r.width % twipsPerPixel == 0 && r.height % twipsPerPixel == 0;
}
// Evaluated by the compiler, so a rectangle off the pixel grid in either array stops the build
// instead of blurring at run time.
static_assert([] {
    for (const Control &c : form1Controls)
        if (!wholePixels(c))
            return false;
    for (const Control &c : form2Controls)
        if (!wholePixels(c))
            return false;
    return true;
}());

// A control is named and described by labels of its own window only.
template <std::size_t N> constexpr bool relationsToLabels(const std::array<Control, N> &controls)
{
    // An empty name means no relation and passes. A name that matches no control fails, and the
    // first control with that name decides.
    const auto isLabel = [&](std::string_view name) {
        if (name.empty())
            return true;
        for (const Control &c : controls)
            if (c.name == name)
                return c.kind == ControlKind::Label;
        return false;
    };
    for (const Control &c : controls)
        if (!isLabel(c.labelledBy) || !isLabel(c.describedBy))
            return false;
    return true;
}
// Relations are only looked up inside the same array, so a `form1` control that pointed at a
// `form2` label also fails.
static_assert(relationsToLabels(form1Controls) && relationsToLabels(form2Controls));

} // namespace

// Linear search in front-to-back order; if two controls shared a name, the front one would win.
const Control *WindowDescription::find(std::string_view controlName) const
{
    for (const Control &c : controls)
        if (c.name == controlName)
            return &c;
    return nullptr;
}

int WindowDescription::idOf(std::string_view controlName) const
{
    const Control *c = find(controlName);
    // The id is the control's index offset by `firstControlId`, so the third control gets
    // `firstControlId + 2`. A name that is not found gives 0.
    return c ? firstControlId + static_cast<int>(c - controls.data()) : 0;
}

const Control *WindowDescription::byId(int id) const
{
    const int index = id - firstControlId;
    // Inverse of `idOf`. With 12 controls in `form1`, `firstControlId + 12` or any id below
    // `firstControlId` gives `nullptr`.
    return index >= 0 && index < static_cast<int>(controls.size()) ? &controls[index] : nullptr;
}

const WindowDescription &form1()
{
    // A function-local static, built on first call and kept for the rest of the program, so
    // callers may hold the returned reference.
    static const WindowDescription window{names::form1::window, "Knuffeloor - door ons", {4680, 4455},
                                          paleYellow, form1Controls};
    return window;
}

const WindowDescription &form2()
{
    static const WindowDescription window{names::form2::window, "Status...", {4200, 3015}, paleYellow,
                                          form2Controls};
    return window;
}

} // namespace knuffeloor::model
