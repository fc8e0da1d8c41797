#pragma once

#include "action.h"
#include "find_control.h"
#include "qt/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace knuffeloor::test {

// The main window's controls, found by their names, which are written here
// and nowhere else in the tests. A control that is missing ends the run.
class Form1Controls {
  public:
    explicit Form1Controls(const QWidget *form1 = nullptr)
        : m_form1(form1)
    {
    }

    QPushButton *vraag() const { return find<QPushButton>("Command1"); }
    QPushButton *eten() const { return find<QPushButton>("Command2"); }
    QPushButton *straf() const { return find<QPushButton>("Command3"); }
    QPushButton *aaien() const { return find<QPushButton>("Command4"); }
    QPushButton *wassen() const { return find<QPushButton>("Command5"); }
    QPushButton *status() const { return find<QPushButton>("Command6"); }
    QPushButton *homepage() const { return find<QPushButton>("Command7"); }
    QLineEdit *text1() const { return find<QLineEdit>("Text1"); }
    QLabel *tekst() const { return find<QLabel>("tekst"); }
    QLabel *label1() const { return find<QLabel>("Label1"); }
    Picture *image1() const { return find<Picture>("Image1"); }
    Picture *image2() const { return find<Picture>("Image2"); }
    QTimer *timer1() const { return find<QTimer>("Timer1"); }

    // The button or picture whose click performs `action`; none for tik.
    QWidget *control(Action action) const;
    // The action that a click on `widget` performs, if any.
    std::optional<Action> actionOf(const QWidget *widget) const;

    // Any control by its object name, for tables of names.
    QWidget *byName(const char *name) const;

  private:
    template <typename T> T *find(const char *name) const { return findControl<T>(m_form1, name); }

    const QWidget *m_form1;
};

} // namespace knuffeloor::test

Q_DECLARE_METATYPE(knuffeloor::test::Action)
