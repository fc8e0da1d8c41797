#pragma once

#include "action.h"
#include "ui/picture.h"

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

    QPushButton *vraag() const;    // Command1
    QPushButton *eten() const;     // Command2
    QPushButton *straf() const;    // Command3
    QPushButton *aaien() const;    // Command4
    QPushButton *wassen() const;   // Command5
    QPushButton *status() const;   // Command6
    QPushButton *homepage() const; // Command7
    QLineEdit *text1() const;      // the question box
    QLabel *tekst() const;         // the speech
    QLabel *label1() const;        // "Type een vraag:"
    Picture *image1() const;       // the pet
    Picture *image2() const;       // the balloon
    QTimer *timer1() const;

    // The button or picture whose click performs `action`; none for tik.
    QWidget *control(Action action) const;
    // The action that a click on `widget` performs, if any.
    std::optional<Action> actionOf(const QWidget *widget) const;

    // Any control by its object name, for tables of names.
    QWidget *byName(const char *name) const;

  private:
    const QWidget *m_form1;
};

} // namespace knuffeloor::test

Q_DECLARE_METATYPE(knuffeloor::test::Action)
