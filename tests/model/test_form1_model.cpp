// The main window's own rules, through a fake view: "&Vraag" enabled exactly
// while the box holds text, a Reaction applied speech first, Enter, the
// focus going back to the box, a click in the box selecting all of it, and
// each control's Click reaching its one operation.
#include "fake_view.h"

#include "core/lines.h"
#include "model/status_texts.h"
#include "tests/support/show_vitals.h"

#include <gtest/gtest.h>

using namespace knuffeloor;
using namespace knuffeloor::test;
using Log = std::vector<std::string>;

namespace {

std::string said(std::string_view line)
{
    return "speech: " + std::string(line);
}

const std::u16string question = u"Hoe gaat het?";

} // namespace

TEST_F(Form1ModelTest, VraagIsEnabledExactlyWhileTheBoxHoldsText)
{
    EXPECT_FALSE(model.isEnabled("Command1"));
    const struct {
        std::u16string box;
        bool enabled;
    } steps[] = {{u"a", true}, {u"", false}, {u" ", true}, {u"\t", true}, {u"", false},
                 {u"?", true}};
    for (const auto &step : steps) {
        view.type(step.box);
        EXPECT_EQ(model.isEnabled("Command1"), step.enabled) << "after typing a box of " << step.box.size();
        EXPECT_EQ(view.log.back(), std::string("enabled: Command1 ") + (step.enabled ? "1" : "0"));
    }
    EXPECT_TRUE(draws.drawn().empty());
    EXPECT_EQ(view.speech, "");
}

TEST_F(Form1ModelTest, AnAnswerIsShownThenTheBoxEmpties)
{
    typed(question);
    draws.push(3);
    model.enter();
    // Emptying the box raises its Change event, which disables "&Vraag".
    EXPECT_EQ(view.log, (Log{said(lines::vraag[3]), "question: ", "enabled: Command1 0"}));
    EXPECT_EQ(view.box, u"");
    EXPECT_FALSE(model.isEnabled("Command1"));
    EXPECT_EQ(model.pet().vrolijk(), 65);
    EXPECT_EQ(draws.asked(), (std::vector<std::int16_t>{11}));
}

TEST_F(Form1ModelTest, ARefusedQuestionStaysInTheBox)
{
    typed(question);
    draws.push(lines::vraagWeigering);
    model.click("Command1");
    EXPECT_EQ(view.log, (Log{said(lines::vraag[lines::vraagWeigering])}));
    EXPECT_EQ(view.box, question);
    EXPECT_TRUE(model.isEnabled("Command1"));

    // Asked again with Enter, as it stands.
    draws.push(lines::vraagWeigering);
    model.enter();
    EXPECT_EQ(draws.asked(), (std::vector<std::int16_t>{11, 11}));
}

TEST_F(Form1ModelTest, EnterAsksEvenWhileVraagIsDisabled)
{
    model.click("Command1"); // disabled: no click reaches it
    EXPECT_TRUE(view.log.empty());

    model.enter();
    // The rebuke empties the box, which was empty already.
    EXPECT_EQ(view.log, (Log{said(lines::vraagGeenVraag), "question: ", "enabled: Command1 0"}));
    EXPECT_FALSE(model.isEnabled("Command1"));
    EXPECT_TRUE(draws.drawn().empty());
}

