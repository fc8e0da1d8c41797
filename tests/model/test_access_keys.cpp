// Alt with a letter: one button's key clicks it, unless it is disabled; the
// key that "&Straf" and "&Status" share moves the focus between them and
// never clicks either.
#include "fake_view.h"

#include "core/lines.h"
#include "model/access_keys.h"
#include "model/accessible_name.h"
#include "model/layout.h"

#include <gtest/gtest.h>

#include <array>

using namespace knuffeloor;
using namespace knuffeloor::test;
using Log = std::vector<std::string>;
using model::AccessKeyAction;

namespace {

// Builds the line FakeView::setSpeech logs for a spoken line, so expected logs name the line's
// source in lines rather than its text.
std::string said(std::string_view line)
{
    return "speech: " + std::string(line);
}

// Stands in as the enabled check for resolveAccessKey and reports every control enabled, so only
// captions and the focus decide the result.
bool allEnabled(std::string_view)
{
    return true;
}

} // namespace

TEST(AccessKeys, TheLetterAfterTheMark)
{
    // A doubled "&" is a literal ampersand and gives no key, and a trailing "&" marks nothing.
    // Letters come back upper case: "Sch&oon" gives U'O', and "&&&x" gives U'X'.
    const struct {
        std::string_view caption;
        std::optional<char32_t> key;
    } cases[] = {
        {"&Vraag", U'V'}, {"&homepage", U'H'}, {"&7", U'7'},      {"Sch&oon", U'O'},
        {"a&&b", {}},     {"&&&x", U'X'},      {"x&", {}},         {"", {}},
        {"Type een vraag:", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::accessKey(c.caption), c.key) << c.caption;
}

TEST(AccessKeys, ACaptionAsDrawn)
{
    const struct {
        std::string_view caption;
        model::ShownCaption shown;
    } cases[] = {
        {"&Vraag", {"Vraag", 0}},
        {"Sch&oon", {"Schoon", 3}},
        {"a&&b", {"a&b", {}}},
        {"&&&x", {"&x", 1}},
        {"&a&b", {"ab", 0}}, // the first mark gives the key, as accessKey reads it
        {"x&", {"x&", {}}},
        {"\xc3\xa9&t", {"\xc3\xa9t", 2}}, // in bytes: "é" takes two
        {"Type een vraag:", {"Type een vraag:", {}}},
        {"", {"", {}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(model::shownCaption(c.caption), c.shown) << c.caption;
        // Ties the two readers together: a caption drawn with an underlined position has an access
        // key, and one drawn without has none.
        EXPECT_EQ(model::shownCaption(c.caption).keyAt.has_value(),
                  model::accessKey(c.caption).has_value())
            << c.caption;
    }
}

TEST(AccessKeys, WhatAControlIsCalled)
{
    // The control's own name before its label's, the label's before its text,
    // the marks left out; decoration is called nothing.
    const auto control = [](std::string_view name, model::ControlKind kind, std::string_view text) {
        model::Control c;
        c.name = name;
        c.kind = kind;
        c.text = text;
        return c;
    };
    model::Control named = control("Text1", model::ControlKind::TextBox, "typed");
    // Text1 has no name of its own, so it takes Label1's caption with the mark dropped and "&&"
    // read as "&".
    named.labelledBy = "Label1";
    // A copy of Text1 under another name keeps labelledBy but adds an accessibleName, showing that
    // its own name wins over the label's.
    model::Control both = named;
    both.name = "Text2";
    both.accessibleName = "Eigen naam";
    model::Control balloon = control("Image2", model::ControlKind::Picture, "");
    // The balloon has an accessibleName yet is marked decoration, and the expected name is empty,
    // so decoration overrides the name.
    balloon.decoration = true;
    balloon.accessibleName = "Ballon";
    const model::Control controls[]{
        control("Label1", model::ControlKind::Label, "&Naam && adres:"),
        named,
        both,
        control("Command1", model::ControlKind::PictureButton, "&OK"),
        balloon,
    };
    // A window holding only these five controls, so find resolves every name in cases.
    const model::WindowDescription window{"Form", "", {}, {}, controls};
    const struct {
        std::string_view control;
        std::string name;
    } cases[] = {
        {"Label1", "Naam & adres:"}, {"Text1", "Naam & adres:"}, {"Text2", "Eigen naam"},
        {"Command1", "OK"},          {"Image2", ""},
    };
    // The result of find is dereferenced without a check, which holds because each case names one
    // of the controls above.
    for (const auto &c : cases)
        EXPECT_EQ(model::accessibleName(window, *window.find(c.control)), c.name) << c.control;
}

TEST(Form1Model, AltWithALetter)
{
    const struct {
        const char *name;
        std::u16string box;
        std::string focus;
        char32_t letter;
        std::vector<std::int16_t> draws;
        bool handled;
        Log log;
    } cases[] = {
        {"Alt+E clicks Eten", u"", "Text1", U'E', {1}, true, {said(lines::eten[1])}},
        {"lower case", u"", "Text1", U'e', {2}, true, {said(lines::eten[2])}},
        {"Alt+A", u"", "Command7", U'A', {0}, true, {said(lines::aaien[0])}},
        {"Alt+W", u"", "Text1", U'W', {}, true, {said(lines::wassenGuard)}},
        {"Alt+H", u"x", "Text1", U'H', {}, true, {"home page"}},
        {"Alt+V asks", u"Wat?", "Text1", U'V', {7}, true,
         {said(lines::vraag[7]), "question: ", "enabled: Command1 0"}},
        {"Alt+V while disabled", u"", "Text1", U'V', {}, false, {}},
        {"no such key", u"Wat?", "Text1", U'Q', {}, false, {}},
        {"the prompt has no key", u"", "Text1", U'T', {}, false, {}},
        // The shared key: to Straf first, then between the two, from anywhere.
        {"Alt+S from the box", u"", "Text1", U'S', {}, true, {"focus: Command3"}},
        {"Alt+S on Straf", u"", "Command3", U'S', {}, true, {"focus: Command6"}},
        {"Alt+S on Status", u"", "Command6", U'S', {}, true, {"focus: Command3"}},
        {"Alt+S from Eten", u"", "Command2", U'S', {}, true, {"focus: Command3"}},
        {"Alt+s on Straf", u"", "Command3", U's', {}, true, {"focus: Command6"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case, so neither vitals nor draw scripts carry over from one
        // case to the next.
        Form1Harness window;
        // typed clears the log, so filling the box leaves nothing in the expected log. An empty
        // box keeps Command1 disabled, which is why "Alt+V while disabled" goes unhandled.
        window.typed(c.box);
        window.view.focus = c.focus;
        // The script holds the draws the pet will make. scriptUsedUp and drawn().size() then check
        // that the key caused exactly that many, none for Wassen's guard or the home page.
        window.draws.script(c.draws);
        EXPECT_EQ(window.model.accessKey(c.letter), c.handled);
        EXPECT_EQ(window.view.log, c.log);
        EXPECT_TRUE(window.draws.scriptUsedUp());
        EXPECT_EQ(window.draws.drawn().size(), c.draws.size());
    }
}

TEST_F(Form1ModelTest, AltSNeverClicksStrafOrStatus)
{
    // Starting from the box, five presses move the focus Straf, Status, Straf, Status, Straf. The
    // unchanged vitals and the absence of draws show that neither button was clicked.
    for (int i = 0; i < 5; ++i)
        model.accessKey(U'S');
    EXPECT_EQ(view.log, (Log{"focus: Command3", "focus: Command6", "focus: Command3",
                             "focus: Command6", "focus: Command3"}));
    EXPECT_EQ(model.pet().vitals(), Pet::start);
    EXPECT_TRUE(draws.drawn().empty());
}

TEST(AccessKeys, StatusWindowOk)
{
    // The status window's Command1 answers O in either case with a click, even while it already
    // has the focus. V belongs to no caption there, so nothing results.
    for (char32_t letter : {U'O', U'o'})
        EXPECT_EQ(model::resolveAccessKey(model::form2(), letter, "Command1", allEnabled),
                  (AccessKeyAction{AccessKeyAction::Kind::Click, "Command1"}));
    EXPECT_EQ(model::resolveAccessKey(model::form2(), U'V', "Command1", allEnabled), std::nullopt);
}

TEST(AccessKeys, ALabelsKeyFocusesTheControlAfterIt)
{
    const auto control = [](std::string_view name, model::ControlKind kind,
                            std::string_view text, int tabIndex) {
        model::Control c;
        c.name = name;
        c.kind = kind;
        c.text = text;
        c.tabIndex = tabIndex;
        return c;
    };
    // Label1 cannot take the focus, so its key N moves the focus to Text1, the control with the
    // next tab index, instead of clicking anything.
    const model::Control controls[]{
        control("Label1", model::ControlKind::Label, "&Naam:", 0),
        control("Text1", model::ControlKind::TextBox, "", 1),
        control("Command1", model::ControlKind::PictureButton, "&OK", 2),
    };
    const model::WindowDescription window{"Form", "", {}, {}, controls};
    EXPECT_EQ(model::resolveAccessKey(window, U'N', "Command1", allEnabled),
              (AccessKeyAction{AccessKeyAction::Kind::Focus, "Text1"}));
}
