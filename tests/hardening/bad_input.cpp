// Hostile input in the question box: megabytes pasted at once, texts that end
// in something that only looks like a question mark or is no character at
// all, controls, and Enter held down. The pet must answer each by its rules.
#include "hardening_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr auto slow = std::chrono::milliseconds(3600000); // no tick during the test

} // namespace

void HardeningTest::hugePaste_data()
{
    QTest::addColumn<QChar>("last");
    QTest::addColumn<int>("draw"); // -1: no draw may happen
    QTest::addColumn<QString>("speech");
    QTest::addColumn<int>("vrolijk");

    QTest::newRow("question") << QChar(u'?') << 3 << fromUtf8(lines::vraag[3]) << 65;
    QTest::newRow("not a question") << QChar(u' ') << -1 << fromUtf8(lines::vraagGeenVraag) << 50;
}

void HardeningTest::hugePaste()
{
    QFETCH(QChar, last);
    QFETCH(int, draw);
    QFETCH(QString, speech);
    QFETCH(int, vrolijk);
    build(slow);
    if (draw >= 0)
        m_draws.push(static_cast<std::int16_t>(draw));

    // 4 MiB of text (4,194,304 characters): far beyond the 32,767 to which a
    // line edit cuts pasted text unless the box lifts that limit.
    constexpr qsizetype size = 4 * 1024 * 1024;
    QString text = QStringLiteral("Waarom ben je zo geel ").repeated(size / 22 + 1);
    text.truncate(size - 1);
    text.append(last);

    QElapsedTimer clock;
    clock.start();
    paste(ui.text1(), text);
    const qint64 pasteMs = clock.restart();
    QCoreApplication::processEvents(); // draws the box
    const qint64 drawMs = clock.restart();
    QCOMPARE(ui.text1()->text().size(), size);
    QVERIFY(ui.text1()->text() == text);
    QVERIFY(ui.vraag()->isEnabled());

    clock.restart();
    QTest::keyClick(ui.text1(), Qt::Key_Return);
    QCoreApplication::processEvents();
    const qint64 askMs = clock.elapsed();
    // A measurement, not a check: the figure goes into docs/hardening.md.
    qInfo("4 MiB in the question box: paste %lld ms, draw %lld ms, ask and empty the box %lld ms",
          pasteMs, drawMs, askMs);

    QCOMPARE(m_draws.drawn().size(), std::size_t(draw >= 0 ? 1 : 0));
    if (draw >= 0)
        QCOMPARE(int(m_draws.drawn().front().n), 11);
    QCOMPARE(ui.tekst()->text(), speech);
    QCOMPARE(int(vitals().vrolijk), vrolijk);
    // An answer and the rebuke both empty the box.
    QVERIFY(ui.text1()->text().isEmpty());
    QVERIFY(!ui.vraag()->isEnabled());
}

void HardeningTest::questionEndings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("draw"); // -1: not a question, so no draw
    QTest::addColumn<QString>("speech");
    QTest::addColumn<bool>("emptied");

    const QString rebuke = fromUtf8(lines::vraagGeenVraag);
    const QString q = QStringLiteral("Hoe gaat het");
    // A lone surrogate is no character at all, least of all "?".
    QTest::newRow("lone high surrogate") << q + QChar(0xD800) << -1 << rebuke << true;
    QTest::newRow("lone low surrogate") << q + QChar(0xDC00) << -1 << rebuke << true;
    QTest::newRow("? then lone surrogate") << q + u'?' + QChar(0xDBFF) << -1 << rebuke << true;
    QTest::newRow("surrogate pair then ?")
        << q + QStringLiteral("\U0001F600?") << 0 << fromUtf8(lines::vraag[0]) << true;
    QTest::newRow("inverted ?") << q + QStringLiteral("\u00bf") << -1 << rebuke << true;
    QTest::newRow("full-width ?") << q + QStringLiteral("\uff1f") << -1 << rebuke << true;
    QTest::newRow("? then combining accent")
        << q + QStringLiteral("?\u0301") << -1 << rebuke << true;
    QTest::newRow("? then tab") << q + QStringLiteral("?\t") << -1 << rebuke << true;
    QTest::newRow("? then NUL") << q + u'?' + QChar(0) << -1 << rebuke << true;
    QTest::newRow("controls then ?")
        << QStringLiteral("\u0001\u0007\u001b\u007f?") << 7 << fromUtf8(lines::vraag[7]) << true;
    QTest::newRow("NUL inside, refused")
        << q + QChar(0) + u'?' << 10 << fromUtf8(lines::vraag[10]) << false;
    QTest::newRow("right-to-left override then ?")
        << QStringLiteral("\u202ewaarom?") << 8 << fromUtf8(lines::vraag[8]) << true;
}

void HardeningTest::questionEndings()
{
    QFETCH(QString, text);
    QFETCH(int, draw);
    QFETCH(QString, speech);
    QFETCH(bool, emptied);
    build(slow);
    if (draw >= 0)
        m_draws.push(static_cast<std::int16_t>(draw));

    paste(ui.text1(), text);
    QCOMPARE(ui.text1()->text(), text);
    QTest::keyClick(ui.text1(), Qt::Key_Return);

    QCOMPARE(m_draws.drawn().size(), std::size_t(draw >= 0 ? 1 : 0));
    QCOMPARE(ui.tekst()->text(), speech);
    QCOMPARE(ui.text1()->text(), emptied ? QString() : text);
    QCOMPARE(ui.vraag()->isEnabled(), !emptied);
    const bool answered = draw >= 0 && draw < 10;
    QCOMPARE(vitals(), (Vitals{Vital(answered ? 65 : 50), 50, 100}));
}

void HardeningTest::enterHeldDown()
{
    build(slow);
    const QString question = QStringLiteral("Mag ik iets vragen?");
    paste(ui.text1(), question);

    // A held key as X11 delivers it: one press, then release-and-press pairs
    // marked as auto-repeat, and one release when the key comes up.
    const auto hold = [&](int presses, bool firstIsRepeat) {
        for (int i = 0; i < presses; ++i) {
            const bool repeat = firstIsRepeat || i > 0;
            if (repeat) {
                QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
                QApplication::sendEvent(ui.text1(), &up);
            }
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeat);
            QApplication::sendEvent(ui.text1(), &down);
        }
    };

    // Refused three times: the question stays, nothing is typed into it.
    m_draws.script({10, 10, 10});
    hold(3, false);
    QCOMPARE(m_draws.drawn().size(), std::size_t(3));
    QCOMPARE(ui.text1()->text(), question);
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::vraag[10]));
    QCOMPARE(int(vitals().vrolijk), 50);

    // Then answered once, which empties the box; every further Enter asks the
    // empty text and is rebuked, without a draw.
    m_draws.script({4});
    hold(200, true);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(ui.text1(), &up);

    QCOMPARE(m_draws.drawn().size(), std::size_t(4));
    QCOMPARE(m_unexpectedDraws, 0);
    QCOMPARE(int(vitals().vrolijk), 65);
    QCOMPARE(ui.text1()->text(), QString());
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::vraagGeenVraag));
    QVERIFY(!ui.vraag()->isEnabled());
}
