// Both windows as the front ends build them: every control against the
// independent layout table (with the labels that name it and what assistive
// technology calls it), the texts, the tab order, what lies in front, and
// the layout in pixels at other densities.
#include "core/lines.h"
#include "model/accessible_name.h"
#include "model/layout.h"
#include "tests/support/layout_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace knuffeloor;
using model::ControlKind;
using model::Fit;
using model::PixelRect;
using model::TwipsRect;

namespace {

// Both window descriptions, walked by the tests that apply to every window.
const std::array<const model::WindowDescription *, 2> windows{&model::form1(), &model::form2()};

// Any name other than "Form1" yields form2, so a table row's window name picks between the two.
const model::WindowDescription &window(std::string_view name)
{
    return name == "Form1" ? model::form1() : model::form2();
}

// Buttons and the text box are the kinds expected to lie over labels and pictures, as FrontToBack
// checks.
bool inFront(ControlKind kind)
{
    return kind == ControlKind::PictureButton || kind == ControlKind::TextBox;
}

} // namespace

TEST(Layout, EveryControlAsInTheTable)
{
    // Counts control rows only. The final comparison with both windows' control counts then shows
    // that the descriptions hold no control the table lacks, since each row's find succeeded.
    std::size_t rows = 0;
    for (const test::LayoutRow &row : test::layoutTable()) {
        SCOPED_TRACE(row.window + " " + row.control);
        const model::WindowDescription &w = window(row.window);
        // A row whose control equals its window's name describes the window itself, its name and
        // client size, and is left out of the count.
        if (row.control == row.window) {
            EXPECT_EQ(w.name, row.window);
            EXPECT_EQ(w.client, (model::TwipsSize{row.twips.width, row.twips.height}));
            continue;
        }
        ++rows;
        const model::Control *c = w.find(row.control);
        // ASSERT_NE leaves the whole test on a missing control, so later rows go unchecked.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->rect, row.twips);
        EXPECT_EQ(c->font.family, row.family);
        EXPECT_EQ(c->font.points, row.points);
        EXPECT_EQ(c->colour, row.colour);
        // What assistive technology is told: the labels tied to the control,
        // and what it is called.
        EXPECT_EQ(c->labelledBy, row.namedBy);
        EXPECT_EQ(c->describedBy, row.describedBy);
        // readAs "-" in the table marks decoration: such a control must be flagged decoration and
        // have an empty accessible name.
        EXPECT_EQ(c->decoration, row.readAs == "-");
        EXPECT_EQ(model::accessibleName(w, *c), row.readAs == "-" ? "" : row.readAs);
    }
    // And no control that the table does not have.
    EXPECT_EQ(rows, model::form1().controls.size() + model::form2().controls.size());
}

TEST(Layout, TextsAndPictures)
{
    const struct {
        std::string_view window;
        std::string_view control;
        ControlKind kind;
        std::string_view text;
        std::string_view picture;
    } cases[] = {
        {"Form1", "Command1", ControlKind::PictureButton, "&Vraag", "vraag"},
        {"Form1", "Command2", ControlKind::PictureButton, "&Eten", "eten"},
        {"Form1", "Command3", ControlKind::PictureButton, "&Straf", "straf"},
        {"Form1", "Command4", ControlKind::PictureButton, "&Aaien", "aaien"},
        {"Form1", "Command5", ControlKind::PictureButton, "&Wassen", "wassen"},
        {"Form1", "Command6", ControlKind::PictureButton, "&Status", "status"},
        {"Form1", "Command7", ControlKind::PictureButton, "&Homepage", "homepage"},
        {"Form1", "Text1", ControlKind::TextBox, "", ""},
        {"Form1", "tekst", ControlKind::Label, "Hoi, ik ben de Knuffeloor!", ""},
        {"Form1", "Label1", ControlKind::Label, "Type een vraag:", ""},
        {"Form1", "Image1", ControlKind::Picture, "", "pet"},
        {"Form1", "Image2", ControlKind::Picture, "", "balloon"},
        {"Form2", "Label1", ControlKind::Label, "Vrolijkheid:", ""},
        {"Form2", "Label2", ControlKind::Label, "Honger:", ""},
        {"Form2", "Label3", ControlKind::Label, "Schoon:", ""},
        {"Form2", "lblvrolijk", ControlKind::Label, "100", ""},
        {"Form2", "lblhonger", ControlKind::Label, "100", ""},
        {"Form2", "lblschoon", ControlKind::Label, "100", ""},
        {"Form2", "Label7", ControlKind::Label, "Hoe hoger het getal, hoe vrolijker.", ""},
        {"Form2", "Label8", ControlKind::Label, "Hoe lager het getal, hoe meer honger.", ""},
        {"Form2", "Label9", ControlKind::Label, "Hoe hoger het getal, hoe schoner.", ""},
        {"Form2", "Command1", ControlKind::PictureButton, "&OK", "ok"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::string(c.control));
        const model::Control *control = window(c.window).find(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, c.kind);
        EXPECT_EQ(control->text, c.text);
        EXPECT_EQ(control->picture, c.picture);
    }
    // The greeting label's text must equal the greeting line in lines, tying the layout to the
    // spoken texts.
    EXPECT_EQ(model::form1().find("tekst")->text, lines::begroeting);
    // The credit lines are the program's own choice; they are there.
    EXPECT_TRUE(model::form1().title.starts_with("Knuffeloor - "));
    // Requires something after the prefix without fixing what it is.
    EXPECT_GT(model::form1().title.size(), std::string_view("Knuffeloor - ").size());
    EXPECT_FALSE(model::form2().find("Label4")->text.empty());
    EXPECT_EQ(model::form2().title, "Status...");
    // Both windows share the same background colour.
    for (const model::WindowDescription *w : windows)
        EXPECT_EQ(w->background, (model::Rgb{255, 255, 192}));
}

