#pragma once

#include "core/pet.h"

#include <string>
#include <string_view>

namespace knuffeloor::model {

// What the main window's rules need of a front end's window. Controls are
// named by their ids ("Command1", "Text1" ...). Each call does only what it
// says: the rules themselves are Form1Model's.
class Form1View {
  public:
    virtual ~Form1View() = default;

    // The whole text of the question box `Text1`, in UTF-8 (see utf8FromUtf16).
    virtual std::string question() const = 0;
    // Replaces the question box's text. Like typing, this raises the box's
    // Change event at once, which the front end passes to questionChanged().
    virtual void setQuestion(std::string_view text) = 0;
    // Selects `length` characters (UTF-16 units) of the box from `start`.
    virtual void selectQuestion(int start, int length) = 0;

    // Makes `text` the whole text of the speech label `tekst`, and tells
    // assistive technology that the pet has said something new.
    virtual void setSpeech(std::string_view text) = 0;

    // Named so as not to hide a toolkit's own calls (QWidget::setEnabled ...).
    virtual void setControlEnabled(std::string_view control, bool enabled) = 0;
    virtual void focusControl(std::string_view control) = 0;
    // The control that has the keyboard focus; empty when none of them has.
    virtual std::string focusedControl() const = 0;

    // Shows the status window `Form2` modally, whose Form2Model reads the
    // pet's vitals as it loads, and returns when it has closed; the timer
    // goes on meanwhile.
    virtual void showStatus(const Pet &pet) = 0;
    // Hands the request to open the home page to the shell, with the main
    // window as owner.
    virtual void openHomePage() = 0;
};

} // namespace knuffeloor::model
