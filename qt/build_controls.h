#pragma once

#include "model/control.h"

#include <QWidget>

#include <functional>
#include <string_view>

namespace knuffeloor {

// Creates the controls of `window` on `parent` as its description has them:
// each with its name as its object name, its place (Qt scales the logical
// pixels of 96 dots per inch on denser screens), caption, picture, font,
// colour and state, in the tab order of the description. They are created
// from back to front, which is how Qt stacks them. A label that names or
// describes a control is that control's buddy, which ties the two for
// assistive technology. The label named `speechLabel`, if any, is a SpeechLabel.
void buildControls(const model::WindowDescription &window, QWidget *parent,
                   std::string_view speechLabel = {});

// A control built by buildControls, by its name; nullptr when there is none.
QWidget *controlOf(const QWidget *parent, std::string_view name);

// The same as the class it was built as. A window looks up only controls that
// its description has, so one that is missing or of another class is a fault
// of the program, which then ends with a message rather than go on with none.
template <typename T> T *builtControl(const QWidget *parent, std::string_view name);
[[noreturn]] void noSuchControl(const QWidget *parent, std::string_view name);

// Passes the Click of every button and picture of `window` on to `click`,
// with the control's name.
void connectClicks(const model::WindowDescription &window, QWidget *parent,
                   const std::function<void(std::string_view control)> &click);

template <typename T> T *builtControl(const QWidget *parent, std::string_view name)
{
    T *control = qobject_cast<T *>(controlOf(parent, name));
    if (!control)
        noSuchControl(parent, name);
    return control;
}

} // namespace knuffeloor
