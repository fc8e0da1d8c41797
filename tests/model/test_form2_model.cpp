// The status window's own rules, through a fake view: the vitals read once as
// it loads, each row described, "&OK" and the close box closing it, Esc and
// the labels doing nothing.
#include "model/control_names.h"
#include "model/form2_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace knuffeloor;
using Log = std::vector<std::string>;
namespace n = model::names::form2;

namespace {

// The status window as a front end shows it: every call the model makes,
// in order.
class FakeStatusView : public model::Form2View {
  public:
    void setControlText(std::string_view control, std::string_view text) override
    {
        log.push_back(std::string(control) + ": " + std::string(text));
    }
    void describeWindow(std::string_view text) override { log.push_back("described: " + std::string(text)); }
    void closeWindow() override { log.push_back("closed"); }

    Log log;
};

struct Status {
    explicit Status(Vitals vitals)
        : pet(vitals)
    {
    }
    Pet pet;
    FakeStatusView view;
    model::Form2Model model{view, pet};
};

} // namespace

TEST(Form2Model, LoadShowsEachVitalInItsRow)
{
    const struct {
        Vitals vitals;
        Log log;
    } cases[] = {
        {{50, 50, 100},
         {"lblvrolijk: 50", "lblhonger: 50", "lblschoon: 100",
          "described: Vrolijkheid: 50. Hoe hoger het getal, hoe vrolijker. "
          "Honger: 50. Hoe lager het getal, hoe meer honger. "
          "Schoon: 100. Hoe hoger het getal, hoe schoner."}},
        // Distinct values, so that a number in the wrong row shows.
        {{-50, 7, 0},
         {"lblvrolijk: -50", "lblhonger: 7", "lblschoon: 0",
          "described: Vrolijkheid: -50. Hoe hoger het getal, hoe vrolijker. "
          "Honger: 7. Hoe lager het getal, hoe meer honger. "
          "Schoon: 0. Hoe hoger het getal, hoe schoner."}},
    };
    for (const auto &c : cases) {
        Status status(c.vitals);
        status.model.load();
        EXPECT_EQ(status.view.log, c.log) << c.vitals.vrolijk;
    }
}

TEST(Form2Model, TheVitalsAreReadOnceAsItLoads)
{
    Status status(Pet::start);
    status.model.load();
    status.view.log.clear();

    // Time passes behind the open window; nothing it does shows it.
    for (int i = 0; i < 3; ++i)
        status.pet.tik();
    status.model.click(n::lblvrolijk);
    status.model.escape();
    EXPECT_TRUE(status.view.log.empty());

    // The next opening reads the pet of now.
    FakeStatusView again;
    model::Form2Model reopened(again, status.pet);
    reopened.load();
    EXPECT_EQ(Log(again.log.begin(), again.log.begin() + 3),
              (Log{"lblvrolijk: 35", "lblhonger: 35", "lblschoon: 85"}));
}

TEST(Form2Model, WhatClosesIt)
{
    using Event = std::function<void(model::Form2Model &)>;
    const struct {
        const char *name;
        Event event;
        bool closes;
    } cases[] = {
        {"OK clicked", [](auto &m) { m.click(n::Command1); }, true},
        {"Enter", [](auto &m) { m.enter(); }, true},
        {"Alt+O", [](auto &m) { EXPECT_TRUE(m.accessKey(U'O')); }, true},
        {"Alt+o", [](auto &m) { EXPECT_TRUE(m.accessKey(U'o')); }, true},
        {"close box", [](auto &m) { m.closeBox(); }, true},
        {"Esc", [](auto &m) { m.escape(); }, false},
        {"Alt+V", [](auto &m) { EXPECT_FALSE(m.accessKey(U'V')); }, false},
        {"a row's name clicked", [](auto &m) { m.click(n::Label1); }, false},
        {"a number clicked", [](auto &m) { m.click(n::lblschoon); }, false},
        {"no such control", [](auto &m) { m.click("Command2"); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Status status(Pet::start);
        status.model.load();
        status.view.log.clear();
        c.event(status.model);
        EXPECT_EQ(status.view.log, c.closes ? Log{"closed"} : Log{});
        EXPECT_EQ(status.pet.vitals(), Pet::start);
    }
}

TEST(Form2Model, ClosedOnceWhenTwoClosingsCome)
{
    // A click queued behind Enter finds the window already going.
    Status status(Pet::start);
    status.model.enter();
    status.model.click(n::Command1);
    status.model.closeBox();
    EXPECT_EQ(status.view.log, (Log{"closed"}));
}
