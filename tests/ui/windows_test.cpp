/*
 * Builds a fresh form before each test and drops it afterwards, and supplies the pet's replies
 * from a script. cleanup also clears m_draws, m_drawsAsked and m_homePageRequests, so no test sees
 * another test's script or record. The draw function passed to buildForm records each request in
 * m_drawsAsked and returns the front of m_draws. It fails the test when nothing is scripted.
 * withStatusOpen clicks "Command6" and reports whether a modal dialog came up to be driven.
 */
#include "windows_test.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void WindowsTest::initTestCase()
{
    // Steady pictures: no blinking caret, no animated clicks beyond Qt's own.
    QApplication::setCursorFlashTime(0);
}

void WindowsTest::init()
{
    build();
}

void WindowsTest::cleanup()
{
    m_form.reset();
    m_draws.clear();
    m_drawsAsked.clear();
    m_homePageRequests.clear();
}

void WindowsTest::build(std::chrono::milliseconds interval)
{
    buildForm(
        [this](std::int16_t n) -> std::int16_t {
            m_drawsAsked.push_back(n);
            if (m_draws.empty()) {
                QTest::qFail("the pet drew a reply the test did not script", __FILE__, __LINE__);
                return 0;
            }
            const std::int16_t draw = m_draws.front();
            m_draws.pop_front();
            return draw;
        },
        interval);
}

bool WindowsTest::withStatusOpen(const std::function<void(QDialog &status)> &drive)
{
    bool opened = false;
    // Runs inside the modal loop that the click starts, where the dialog is the active modal
    // widget. Rejecting it when still visible lets the click, and so withStatusOpen, return.
    QTimer::singleShot(0, this, [&] {
        QPointer<QDialog> status = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!status)
            return;
        opened = true;
        if (QTest::qWaitFor([&] { return !status || status->isActiveWindow(); }) && status)
            drive(*status);
        else
            QTest::qFail("the status window did not become active", __FILE__, __LINE__);
        if (status && status->isVisible())
            status->reject();
    });
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    return opened;
}

QTEST_MAIN(WindowsTest)
