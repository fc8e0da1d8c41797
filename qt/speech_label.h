#pragma once

#include "label.h"

namespace knuffeloor {

// The speech label: the pet's current line in its balloon. Each line the pet
// says is also handed to assistive technology as it appears, once, even when
// it repeats the line before; a screen reader speaks it without the focus
// moving. The label looks and behaves like any other Label.
class SpeechLabel : public Label {
    Q_OBJECT

  public:
    explicit SpeechLabel(const QString &text, QWidget *parent = nullptr);

    // Shows `line` in place of the text before and announces it.
    void say(const QString &line);
};

} // namespace knuffeloor
