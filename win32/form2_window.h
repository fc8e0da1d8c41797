#pragma once

#include "model/form2_model.h"
#include "model/form2_view.h"
#include "window/described_window.h"

namespace knuffeloor::win32 {

// The status window: it passes every event to its model, which reads the
// pet's numbers as the window loads and says when it closes, and shows what
// the model tells it. Built afresh for each opening and shown modally over
// its owner, which is disabled meanwhile; the owner's timer keeps running.
class Form2Window final : public DescribedWindow, private model::Form2View {
  public:
    Form2Window(Resources &resources, HWND owner, const Pet &pet);

    // Shows the window and returns when it has closed, or when the program is
    // asked to quit meanwhile (the request goes on to the main loop). A window
    // that cannot be made is reported, and the call returns at once.
    void runModal();

  private:
    // DescribedWindow
    void onClick(std::string_view control) override;
    void onAccessKey(char32_t letter) override;
    bool onEnter() override;
    void onEscape() override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // model::Form2View
    void setControlText(std::string_view control, std::string_view text) override;
    void describeWindow(std::string_view text) override;
    void closeWindow() override;

    model::Form2Model m_model;
    HWND m_owner;
    bool m_closed = false;
};

} // namespace knuffeloor::win32
