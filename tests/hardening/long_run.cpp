// More than 36 hours of the pet's time through the window's own timer: the
// vitals sink by 5 a tick until they stop at -32768, never wrapping round to a
// cheerful 32767, and the status window shows the floor.
#include "hardening_test.h"

#include "tests/support/form2_controls.h"
#include "tests/support/status_window.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

void HardeningTest::longRun()
{
    // 6,700 ticks are 37 h 13 min at 20 s; both vitals that start at 50 pass
    // the floor at tick 6564, schoon at tick 6574.
    constexpr int ticks = 6700;
    // Built at the real interval, so that no tick comes while the window is
    // being shown, before the count below is connected; then sped up.
    build(knuffeloor::Pet::tikInterval);

    const QString begroeting = fromUtf8(knuffeloor::lines::begroeting);
    const QString honger = fromUtf8(knuffeloor::lines::tikHonger);
    const QString schoon = fromUtf8(knuffeloor::lines::tikSchoon);
    int count = 0;
    QString failure;
    // Runs right after the window's own handler of the same tick.
    const auto connection = connect(ui.timer1(), &QTimer::timeout, this, [&] {
        ++count;
        const auto after = [&](int start) { return Vital(std::max(start - 5 * count, -32768)); };
        const Vitals want{after(50), after(50), after(100)};
        const QString &speech = count < 10 ? begroeting : (count < 20 ? honger : schoon);
        if (failure.isEmpty() && (vitals() != want || ui.tekst()->text() != speech))
            failure = QStringLiteral("tick %1: %2 saying \"%3\", expected %4 saying \"%5\"")
                          .arg(count)
                          .arg(show(vitals()), ui.tekst()->text(), show(want), speech);
    });
    QEventLoop loop;
    connect(ui.timer1(), &QTimer::timeout, &loop, [&] {
        if (count >= ticks || !failure.isEmpty())
            loop.quit();
    });
    QTimer::singleShot(std::chrono::minutes(5), &loop, &QEventLoop::quit);
    ui.timer1()->start(1);
    loop.exec();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(count >= ticks,
             qPrintable(QStringLiteral("only %1 ticks in five minutes").arg(count)));

    // The status window, opened now, shows the floor and keeps showing it
    // while more ticks pass behind it.
    bool checked = false;
    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) {
        QPointer<QDialog> open(&status);
        const int opened = count;
        while (count < opened + 50 && open)
            letTimePass(10);
        QVERIFY(open);
        QCOMPARE(Form2Controls(&status).shownTexts(),
                 (QStringList{"-32768", "-32768", "-32768"}));
        checked = true;
    }));
    disconnect(connection);
    QVERIFY(checked);
    QCOMPARE(vitals(), (Vitals{-32768, -32768, -32768}));
    QCOMPARE(ui.tekst()->text(), schoon);
    QCOMPARE(m_draws.drawn().size(), std::size_t(0));
}
