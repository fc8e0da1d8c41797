#include "form1_window.h"

#include "form2_window.h"
#include "model/control_names.h"
#include "model/layout.h"
#include "window_text.h"

#include <chrono>

namespace knuffeloor::win32 {

namespace {

constexpr UINT_PTR timer1 = 1;
constexpr std::string_view questionBoxName = model::names::form1::Text1;
constexpr std::string_view speechName = model::names::form1::tekst;

} // namespace

Form1Window::Form1Window(Resources &resources)
    : DescribedWindow(model::form1(), resources)
    , m_model(*this)
{
    create(nullptr);
    if (!handle())
        return;
    m_questionBox = control(questionBoxName);
    m_speech = control(speechName);
    // Each new line of the pet is read out as it comes.
    resources.accessibility().makeLiveRegion(m_speech);
    // Timer1 runs from the moment the window loads until the program ends.
    SetTimer(handle(), timer1, static_cast<UINT>(std::chrono::milliseconds(Pet::tikInterval).count()), nullptr);
}

Form1Window::~Form1Window() = default;

void Form1Window::onClick(std::string_view control)
{
    m_model.click(control);
}

void Form1Window::onChange(std::string_view control)
{
    if (control == questionBoxName)
        m_model.questionChanged();
}

void Form1Window::onAccessKey(char32_t letter)
{
    m_model.accessKey(letter);
}

bool Form1Window::onEnter()
{
    // Enter asks the question from the box; on a button it does nothing, as
    // no button of this window is a default button.
    if (GetFocus() == m_questionBox)
        m_model.enter();
    return true;
}

LRESULT Form1Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == timer1) {
            m_model.timer();
            return 0;
        }
        break;
    case WM_DESTROY:
        KillTimer(handle(), timer1);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DescribedWindow::handleMessage(message, wParam, lParam);
}

std::string Form1Window::question() const
{
    return utf8(windowText(m_questionBox));
}

void Form1Window::setQuestion(std::string_view text)
{
    // The edit reports the change (EN_CHANGE) as it does for typing.
    SetWindowTextW(m_questionBox, wide(text).c_str());
}

void Form1Window::selectQuestion(int start, int length)
{
    SendMessageW(m_questionBox, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

void Form1Window::setSpeech(std::string_view text)
{
    setText(speechName, text);
    Accessibility::announce(m_speech);
}

void Form1Window::setControlEnabled(std::string_view name, bool enabled)
{
    EnableWindow(control(name), enabled);
}

void Form1Window::focusControl(std::string_view name)
{
    SetFocus(control(name));
}

std::string Form1Window::focusedControl() const
{
    return focusedName();
}

void Form1Window::showStatus(const Pet &pet)
{
    Form2Window form2(resources(), handle(), pet);
    form2.runModal();
}

void Form1Window::openHomePage()
{
    // The address is "http://" and a host name, plain ASCII (the build takes
    // nothing else), which reads the same in the system's code page.
    m_shell.open(handle(), KNUFFELOOR_HOMEPAGE);
}

} // namespace knuffeloor::win32
