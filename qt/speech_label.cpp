#include "speech_label.h"

#include "accessibility.h"
#include "accessible_speech.h"

#include <QAccessible>

namespace knuffeloor {

SpeechLabel::SpeechLabel(const QString &text, QWidget *parent)
    : Label(text, parent)
{
    installAccessibility();
}

void SpeechLabel::say(const QString &line)
{
    setText(line);
    // Asking for the interface while no assistive technology listens would
    // build it for nothing.
    if (!QAccessible::isActive())
        return;
    if (auto *speech = dynamic_cast<AccessibleSpeech *>(QAccessible::queryAccessibleInterface(this)))
        speech->announce();
}

} // namespace knuffeloor
