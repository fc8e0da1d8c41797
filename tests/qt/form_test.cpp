#include "form_test.h"

#include <QApplication>

void FormTest::initTestCase()
{
    // Steady pictures: no blinking caret, no animated clicks beyond Qt's own.
    QApplication::setCursorFlashTime(0);
}

void FormTest::init()
{
    build();
}

void FormTest::cleanup()
{
    dropForm();
}

void FormTest::build(std::chrono::milliseconds interval)
{
    // A draw the test did not script is a fault; it cannot throw through
    // the window's event handlers.
    m_draws.setFallback([](std::int16_t) -> std::int16_t {
        QTest::qFail("the pet drew a reply the test did not script", __FILE__, __LINE__);
        return 0;
    });
    buildForm(interval);
}

QTEST_MAIN(FormTest)
