#include "form2_window.h"

#include "message_loop.h"
#include "model/access_keys.h"
#include "model/layout.h"
#include "window_text.h"

namespace knuffeloor::win32 {

Form2Window::Form2Window(Resources &resources, HWND owner, const model::StatusTexts &numbers)
    : DescribedWindow(model::form2(), resources)
    , m_owner(owner)
{
    create(owner);
    if (!handle())
        return;
    // The load step: the numbers into their labels before the window shows.
    // Each is named with its row's name for assistive technology
    // ("Vrolijkheid: 50"): the label left of it on the same row.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view value = model::valueLabels[i];
        setText(value, numbers[i]);
        const model::Control *box = description().find(value);
        for (const model::Control &c : description().controls)
            if (c.kind == model::ControlKind::Label && !c.bordered && c.rect.top == box->rect.top &&
                c.rect.right() <= box->rect.left) {
                resources.accessibility().setName(control(value), wide(std::string(c.text) + " " + numbers[i]));
            }
    }
}

void Form2Window::runModal()
{
    if (!handle()) {
        reportCreationFailure(m_owner);
        return;
    }
    EnableWindow(m_owner, FALSE);
    show();
    SetForegroundWindow(handle());
    MessageLoop::run(*this, [this] { return m_closed; });
    // The owner takes input again before this window goes, so that Windows
    // gives it the activation back.
    EnableWindow(m_owner, TRUE);
    if (HWND window = handle())
        DestroyWindow(window);
}

void Form2Window::onClick(std::string_view control)
{
    if (const model::Control *c = description().find(control); c && c->kind == model::ControlKind::PictureButton)
        m_closed = true;
}

void Form2Window::onAccessKey(char32_t letter)
{
    const std::optional<model::AccessKeyAction> action = model::resolveAccessKey(
        description(), letter, focusedName(), [this](std::string_view name) { return IsWindowEnabled(control(name)); });
    if (!action)
        return;
    if (action->kind == model::AccessKeyAction::Kind::Click)
        onClick(action->control);
    else
        SetFocus(control(action->control));
}

bool Form2Window::onEnter()
{
    for (const model::Control &c : description().controls)
        if (c.defaultButton)
            onClick(c.name);
    return true;
}

LRESULT Form2Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // The close box, Close on the system menu and Alt+F4 close it as "&OK" does.
        m_closed = true;
        return 0;
    }
    return DescribedWindow::handleMessage(message, wParam, lParam);
}

} // namespace knuffeloor::win32
