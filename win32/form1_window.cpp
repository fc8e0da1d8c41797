#include "form1_window.h"

#include "form2_window.h"
#include "model/control_names.h"
#include "model/layout.h"
#include "model/text.h"
#include "window_text.h"

#include <chrono>

namespace knuffeloor::win32 {

namespace {

constexpr UINT_PTR timer1 = 1;
constexpr std::string_view questionBoxName = model::names::form1::Text1;
constexpr std::string_view speechName = model::names::form1::tekst;

} // namespace

Form1Window::Form1Window(Resources &resources)
    : FormWindow(model::form1(), resources)
    , m_model(*this)
{
    create(nullptr);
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
    if (control == questionBoxName) {
        m_changeSeen = true;
        m_model.questionChanged();
    }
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
    return FormWindow::handleMessage(message, wParam, lParam);
}

std::string Form1Window::question() const
{
    const std::wstring text = windowText(m_questionBox);
    return model::utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t *>(text.data()), text.size()));
}

void Form1Window::setQuestion(std::string_view text)
{
    // Setting the text raises the box's change as typing does; should the
    // control not report it, it is passed on here.
    m_changeSeen = false;
    const std::u16string utf16 = model::utf16FromUtf8(text);
    SetWindowTextW(m_questionBox, reinterpret_cast<const wchar_t *>(utf16.c_str()));
    if (!m_changeSeen)
        m_model.questionChanged();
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
    // A request to quit that comes meanwhile is passed on to the main loop.
    Form2Window form2(resources(), handle(), model::statusTexts(pet));
    form2.runModal();
}

void Form1Window::openHomePage()
{
    // The address in the system's code page, made just before the call and
    // freed right after it.
    const std::wstring address = L"" KNUFFELOOR_HOMEPAGE;
    const int size = WideCharToMultiByte(CP_ACP, 0, address.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string file(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, address.c_str(), -1, file.data(), size, nullptr, nullptr);
    m_shell.open(handle(), file.c_str());
}

} // namespace knuffeloor::win32
