#pragma once

#include "model/form1_model.h"
#include "tests/support/scripted_draws.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace knuffeloor::test {

// The main window as a front end shows it, without a toolkit: the question
// box holds UTF-16 as both toolkits do, and every call the model makes is
// written to a log, so a test sees what reached the window and in which order.
class FakeView : public model::Form1View {
  public:
    // Like a toolkit, setting the box's text raises its Change event.
    void connect(model::Form1Model &model) { m_model = &model; }

    // The player types: the box's whole text becomes `text`.
    void type(std::u16string text);

    std::string question() const override;
    void setQuestion(std::string_view text) override;
    void selectQuestion(int start, int length) override;
    void setSpeech(std::string_view text) override;
    void setControlEnabled(std::string_view control, bool enabled) override;
    void focusControl(std::string_view control) override;
    std::string focusedControl() const override { return focus; }
    void showStatus(const Pet &pet) override;
    void openHomePage() override;

    std::u16string box;
    std::string speech;
    std::string focus = "Text1"; // the control that has the keyboard focus
    std::vector<std::string> log; // "speech: ...", "question: ...", "enabled: Command1 0" ...

  private:
    model::Form1Model *m_model = nullptr;
};

// A fresh main window model over a fake view, whose pet draws from a script.
struct Form1Harness {
    Form1Harness() { view.connect(model); }
    Form1Harness(const Form1Harness &) = delete;
    Form1Harness &operator=(const Form1Harness &) = delete;

    // Types `text` and forgets what typing it logged.
    void typed(std::u16string text);

    ScriptedDraws draws;
    FakeView view;
    model::Form1Model model{view, draws.picker()};
};

class Form1ModelTest : public ::testing::Test, protected Form1Harness {};

} // namespace knuffeloor::test