TEST(Layout, SettingsOfSomeControlsOnly)
{
    // Each setting, and the controls that have it; every other control has not.
    const struct {
        const char *setting;
        bool (*has)(const model::Control &);
        std::vector<std::string> form1;
        std::vector<std::string> form2;
    } cases[] = {
        {"disabled at start", [](const model::Control &c) { return !c.enabledAtStart; }, {"Command1"}, {}},
        {"default button", [](const model::Control &c) { return c.defaultButton; }, {}, {"Command1"}},
        {"bordered", [](const model::Control &c) { return c.bordered; }, {},
         {"lblvrolijk", "lblhonger", "lblschoon"}},
        {"decoration", [](const model::Control &c) { return c.decoration; },
         {"Image2"}, {}},
        {"own size", [](const model::Control &c) { return c.fit == Fit::OwnSize; }, {"Image1"}, {}},
        {"stretched", [](const model::Control &c) { return c.fit == Fit::Stretch; }, {"Image2"}, {}},
    };
    // For each setting, collects the names of the controls in each window that have it and
    // compares sorted lists. Order in controls does not matter, and an extra or missing control
    // fails.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        for (const model::WindowDescription *w : windows) {
            std::vector<std::string> having;
            for (const model::Control &control : w->controls)
                if (c.has(control))
                    having.emplace_back(control.name);
            std::sort(having.begin(), having.end());
            // The expected list is chosen by address, which relies on form1() returning the same
            // object on each call.
            std::vector<std::string> expected = w == &model::form1() ? c.form1 : c.form2;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(having, expected) << w->name;
        }
    }
    // Image1 is not decoration and carries a name of its own.
    EXPECT_EQ(model::form1().find("Image1")->accessibleName, "Knuffeloor");
}

TEST(Layout, TabOrder)
{
    const auto order = [](const model::WindowDescription &w) {
        std::vector<std::string> names;
        // The expected lists hold no labels or pictures, so forEachInTabOrder must skip them.
        // Form1 starts at the text box.
        w.forEachInTabOrder([&](const model::Control &c) { names.emplace_back(c.name); });
        return names;
    };
    EXPECT_EQ(order(model::form1()),
              (std::vector<std::string>{"Text1", "Command1", "Command2", "Command3", "Command4",
                                        "Command5", "Command6", "Command7"}));
    // In the status window only "&OK" takes the focus.
    EXPECT_EQ(order(model::form2()), (std::vector<std::string>{"Command1"}));
}

TEST(Layout, FrontToBack)
{
    const auto place = [](const model::WindowDescription &w, std::string_view name) {
        // An id rises with the control's place in controls (see ControlIds), so a lower id here
        // means nearer the front.
        return w.idOf(name);
    };
    for (const model::WindowDescription *w : windows) {
        SCOPED_TRACE(w->name);
        // Buttons and the text box lie over every label and picture.
        bool behind = false;
        for (const model::Control &c : w->controls) {
            // Once a label or picture has been seen, behind stays true. Any button or text box
            // after that point fails, so all front kinds must come first in controls.
            behind = behind || !inFront(c.kind);
            EXPECT_FALSE(behind && inFront(c.kind)) << c.name << " lies behind a label or picture";
        }
    }
    // The speech over the prompt, the pet and the balloon; the pet over the balloon.
    const model::WindowDescription &f = model::form1();
    EXPECT_LT(place(f, "tekst"), place(f, "Label1"));
    EXPECT_LT(place(f, "Label1"), place(f, "Image1"));
    EXPECT_LT(place(f, "Image1"), place(f, "Image2"));
}

