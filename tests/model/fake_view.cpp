/*
 * Implements the fake main window. Each call the model makes becomes one readable line in log.
 * type replaces the UTF-16 box and, once connect has run, reports the change to the model as a
 * toolkit's Change event would.
 */
#include "fake_view.h"

#include "model/status_texts.h"
#include "model/text.h"

namespace knuffeloor::test {

void FakeView::type(std::u16string text)
{
    box = std::move(text);
    // Without a connected model, typing only sets the box, and nothing reacts to it.
    if (m_model)
        m_model->questionChanged();
}

std::string FakeView::question() const
{
    return model::utf8FromUtf16(box);
}

void FakeView::setQuestion(std::string_view text)
{
    log.push_back("question: " + std::string(text));
    // The question line is logged before typing. Entries raised by the Change event, such as
    // "enabled: Command1 0", therefore come after it, in the order the tests expect.
    type(model::utf16FromUtf8(text));
}

void FakeView::selectQuestion(int start, int length)
{
    log.push_back("select: " + std::to_string(start) + " " + std::to_string(length));
}

void FakeView::setSpeech(std::string_view text)
{
    speech = text;
    log.push_back("speech: " + speech);
}

void FakeView::setControlEnabled(std::string_view control, bool enabled)
{
    log.push_back("enabled: " + std::string(control) + (enabled ? " 1" : " 0"));
}

void FakeView::focusControl(std::string_view control)
{
    focus = control;
    log.push_back("focus: " + focus);
}

void FakeView::showStatus(const Pet &pet)
{
    const model::StatusTexts numbers = model::statusTexts(pet);
    log.push_back("status: " + numbers[0] + " " + numbers[1] + " " + numbers[2]);
}

void FakeView::openHomePage()
{
    log.push_back("home page");
}

void Form1Harness::typed(std::u16string text)
{
    view.type(std::move(text));
    // Clearing after typing drops the enable or disable entry that the Change event logged, so a
    // test's log begins with its own action.
    view.log.clear();
}

} // namespace knuffeloor::test
