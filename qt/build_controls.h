#pragma once

#include "model/control.h"

#include <string_view>

class QWidget;

namespace knuffeloor {

// Creates the controls of `window` on `parent` as its description has them:
// each with its name as its object name, its place (Qt scales the logical
// pixels of 96 dots per inch on denser screens), caption, picture, font,
// colour and state, in the tab order of the description. They are created
// from back to front, which is how Qt stacks them. The label named
// `speechLabel`, if any, is a SpeechLabel.
void buildControls(const model::WindowDescription &window, QWidget *parent,
                   std::string_view speechLabel = {});

// A control built by buildControls, by its name; nullptr when there is none.
QWidget *controlOf(const QWidget *parent, std::string_view name);

} // namespace knuffeloor
