#pragma once

#include <string_view>

namespace knuffeloor::model {

// What the status window's rules need of a front end's window. Controls are
// named by their ids (names::form2). Each call does only what it says: the
// rules themselves are Form2Model's. The names do not hide a toolkit's own
// calls (QWidget::close ...).
class Form2View {
  public:
    virtual ~Form2View() = default;

    // Makes `text` the whole text of a label.
    virtual void setControlText(std::string_view control, std::string_view text) = 0;
    // What assistive technology reads of the window as it opens, before the
    // control that has the focus.
    virtual void describeWindow(std::string_view text) = 0;
    // Unloads the window: it and its controls are destroyed, and the modal
    // show in the main window returns.
    virtual void closeWindow() = 0;
};

} // namespace knuffeloor::model
