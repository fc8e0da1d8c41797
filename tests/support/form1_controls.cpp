/*
 * Maps the pet's actions to the main window's controls and back, and looks controls up by name.
 */
#include "form1_controls.h"

#include "qt/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace knuffeloor::test {

QWidget *Form1Controls::control(Action action) const
{
    switch (action) {
    case Action::Tik:
        // Tik has no control on the window, so it maps to nullptr.
        return nullptr;
    case Action::Aanraken:
        return image1();
    case Action::Eten:
        return eten();
    case Action::Straf:
        return straf();
    case Action::Aaien:
        return aaien();
    case Action::Wassen:
        return wassen();
    case Action::Vraag:
        return vraag();
    }
    return nullptr;
}

std::optional<Action> Form1Controls::actionOf(const QWidget *widget) const
{
    // The null check keeps a null widget from matching Tik's nullptr control.
    for (Action action : everyAction)
        if (widget && widget == control(action))
            return action;
    return std::nullopt;
}

QWidget *Form1Controls::byName(const char *name) const
{
    // findControl ends the run with qFatal when no control has that name.
    return findControl<QWidget>(m_form1, name);
}

} // namespace knuffeloor::test
