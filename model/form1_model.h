#pragma once

#include "access_keys.h"
#include "core/pet.h"
#include "form1_view.h"

#include <optional>
#include <string_view>

namespace knuffeloor::model {

// The main window without a toolkit: it owns the one Pet, turns each event of
// a control into one operation of the pet and tells the view what changes.
// Its own rules are the question box's: "&Vraag" is enabled exactly while the
// box is not empty, Enter in the box asks, and a click in it selects all.
// A front end builds the controls from form1() and passes every event here.
class Form1Model {
  public:
    explicit Form1Model(Form1View &view, Pet::Picker picker = pickReply);

    Form1Model(const Form1Model &) = delete;
    Form1Model &operator=(const Form1Model &) = delete;

    const Pet &pet() const { return m_pet; }

    // The Timer event of Timer1, every Pet::tikInterval.
    void timer();
    // The Click of a control: Image1, Text1 or a button. Any other control
    // (the balloon, the labels) has no Click.
    void click(std::string_view control);
    // Enter in the question box: the key is not typed; the question is asked,
    // whether or not "&Vraag" is enabled.
    void enter();
    // The Change event of Text1, after every change of its text.
    void questionChanged();
    // Alt with a letter: clicks the button with that access key, or moves the
    // focus between buttons that share it (see resolveAccessKey). Returns
    // whether the key did something.
    bool accessKey(char32_t letter);

    bool isEnabled(std::string_view control) const;

  private:
    void apply(const Reaction &reaction);
    void ask();

    Form1View &m_view;
    Pet m_pet;
    bool m_vraagEnabled = false;
};

} // namespace knuffeloor::model
