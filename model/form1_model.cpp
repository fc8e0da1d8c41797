#include "form1_model.h"

#include "control_names.h"
#include "layout.h"
#include "text.h"

namespace knuffeloor::model {

namespace {

namespace n = names::form1;
constexpr std::string_view vraagButton = n::Command1;
constexpr std::string_view questionBox = n::Text1;

} // namespace

Form1Model::Form1Model(Form1View &view, Pet::Picker picker)
    : m_view(view)
    , m_pet(std::move(picker))
{
}

void Form1Model::timer()
{
    apply(m_pet.tik());
}

void Form1Model::click(std::string_view control)
{
    if (control == n::Image1)
        apply(m_pet.aanraken());
    else if (control == n::Command2)
        apply(m_pet.eten());
    else if (control == n::Command3)
        apply(m_pet.straf());
    else if (control == n::Command4)
        apply(m_pet.aaien());
    else if (control == n::Command5)
        apply(m_pet.wassen());
    else if (control == vraagButton && m_vraagEnabled)
        ask();
    else if (control == n::Command6)
        m_view.showStatus(m_pet);
    else if (control == n::Command7)
        m_view.openHomePage();
    else if (control == questionBox)
        // Every click selects the whole text, so typing next replaces it.
        m_view.selectQuestion(0, utf16Length(m_view.question()));
}

void Form1Model::enter()
{
    ask();
}

void Form1Model::questionChanged()
{
    // A blank counts: only the empty string disables the button.
    const bool hasText = !m_view.question().empty();
    // A question asked with the button itself may empty the box; the focus
    // then goes back to the box, so the next question can be typed at once.
    if (!hasText && m_view.focusedControl() == vraagButton)
        m_view.focusControl(questionBox);
    m_vraagEnabled = hasText;
    m_view.setControlEnabled(vraagButton, hasText);
}

bool Form1Model::accessKey(char32_t letter)
{
    const std::optional<AccessKeyAction> action =
        resolveAccessKey(form1(), letter, m_view.focusedControl(),
                         [this](std::string_view name) { return isEnabled(name); });
    if (!action)
        return false;
    if (action->kind == AccessKeyAction::Kind::Focus)
        m_view.focusControl(action->control);
    else
        click(action->control);
    return true;
}

bool Form1Model::isEnabled(std::string_view control) const
{
    return control != vraagButton || m_vraagEnabled;
}

void Form1Model::apply(const Reaction &reaction)
{
    if (reaction.speech)
        m_view.setSpeech(*reaction.speech);
    // Emptying the box raises its Change event, which disables "&Vraag".
    if (reaction.clearQuestion)
        m_view.setQuestion({});
}

void Form1Model::ask()
{
    apply(m_pet.vraag(m_view.question()));
}

} // namespace knuffeloor::model
