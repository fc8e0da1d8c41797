#pragma once

#include "window/described_window.h"
#include "model/status_texts.h"

namespace knuffeloor::win32 {

// The status window: the pet's three numbers as the main window read them,
// "&OK" (the default button: Enter, Alt+O) and the close box closing it.
// Built afresh for each opening and shown modally over its owner, which is
// disabled meanwhile; the owner's timer keeps running.
class Form2Window final : public DescribedWindow {
  public:
    Form2Window(Resources &resources, HWND owner, const model::StatusTexts &numbers);

    // Shows the window and returns when it has closed, or when the program is
    // asked to quit meanwhile (the request goes on to the main loop). A window
    // that cannot be made is reported, and the call returns at once.
    void runModal();

  private:
    void onClick(std::string_view control) override;
    void onAccessKey(char32_t letter) override;
    bool onEnter() override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_owner;
    bool m_closed = false;
};

} // namespace knuffeloor::win32
