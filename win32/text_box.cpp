#include "text_box.h"

#include "subclass.h"

#include <utility>

namespace knuffeloor::win32 {

namespace {

class TextBoxHandling final : public Subclass {
  public:
    explicit TextBoxHandling(std::function<void()> clicked)
        : m_clicked(std::move(clicked))
    {
    }

  private:
    LRESULT handle(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_CHAR:
            // Enter asks the question (the window sees the key first); a single
            // line box would otherwise beep at it.
            if (wParam == L'\r' || wParam == L'\n')
                return 0;
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            m_pressed = true;
            break;
        case WM_LBUTTONUP: {
            // The edit places its caret and lets the mouse go first; then the
            // click, whose handler may select the whole text.
            const LRESULT result = original(edit, message, wParam, lParam);
            if (std::exchange(m_pressed, false) && m_clicked)
                m_clicked();
            return result;
        }
        default:
            break;
        }
        return original(edit, message, wParam, lParam);
    }

    std::function<void()> m_clicked;
    bool m_pressed = false;
};

} // namespace

void TextBox::prepare(HWND edit, std::function<void()> clicked)
{
    // The most an EDIT control holds; the question box has no limit of its own.
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    Subclass::attach(edit, std::make_unique<TextBoxHandling>(std::move(clicked)));
}

} // namespace knuffeloor::win32
