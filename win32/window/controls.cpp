// The controls: one child window for each control of the description, made
// front to back, found by name, and what they report.
#include "described_window.h"

#include "win32/clickable_picture.h"
#include "win32/label.h"
#include "win32/picture_button.h"
#include "win32/text_box.h"
#include "win32/window_text.h"

namespace knuffeloor::win32 {

using model::ControlKind;

// Creates one zero-sized child for each control of the description, keeping each handle at the
// control's index in m_controls; returns false at the first child that cannot be made, leaving the
// later slots null.
bool DescribedWindow::createControls()
{
    const auto controls = m_description.controls;
    m_controls.assign(controls.size(), nullptr);
    // Starting at HWND_TOP makes the first control the frontmost: for controls A, B and C the
    // order ends with A over B over C.
    HWND above = HWND_TOP;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const model::Control &c = controls[i];
        // The control's numeric id becomes the child's menu handle, which WM_COMMAND reports back
        // in LOWORD(wParam).
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_description.idOf(c.name)));
        const DWORD disabled = c.enabledAtStart ? 0 : WS_DISABLED;
        const auto make = [&](DWORD exStyle, const wchar_t *windowClass, std::string_view text, DWORD style) {
            return CreateWindowExW(exStyle, windowClass, wide(text).c_str(), style | disabled, 0, 0, 0, 0, m_window,
                                   id, m_resources.instance(), nullptr);
        };
        HWND child = nullptr;
        switch (c.kind) {
        case ControlKind::PictureButton:
            child = make(0, L"Button", c.text, PictureButton::style);
            // This runs before the null check below; Subclass::attach ignores a null handle.
            PictureButton::prepare(child);
            break;
        case ControlKind::TextBox:
            child = make(TextBox::exStyle, L"Edit", c.text, TextBox::style);
            TextBox::prepare(child, [this, name = c.name] { onClick(name); });
            break;
        case ControlKind::Label:
            child = make(0, L"Static", c.text, Label::style);
            break;
        case ControlKind::Picture:
            // A picture's window text is its accessible name. Decoration lets
            // the mouse through; the others take clicks.
            child = make(0, L"Static", c.accessibleName, Label::style);
            if (!c.decoration)
                ClickablePicture::prepare(child, [this, name = c.name] { onClick(name); });
            break;
        }
        if (!child)
            return false;
        m_controls[i] = child;
        // Front to back: each control goes just behind the one before it.
        SetWindowPos(child, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        above = child;
    }
    return true;
}

// Maps the entry found by name to the child at the same index; null for an unknown name or before
// createControls has run.
HWND DescribedWindow::control(std::string_view name) const
{
    const model::Control *c = m_description.find(name);
    if (!c || m_controls.empty())
        return nullptr;
    return m_controls[static_cast<std::size_t>(c - m_description.controls.data())];
}

// A linear search by handle; the matching slot's index picks the description entry.
const model::Control *DescribedWindow::controlOf(HWND window) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] == window)
            return &m_description.controls[i];
    return nullptr;
}

std::string_view DescribedWindow::nameOf(HWND window) const
{
    // A null window, as GetFocus gives when no window of the thread has the focus, yields an empty
    // name without a search.
    const model::Control *c = window ? controlOf(window) : nullptr;
    return c ? c->name : std::string_view();
}

std::string DescribedWindow::focusedName() const
{
    return std::string(nameOf(GetFocus()));
}

void DescribedWindow::setText(std::string_view name, std::string_view utf8)
{
    const model::Control *c = m_description.find(name);
    HWND child = control(name);
    if (!child)
        return;
    // A non-null child means the name was found, so c is valid for the index below; unknown names
    // are ignored.
    SetWindowTextW(child, wide(utf8).c_str());
    InvalidateRect(child, nullptr, FALSE);
    nameControl(static_cast<std::size_t>(c - m_description.controls.data()));
}

void DescribedWindow::command(WPARAM wParam, LPARAM lParam)
{
    // Only notifications from a described child are handled: lParam, the sender's handle, is null
    // for menu and accelerator commands.
    const model::Control *c = m_description.byId(LOWORD(wParam));
    if (!c || reinterpret_cast<HWND>(lParam) == nullptr)
        return;
    const WORD code = HIWORD(wParam);
    // Button clicks and edit changes go on by name; every other notification is dropped.
    if (c->kind == ControlKind::PictureButton && code == BN_CLICKED)
        onClick(c->name);
    else if (c->kind == ControlKind::TextBox && code == EN_CHANGE)
        onChange(c->name);
}

} // namespace knuffeloor::win32