TEST(Layout, ControlIds)
{
    for (const model::WindowDescription *w : windows) {
        SCOPED_TRACE(w->name);
        for (std::size_t i = 0; i < w->controls.size(); ++i) {
            const model::Control &c = w->controls[i];
            // Ids are firstControlId plus the control's index, and byId returns the address of
            // that same element.
            EXPECT_EQ(w->idOf(c.name), model::WindowDescription::firstControlId + int(i));
            EXPECT_EQ(w->byId(w->idOf(c.name)), &c);
        }
        // An unknown name gives 0, and the ids just below and just above the range give nullptr.
        EXPECT_EQ(w->idOf("Command9"), 0);
        EXPECT_EQ(w->byId(model::WindowDescription::firstControlId - 1), nullptr);
        EXPECT_EQ(w->byId(model::WindowDescription::firstControlId + int(w->controls.size())), nullptr);
    }
}

TEST(Geometry, PixelsAtEachDensity)
{
    // A twip is 1/1440 inch. At 144 dpi the left edge 1920 gives 192 pixels, and the right edge
    // 1920 + 2655 = 4575 gives 457.5, rounded up to 458. The width is therefore 266, where
    // rounding 265.5 on its own would not tie it to the edges.
    const struct {
        TwipsRect twips;
        int dpi;
        PixelRect pixels;
    } cases[] = {
        {{1920, 3000, 2655, 375}, 96, {128, 200, 177, 25}},
        {{1920, 3000, 2655, 375}, 144, {192, 300, 266, 38}},
        {{1920, 3000, 2655, 375}, 192, {256, 400, 354, 50}},
        {{120, 2640, 1620, 1755}, 144, {12, 264, 162, 176}},
        {{120, 2640, 1620, 1755}, 192, {16, 352, 216, 234}},
        // Edges rounded, halves up: two boxes of 15 twips side by side at
        // 1.5 x take 2 and 1 pixels, not 2 and 2 that would overlap.
        {{0, 0, 15, 15}, 144, {0, 0, 2, 2}},
        {{15, 15, 15, 15}, 144, {2, 2, 1, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::pixels(c.twips, c.dpi), c.pixels)
            << c.twips.left << " " << c.twips.top << " at " << c.dpi;

    // Client sizes convert the same way. 312 × 297 pixels at 96 dpi are 4680 × 4455 twips, and at
    // 144 dpi the 4455 becomes 445.5, rounded up to 446.
    EXPECT_EQ(model::pixels(model::form1().client, 96), (model::PixelSize{312, 297}));
    EXPECT_EQ(model::pixels(model::form1().client, 144), (model::PixelSize{468, 446}));
    EXPECT_EQ(model::pixels(model::form1().client, 192), (model::PixelSize{624, 594}));
    EXPECT_EQ(model::pixels(model::form2().client, 96), (model::PixelSize{280, 201}));
    EXPECT_EQ(model::pixels(model::form2().client, 144), (model::PixelSize{420, 302}));
}

TEST(Geometry, ControlsThatTouchStillTouch)
{
    // Every edge of every control against every other edge along the same
    // axis: the order in twips holds in pixels, and edges that meet still meet.
    for (const model::WindowDescription *w : windows) {
        // At 168 dpi a pixel is not a whole number of twips, so rounding affects most edges there.
        for (int dpi : {96, 120, 144, 168, 192, 288}) {
            std::vector<std::pair<int, int>> xs; // twips, pixels
            std::vector<std::pair<int, int>> ys;
            for (const model::Control &c : w->controls) {
                const PixelRect p = model::pixels(c.rect, dpi);
                // Right and bottom edges are taken as left or top plus the pixel size, so the
                // check covers rounded widths and heights as well as positions.
                xs.insert(xs.end(), {{c.rect.left, p.left}, {c.rect.right(), p.left + p.width}});
                ys.insert(ys.end(), {{c.rect.top, p.top}, {c.rect.bottom(), p.top + p.height}});
            }
            for (const auto *edges : {&xs, &ys}) {
                for (const auto &[twipsA, pixelsA] : *edges) {
                    for (const auto &[twipsB, pixelsB] : *edges) {
                        // Equal twips must give equal pixels, and an order in twips may not
                        // reverse in pixels. The pair with twipsA greater is checked when the loop
                        // reaches it the other way round.
                        if (twipsA == twipsB) {
                            EXPECT_EQ(pixelsA, pixelsB) << w->name << " at " << dpi;
                        } else if (twipsA < twipsB) {
                            EXPECT_LE(pixelsA, pixelsB) << w->name << " at " << dpi;
                        }
                    }
                }
            }
        }
    }
}
