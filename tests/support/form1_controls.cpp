#include "form1_controls.h"

#include "find_control.h"

#include "ui/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace knuffeloor::test {

QPushButton *Form1Controls::vraag() const
{
    return findControl<QPushButton>(m_form1, "Command1");
}
QPushButton *Form1Controls::eten() const
{
    return findControl<QPushButton>(m_form1, "Command2");
}
QPushButton *Form1Controls::straf() const
{
    return findControl<QPushButton>(m_form1, "Command3");
}
QPushButton *Form1Controls::aaien() const
{
    return findControl<QPushButton>(m_form1, "Command4");
}
QPushButton *Form1Controls::wassen() const
{
    return findControl<QPushButton>(m_form1, "Command5");
}
QPushButton *Form1Controls::status() const
{
    return findControl<QPushButton>(m_form1, "Command6");
}
QPushButton *Form1Controls::homepage() const
{
    return findControl<QPushButton>(m_form1, "Command7");
}
QLineEdit *Form1Controls::text1() const
{
    return findControl<QLineEdit>(m_form1, "Text1");
}
QLabel *Form1Controls::tekst() const
{
    return findControl<QLabel>(m_form1, "tekst");
}
QLabel *Form1Controls::label1() const
{
    return findControl<QLabel>(m_form1, "Label1");
}
Picture *Form1Controls::image1() const
{
    return findControl<Picture>(m_form1, "Image1");
}
Picture *Form1Controls::image2() const
{
    return findControl<Picture>(m_form1, "Image2");
}
QTimer *Form1Controls::timer1() const
{
    return findControl<QTimer>(m_form1, "Timer1");
}

QWidget *Form1Controls::control(Action action) const
{
    switch (action) {
    case Action::Tik:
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
    for (Action action : everyAction)
        if (widget && widget == control(action))
            return action;
    return std::nullopt;
}

QWidget *Form1Controls::byName(const char *name) const
{
    return findControl<QWidget>(m_form1, name);
}

} // namespace knuffeloor::test