TEST_F(Form1ModelTest, FocusGoesBackToTheBoxOnlyFromADisabledVraag)
{
    const struct {
        std::string focus; // when the question is asked
        bool withButton;
        Log log;
    } cases[] = {
        {"Command1", true,
         {said(lines::vraag[0]), "question: ", "focus: Text1", "enabled: Command1 0"}},
        {"Text1", false, {said(lines::vraag[0]), "question: ", "enabled: Command1 0"}},
        // Alt+V clicks the button while the focus stays where it was.
        {"Command4", true, {said(lines::vraag[0]), "question: ", "enabled: Command1 0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus);
        typed(question);
        view.focus = c.focus;
        draws.push(0);
        if (c.withButton)
            model.click("Command1");
        else
            model.enter();
        EXPECT_EQ(view.log, c.log);
    }
}

TEST_F(Form1ModelTest, AClickInTheBoxSelectsAllOfIt)
{
    // Lengths in UTF-16 units, as both toolkits count the box's characters.
    const struct {
        std::u16string box;
        int length;
    } cases[] = {
        {u"", 0},
        {u"Hoe oud ben jij?", 16},
        {u"H\u00e9?", 3},
        {u"\U0001F600?", 3},                      // a surrogate pair
        {std::u16string{u'a', char16_t(0xD800)}, 2}, // a lone surrogate
        {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        typed(c.box);
        model.click("Text1");
        EXPECT_EQ(view.log, (Log{"select: 0 " + std::to_string(c.length)}));
        EXPECT_EQ(view.box, c.box);
    }
    EXPECT_TRUE(draws.drawn().empty());
}

TEST(Form1Model, EachClickReachesItsOperation)
{
    const struct {
        const char *control;
        std::vector<std::int16_t> draws;
        std::string_view speech;
        Vitals after;
        std::vector<std::int16_t> asked; // among how many the pet drew
    } cases[] = {
        {"Image1", {4}, lines::aanraken[4], {50, 50, 100}, {5}},
        {"Command2", {0}, lines::eten[0], {50, 75, 95}, {3}},
        {"Command3", {1}, lines::straf[1], {35, 50, 100}, {3}},
        {"Command4", {2}, lines::aaien[2], {50, 50, 100}, {3}},
        {"Command5", {}, lines::wassenGuard, {40, 50, 100}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        Form1Harness window;
        window.draws.script(c.draws);
        window.typed(question);

        window.model.click(c.control);
        // A care action speaks and leaves the question box alone.
        EXPECT_EQ(window.view.log, (Log{said(c.speech)}));
        EXPECT_EQ(window.model.pet().vitals(), c.after);
        EXPECT_EQ(window.draws.asked(), c.asked);
        EXPECT_TRUE(window.draws.scriptUsedUp());
    }
}

TEST_F(Form1ModelTest, ControlsWithoutAClickDoNothing)
{
    typed(question);
    for (const char *control : {"Image2", "tekst", "Label1", "Timer1", "Form1", "", "Command8"}) {
        SCOPED_TRACE(control);
        model.click(control);
        EXPECT_TRUE(view.log.empty());
    }
    EXPECT_EQ(model.pet().vitals(), Pet::start);
    EXPECT_TRUE(draws.drawn().empty());
}

TEST_F(Form1ModelTest, StatusShowsTheVitalsOfThatMoment)
{
    model.click("Command6");
    EXPECT_EQ(view.log, (Log{"status: 50 50 100"}));
    for (int i = 0; i < 20; ++i)
        model.timer();
    view.log.clear();
    model.click("Command6");
    EXPECT_EQ(view.log, (Log{"status: -50 -50 0"}));
    EXPECT_TRUE(draws.drawn().empty());
}

TEST(StatusTexts, DigitsWithAHyphenMinusAndNothingElse)
{
    const struct {
        Vitals vitals;
        model::StatusTexts texts;
    } cases[] = {
        {{50, 50, 100}, {"50", "50", "100"}},
        {{0, -5, -50}, {"0", "-5", "-50"}},
        {{-32768, 32767, -1}, {"-32768", "32767", "-1"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(model::statusTexts(Pet(c.vitals)), c.texts) << c.vitals;
}

TEST_F(Form1ModelTest, HomePageIsOneRequestPerClick)
{
    typed(question);
    model.click("Command7");
    model.click("Command7");
    EXPECT_EQ(view.log, (Log{"home page", "home page"}));
    EXPECT_EQ(model.pet().vitals(), Pet::start);
    EXPECT_EQ(view.box, question);
}

TEST_F(Form1ModelTest, TheTimerTicks)
{
    // Nine ticks with nothing to say, then the first complaint.
    for (int i = 0; i < 9; ++i)
        model.timer();
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(model.pet().vitals(), (Vitals{5, 5, 55}));
    model.timer();
    EXPECT_EQ(view.log, (Log{said(lines::tikHonger)}));
    EXPECT_TRUE(draws.drawn().empty());
}
