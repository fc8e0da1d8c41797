#include "form1_controls.h"

#include "ui/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace knuffeloor::test {

template <typename T> T *Form1Controls::find(const char *name) const
{
    T *found = m_form1 ? m_form1->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("the main window has no control %s", name);
    return found;
}

QPushButton *Form1Controls::vraag() const { return find<QPushButton>("Command1"); }
QPushButton *Form1Controls::eten() const { return find<QPushButton>("Command2"); }
QPushButton *Form1Controls::straf() const { return find<QPushButton>("Command3"); }
QPushButton *Form1Controls::aaien() const { return find<QPushButton>("Command4"); }
QPushButton *Form1Controls::wassen() const { return find<QPushButton>("Command5"); }
QPushButton *Form1Controls::status() const { return find<QPushButton>("Command6"); }
QPushButton *Form1Controls::homepage() const { return find<QPushButton>("Command7"); }
QLineEdit *Form1Controls::text1() const { return find<QLineEdit>("Text1"); }
QLabel *Form1Controls::tekst() const { return find<QLabel>("tekst"); }
QLabel *Form1Controls::label1() const { return find<QLabel>("Label1"); }
Picture *Form1Controls::image1() const { return find<Picture>("Image1"); }
Picture *Form1Controls::image2() const { return find<Picture>("Image2"); }
QTimer *Form1Controls::timer1() const { return find<QTimer>("Timer1"); }

QWidget *Form1Controls::control(Action action) const
{
    switch (action) {
    case Action::Tik: return nullptr;
    case Action::Aanraken: return image1();
    case Action::Eten: return eten();
    case Action::Straf: return straf();
    case Action::Aaien: return aaien();
    case Action::Wassen: return wassen();
    case Action::Vraag: return vraag();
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
    return find<QWidget>(name);
}

} // namespace knuffeloor::test
