#include "accessible_window.h"

#include "picture.h"

namespace knuffeloor {

namespace {

bool isDecoration(const QWidget *widget)
{
    const auto *picture = qobject_cast<const Picture *>(widget);
    return picture && picture->isDecoration();
}

} // namespace

AccessibleWindow::AccessibleWindow(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

QList<QWidget *> AccessibleWindow::shownChildren() const
{
    // As Qt lists a widget's children, less other windows (the status window
    // while it is open is a window of its own) and decoration.
    QList<QWidget *> children;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !isDecoration(child))
            children.append(child);
    }
    return children;
}

int AccessibleWindow::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface *AccessibleWindow::child(int index) const
{
    const QList<QWidget *> children = shownChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return static_cast<int>(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
}

} // namespace knuffeloor
