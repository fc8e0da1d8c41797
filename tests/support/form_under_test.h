#pragma once

#include "form1_controls.h"
#include "scripted_draws.h"
#include "show_vitals.h"
#include "qt/form1.h"

#include <QList>
#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

namespace knuffeloor {
// Lets QCOMPARE show the vitals when they differ.
char *toString(const Vitals &v);
} // namespace knuffeloor

namespace knuffeloor::test {

// The real main window as the window tests drive it: built fresh with
// scripted draws and the test's own timer interval, shown and active, its
// controls at hand in `ui` and its home-page requests counted instead of sent.
class FormUnderTest {
  protected:
    // Builds and shows a fresh main window; its pet draws from m_draws.
    void buildForm(std::chrono::milliseconds interval);
    // Destroys the window and forgets its draws and requests.
    void dropForm();

    const Pet &pet() const { return m_form->pet(); }
    Vitals vitals() const { return m_form->pet().vitals(); }

    // Replaces the script of draws, from a test's table.
    void script(const QList<int> &draws);
    // The n of every draw so far.
    QList<int> asked() const;

    std::unique_ptr<Form1> m_form;
    Form1Controls ui;
    ScriptedDraws m_draws;
    std::vector<QPointer<QWidget>> m_homePageRequests; // owner of each request
};

} // namespace knuffeloor::test

Q_DECLARE_METATYPE(knuffeloor::Vitals)
