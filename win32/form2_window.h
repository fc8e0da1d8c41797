#pragma once

#include "form_window.h"
#include "model/status_texts.h"

namespace knuffeloor::win32 {

// The status window: the pet's three numbers as the main window read them,
// "&OK" (the default button: Enter, Alt+O) and the close box closing it.
// Built afresh for each opening and shown modally over its owner, which is
// disabled meanwhile; the owner's timer keeps running.
class Form2Window final : public FormWindow {
  public:
    Form2Window(Resources &resources, HWND owner, const model::StatusTexts &numbers);

    // Shows the window and returns when it has closed. Returns the exit code
    // instead when the program is asked to quit meanwhile.
    std::optional<int> runModal();

  private:
    void onClick(std::string_view control) override;
    void onAccessKey(char32_t letter) override;
    bool onEnter() override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_owner;
    bool m_closed = false;
};

} // namespace knuffeloor::win32
