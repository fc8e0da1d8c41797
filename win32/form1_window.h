#pragma once

#include "window/described_window.h"
#include "model/form1_model.h"
#include "model/form1_view.h"
#include "shell/shell_opener.h"

namespace knuffeloor::win32 {

// The main window: it owns the window's model (and with it the pet), passes
// it every event of the controls and of Timer1, and shows what the model
// tells it. Closing it ends the program.
class Form1Window final : public DescribedWindow, private model::Form1View {
  public:
    explicit Form1Window(Resources &resources);
    ~Form1Window() override;

  private:
    // DescribedWindow
    void onClick(std::string_view control) override;
    void onChange(std::string_view control) override;
    void onAccessKey(char32_t letter) override;
    bool onEnter() override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // model::Form1View
    std::string question() const override;
    void setQuestion(std::string_view text) override;
    void selectQuestion(int start, int length) override;
    void setSpeech(std::string_view text) override;
    void setControlEnabled(std::string_view control, bool enabled) override;
    void focusControl(std::string_view control) override;
    std::string focusedControl() const override;
    void showStatus(const Pet &pet) override;
    void openHomePage() override;

    model::Form1Model m_model;
    HWND m_questionBox = nullptr;
    HWND m_speech = nullptr;
    ShellOpener m_shell;
};

} // namespace knuffeloor::win32
