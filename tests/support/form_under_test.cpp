#include "form_under_test.h"

#include <QTest>
#include <QTimer>

#include <utility>

namespace knuffeloor {

char *toString(const Vitals &v)
{
    return qstrdup(show(v).c_str());
}

} // namespace knuffeloor

namespace knuffeloor::test {

void FormUnderTest::buildForm(std::chrono::milliseconds interval)
{
    m_form.reset();
    Form1Options options;
    options.picker = m_draws.picker();
    options.tickInterval = interval;
    options.homePageOpener = [this](QWidget *owner) { m_homePageRequests.emplace_back(owner); };
    m_form = std::make_unique<Form1>(std::move(options));
    ui = Form1Controls(m_form.get());
    // The window's timer starts as it loads. It is held while the window is
    // shown and made active, which runs the event loop for as long as that
    // takes on a busy machine; so a test with a short interval sees the first
    // tick only after this returns, and every tick from the start.
    QTimer *timer = ui.timer1();
    const bool running = timer->isActive();
    timer->stop();
    m_form->show();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        QTest::qFail("the main window did not become active", __FILE__, __LINE__);
    if (running)
        timer->start();
}

void FormUnderTest::dropForm()
{
    m_form.reset();
    ui = Form1Controls();
    m_draws.reset();
    m_homePageRequests.clear();
}

void FormUnderTest::script(const QList<int> &draws)
{
    m_draws.script(std::vector<std::int16_t>(draws.begin(), draws.end()));
}

QList<int> FormUnderTest::asked() const
{
    const auto ns = m_draws.asked();
    return QList<int>(ns.begin(), ns.end());
}

} // namespace knuffeloor::test
