// The keyboard, handled by the window itself rather than by the dialog
// manager: Tab and Shift+Tab in the description's tab order, Alt with a
// letter, Enter and Esc; where the focus goes when the window is activated;
// and the keyboard cues (access-key underlines, focus rectangles).
#include "described_window.h"

namespace knuffeloor::win32 {

void DescribedWindow::initializeKeyboardCues()
{
    // As Windows starts a dialog's: shown or hidden by the user's setting and
    // by whether the keyboard or the mouse was used last.
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
}

void DescribedWindow::showKeyboardCues(WORD cues)
{
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
}

void DescribedWindow::moveFocus(bool forward)
{
    std::vector<HWND> order;
    m_description.forEachInTabOrder([&](const model::Control &c) {
        HWND child = control(c.name);
        if (IsWindowEnabled(child) && IsWindowVisible(child))
            order.push_back(child);
    });
    if (order.empty())
        return;
    const HWND focus = GetFocus();
    std::size_t next = forward ? 0 : order.size() - 1;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == focus)
            next = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    SetFocus(order[next]);
    // As in a dialog, a text box reached with Tab has its whole text selected.
    if (controlOf(order[next])->kind == model::ControlKind::TextBox)
        SendMessageW(order[next], EM_SETSEL, 0, -1);
}

bool DescribedWindow::translateKey(const MSG &message)
{
    if (!m_window || (message.hwnd != m_window && !IsChild(m_window, message.hwnd)))
        return false;
    const bool control = GetKeyState(VK_CONTROL) & 0x8000;
    switch (message.message) {
    case WM_SYSKEYDOWN: {
        if (message.wParam == VK_MENU) {
            showKeyboardCues(UISF_HIDEACCEL);
            return false;
        }
        const auto key = static_cast<wchar_t>(message.wParam);
        const bool letterOrDigit = (key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9');
        if (!letterOrDigit || control)
            return false;
        // Windows' own handling sees the key (so that letting Alt go does not
        // open the system menu), but it is never turned into a character,
        // which would beep for want of a menu.
        DispatchMessageW(&message);
        showKeyboardCues(UISF_HIDEACCEL | UISF_HIDEFOCUS);
        onAccessKey(key);
        return true;
    }
    case WM_KEYDOWN:
        if (control || (GetKeyState(VK_MENU) & 0x8000))
            return false;
        switch (message.wParam) {
        case VK_TAB:
            showKeyboardCues(UISF_HIDEFOCUS);
            moveFocus(!(GetKeyState(VK_SHIFT) & 0x8000));
            return true;
        case VK_RETURN:
            return onEnter();
        case VK_ESCAPE:
            onEscape();
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

void DescribedWindow::activated(bool active)
{
    // The focus goes back where it was when the window was left, and at
    // first to the first control in tab order.
    if (!active) {
        if (HWND focus = GetFocus(); focus && IsChild(m_window, focus))
            m_lastFocus = focus;
        return;
    }
    HWND target = m_lastFocus;
    if (!target || !IsWindowEnabled(target)) {
        target = nullptr;
        m_description.forEachInTabOrder([&](const model::Control &c) {
            if (!target && IsWindowEnabled(control(c.name)))
                target = control(c.name);
        });
    }
    if (target)
        SetFocus(target);
}

} // namespace knuffeloor::win32
