/*
 * Builds a fresh main window for each hardening test and routes draws beyond the script either to
 * a seeded generator or to a count of unexpected draws. It also gives the tests helpers to run the
 * event loop for a time or until a condition holds, to paste through the clipboard, and to list
 * the texts the speech label may show.
 */
#include "hardening_test.h"

#include "tests/support/every_line.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void HardeningTest::initTestCase()
{
    QApplication::setCursorFlashTime(0);
}

void HardeningTest::cleanup()
{
    dropForm();
    // The fixture object serves every test, so the count must start from 0 again.
    m_unexpectedDraws = 0;
}

void HardeningTest::build(std::chrono::milliseconds interval, SeededRandom *random)
{
    m_draws.setFallback([this, random](std::int16_t n) -> std::int16_t {
        if (random && n > 0)
            return static_cast<std::int16_t>(random->below(n));
        ++m_unexpectedDraws;
        return 0;
    });
    buildForm(interval);
}

const QSet<QString> &HardeningTest::speechTexts()
{
    static const QSet<QString> texts = [] {
        QSet<QString> all{fromUtf8(lines::begroeting)};
        for (auto line : everyLine())
            all.insert(fromUtf8(line));
        return all;
    }();
    return texts;
}

QString HardeningTest::show(const Vitals &v)
{
    return QString::fromStdString(knuffeloor::show(v));
}

void HardeningTest::letTimePass(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool HardeningTest::waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // WaitForMoreEvents blocks until some event arrives; this timer guarantees one each
    // millisecond, so the deadline is checked even when the window is idle.
    QTimer poll; // wakes the loop below at least once a millisecond
    poll.start(1);
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void HardeningTest::paste(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QTEST_MAIN(HardeningTest)
