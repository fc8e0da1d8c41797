#include "accessible_speech.h"

#include "accessible_announcement.h"
#include "speech_label.h"

namespace knuffeloor {

AccessibleSpeech::AccessibleSpeech(SpeechLabel *label)
    : QAccessibleWidget(label, QAccessible::StatusBar)
    , m_announcement(QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(label)))
{
}

AccessibleSpeech::~AccessibleSpeech()
{
    // The notification has no object whose end would take it out of Qt's
    // cache; it goes with the label.
    QAccessible::deleteAccessibleInterface(m_announcement);
}

QString AccessibleSpeech::text(QAccessible::Text t) const
{
    // The line as the pet says it, also where the label shows an "&" as an
    // access-key mark.
    if (t == QAccessible::Name)
        return static_cast<const SpeechLabel *>(widget())->text();
    return QAccessibleWidget::text(t);
}

int AccessibleSpeech::childCount() const
{
    return 1;
}

QAccessibleInterface *AccessibleSpeech::child(int index) const
{
    return index == 0 ? QAccessible::accessibleInterface(m_announcement) : nullptr;
}

int AccessibleSpeech::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child == QAccessible::accessibleInterface(m_announcement) ? 0 : -1;
}

void AccessibleSpeech::announce()
{
    QAccessibleInterface *announcement = QAccessible::accessibleInterface(m_announcement);
    if (!announcement)
        return;
    QAccessibleEvent hidden(announcement, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace knuffeloor
