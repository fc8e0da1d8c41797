#include "accessibility.h"

#include "accessible_speech.h"
#include "accessible_window.h"
#include "form1.h"
#include "picture.h"
#include "speech_label.h"

#include <QAccessibleWidget>

namespace knuffeloor {

namespace {

// Qt asks with the name of each class of the object in turn, the most derived
// first, so these answer before Qt's own interfaces for QWidget and QLabel.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Form1::staticMetaObject.className()))
        return new AccessibleWindow(widget);
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(SpeechLabel::staticMetaObject.className()))
        return new AccessibleSpeech(static_cast<SpeechLabel *>(widget));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    Q_UNUSED(installed);
}

} // namespace knuffeloor
