#pragma once

#include "ui/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

// The real main window as the window tests drive it: built fresh with the
// test's own draws and timer interval, shown and active, its controls found
// by name and its home-page requests counted instead of sent.
class FormUnderTest {
  protected:
    void buildForm(knuffeloor::Pet::Picker picker, std::chrono::milliseconds interval)
    {
        m_form.reset();
        knuffeloor::Form1Options options;
        options.picker = std::move(picker);
        options.tickInterval = interval;
        options.homePageOpener = [this](QWidget *owner) {
            m_homePageRequests.emplace_back(owner);
        };
        m_form = std::make_unique<knuffeloor::Form1>(std::move(options));
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    template <typename T = QWidget> T *control(const char *name) const
    {
        auto *widget = m_form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLabel *tekst() const { return control<QLabel>("tekst"); }
    QLineEdit *text1() const { return control<QLineEdit>("Text1"); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    QTimer *timer1() const { return control<QTimer>("Timer1"); }

    std::unique_ptr<knuffeloor::Form1> m_form;
    std::vector<QPointer<QWidget>> m_homePageRequests; // owner of each request
};
