#include "hardening_test.h"

#include "core/lines.h"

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
    m_form.reset();
    m_script.clear();
    m_randomDraws = false;
    m_drawn.clear();
    m_unexpectedDraws = 0;
    m_homePageRequests.clear();
}

void HardeningTest::build(std::chrono::milliseconds interval)
{
    buildForm(
        [this](std::int16_t n) -> std::int16_t {
            std::int16_t r = 0;
            if (!m_script.empty()) {
                r = m_script.front();
                m_script.pop_front();
            } else if (m_randomDraws && n > 0) {
                r = static_cast<std::int16_t>(m_drawRng.below(n));
            } else {
                ++m_unexpectedDraws;
            }
            m_drawn.push_back({n, r});
            return r;
        },
        interval);
}

HardeningTest::Vitals HardeningTest::vitals() const
{
    const auto &pet = m_form->pet();
    return {pet.vrolijk(), pet.honger(), pet.schoon()};
}

QString HardeningTest::fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QSet<QString> &HardeningTest::speechTexts()
{
    static const QSet<QString> texts = [] {
        namespace lines = knuffeloor::lines;
        QSet<QString> all;
        const auto add = [&](const auto &some) {
            for (auto line : some)
                all.insert(fromUtf8(line));
        };
        add(std::initializer_list<std::string_view>{
            lines::begroeting, lines::tikVrolijk, lines::tikHonger, lines::tikSchoon,
            lines::etenGuard, lines::strafGuard, lines::aaienGuard, lines::wassenGuard,
            lines::vraagGeenVraag, lines::vraagVerzadigd});
        add(lines::aanraken);
        add(lines::eten);
        add(lines::straf);
        add(lines::aaien);
        add(lines::wassen);
        add(lines::vraag);
        return all;
    }();
    return texts;
}

QString HardeningTest::show(const Vitals &v)
{
    return QStringLiteral("{%1, %2, %3}").arg(v.vrolijk).arg(v.honger).arg(v.schoon);
}

HardeningTest::Vitals HardeningTest::shownBy(const QDialog &status)
{
    const auto number = [&](const char *name) {
        auto *label = status.findChild<QLabel *>(QLatin1String(name));
        bool ok = false;
        const int value = label ? label->text().toInt(&ok) : 0;
        // A number the window could not show, so any comparison fails.
        return ok ? value : 0x7fffffff;
    };
    return {number("lblvrolijk"), number("lblhonger"), number("lblschoon")};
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
