#include "form2_window.h"

#include "message_loop.h"
#include "model/layout.h"
#include "window_text.h"

namespace knuffeloor::win32 {

Form2Window::Form2Window(Resources &resources, HWND owner, const Pet &pet)
    : DescribedWindow(model::form2(), resources)
    , m_model(*this, pet)
    , m_owner(owner)
{
    create(owner);
    if (handle())
        m_model.load(); // before the window shows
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
    m_model.click(control);
}

void Form2Window::onAccessKey(char32_t letter)
{
    m_model.accessKey(letter);
}

bool Form2Window::onEnter()
{
    m_model.enter();
    return true;
}

void Form2Window::onEscape()
{
    m_model.escape();
}

LRESULT Form2Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // The close box, Close on the system menu and Alt+F4.
        m_model.closeBox();
        return 0;
    }
    return DescribedWindow::handleMessage(message, wParam, lParam);
}

void Form2Window::setControlText(std::string_view control, std::string_view text)
{
    setText(control, text);
}

void Form2Window::describeWindow(std::string_view text)
{
    resources().accessibility().setDescription(handle(), wide(text));
}

void Form2Window::closeWindow()
{
    m_closed = true;
}

} // namespace knuffeloor::win32
