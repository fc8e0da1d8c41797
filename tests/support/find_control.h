#pragma once

#include <QWidget>

namespace knuffeloor::test {

// A window's control of type T by its object name; a control that is missing
// ends the run, for no test can go on without it.
template <typename T> T *findControl(const QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("%s has no control %s", window ? qPrintable(window->objectName()) : "no window",
               name);
    return found;
}

} // namespace knuffeloor::test
