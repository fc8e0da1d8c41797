#pragma once

#include "core/pet.h"
#include "form2_view.h"

#include <string_view>

namespace knuffeloor::model {

// The status window without a toolkit: it reads the pet's vitals once, as it
// loads, and shows them as numbers that never change while it is open;
// "&OK" (a click, Enter, Alt+O) and the close box close it, and Esc does
// nothing. A front end builds the controls from form2(), makes one
// Form2Model at each opening and passes every event here.
class Form2Model {
  public:
    // `pet` is the main window's; it is read only by load().
    Form2Model(Form2View &view, const Pet &pet);

    Form2Model(const Form2Model &) = delete;
    Form2Model &operator=(const Form2Model &) = delete;

    // The Load event, before the window is first shown: the three numbers
    // in the order of the vitals, then the window's description. Each
    // opening loads once.
    void load();
    // The Click of a control: "&OK" closes the window; the labels have none.
    void click(std::string_view control);
    // Enter: clicks the default button.
    void enter();
    // Alt with a letter (see resolveAccessKey). Returns whether the key did
    // something.
    bool accessKey(char32_t letter);
    // Esc: the window has no cancel button, so nothing happens; the front end
    // swallows the key rather than let the toolkit close the window.
    void escape();
    // The close box, Close on the system menu or Alt+F4: closes as "&OK" does.
    void closeBox();

  private:
    Form2View &m_view;
    const Pet &m_pet;
    bool m_closed = false;
};

} // namespace knuffeloor::model
