#pragma once

#include "core/vitals.h"
#include "find_control.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <optional>

namespace knuffeloor::test {

// The status window's controls, found by their names. A control that is
// missing ends the run.
class Form2Controls {
  public:
    explicit Form2Controls(const QWidget *form2)
        : m_form2(form2)
    {
    }

    QLabel *lblvrolijk() const { return findControl<QLabel>(m_form2, "lblvrolijk"); }
    QLabel *lblhonger() const { return findControl<QLabel>(m_form2, "lblhonger"); }
    QLabel *lblschoon() const { return findControl<QLabel>(m_form2, "lblschoon"); }
    QPushButton *ok() const { return findControl<QPushButton>(m_form2, "Command1"); }

    // The three numbers as the window shows them, in the order of the vitals.
    QStringList shownTexts() const;
    // The same read as vitals; none when one of them is not a number that a
    // vital can hold.
    std::optional<Vitals> shown() const;

  private:
    const QWidget *m_form2;
};

} // namespace knuffeloor::test
