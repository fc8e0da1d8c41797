/*
 * Gives assistive technology a notification that has no widget of its own. It holds the speech
 * label through a `QPointer`, so it turns invalid once the label is deleted. It reports the
 * label's own accessible interface as its parent. Its name and rectangle are read from that parent
 * each time they are asked for, so they always follow the label's current line and place.
 */
#include "accessible_announcement.h"

#include <QWidget>

namespace knuffeloor {

AccessibleAnnouncement::AccessibleAnnouncement(QWidget *label)
    : m_label(label)
{
}

bool AccessibleAnnouncement::isValid() const
{
    return !m_label.isNull();
}

QWindow *AccessibleAnnouncement::window() const
{
    // The native window of the label's top-level widget; it becomes `nullptr` once the label is
    // gone.
    return m_label ? m_label->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleAnnouncement::parent() const
{
    return m_label ? QAccessible::queryAccessibleInterface(m_label) : nullptr;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    QAccessibleInterface *speech = parent();
    // Only the name is answered; every other kind of text comes back empty.
    return t == QAccessible::Name && speech ? speech->text(QAccessible::Name) : QString();
}

QRect AccessibleAnnouncement::rect() const
{
    QAccessibleInterface *speech = parent();
    return speech ? speech->rect() : QRect();
}

QAccessible::State AccessibleAnnouncement::state() const
{
    QAccessible::State state;
    // Invisible whenever the label is deleted or hidden.
    state.invisible = !m_label || !m_label->isVisible();
    state.readOnly = true;
    return state;
}

} // namespace knuffeloor
