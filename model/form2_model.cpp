#include "form2_model.h"

#include "access_keys.h"
#include "layout.h"
#include "status_texts.h"

namespace knuffeloor::model {

Form2Model::Form2Model(Form2View &view, const Pet &pet)
    : m_view(view)
    , m_pet(pet)
{
}

void Form2Model::load()
{
    // All three from one moment: no tick runs inside this step.
    const StatusTexts numbers = statusTexts(m_pet);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        m_view.setControlText(valueLabels[i], numbers[i]);

    // Each row read as a sentence: its name, its number and its legend.
    const WindowDescription &window = form2();
    std::string description;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Control *value = window.find(valueLabels[i]);
        if (!description.empty())
            description += ' ';
        description += window.find(value->labelledBy)->text;
        description += ' ' + numbers[i] + ". ";
        description += window.find(value->describedBy)->text;
    }
    m_view.describeWindow(description);
}

void Form2Model::click(std::string_view control)
{
    const Control *c = form2().find(control);
    // Closed once: a second click queued behind the first finds it gone.
    if (c && c->kind == ControlKind::PictureButton && !m_closed) {
        m_closed = true;
        m_view.closeWindow();
    }
}

void Form2Model::enter()
{
    for (const Control &c : form2().controls)
        if (c.defaultButton)
            click(c.name);
}

bool Form2Model::accessKey(char32_t letter)
{
    // No control of this window is ever disabled, and "&OK", the only one
    // that takes the focus, has it from the start: a key clicks or does nothing.
    const std::optional<AccessKeyAction> action = resolveAccessKey(
        form2(), letter, names::form2::Command1, [](std::string_view) { return true; });
    if (!action)
        return false;
    if (action->kind == AccessKeyAction::Kind::Click)
        click(action->control);
    return true;
}

void Form2Model::escape()
{
}

void Form2Model::closeBox()
{
    click(names::form2::Command1);
}

} // namespace knuffeloor::model
