// The main window: its start, its appearance and every event of its table
// except the question box's own rules (test_question_box.cpp).
#include "windows_test.h"

#include "ui/label.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace {

using Vitals = QList<int>;

// Vitals is a QList<int> in this file so QCOMPARE can print both sides; the order is vrolijk,
// honger, schoon.
Vitals vitalsOf(const knuffeloor::Pet &pet)
{
    return {pet.vrolijk(), pet.honger(), pet.schoon()};
}

// Builds an expected value in the same order; vitals(50, 50, 100) is the pet at start.
Vitals vitals(int vrolijk, int honger, int schoon)
{
    return {vrolijk, honger, schoon};
}

// The start speech. It must still show after a home page request or a click beside the pet. The
// pet's own click reply lacks the exclamation mark, so the two stay distinct.
const QString greeting = QStringLiteral("Hoi, ik ben de Knuffeloor!");

// What a widget itself draws, on a transparent ground: no background of the
// window behind it.
QImage drawnBy(QWidget *widget)
{
    // A premultiplied ARGB image filled with transparent keeps alpha 0 wherever the widget paints
    // nothing, which inkBands relies on.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed and DrawWindowBackground is left out, so a filled background
    // cannot make every row count as ink.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Rows of an image that hold a pixel different from `other`'s.
QList<int> differingRows(const QImage &a, const QImage &b)
{
    // b must be at least as large as a; the caller compares their sizes first.
    QList<int> rows;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                rows.append(y);
                // Stops at the first differing pixel, so each row is listed once, in ascending
                // order, which the run counting in accessKeyMarkInSpeech relies on.
                break;
            }
        }
    }
    return rows;
}

// Runs of consecutive rows that hold ink (any pixel that is not transparent).
int inkBands(const QImage &image)
{
    // Counts each change from a blank row to an inked row: blank, ink, ink, blank, ink gives two
    // bands.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qAlpha(image.pixel(x, y)) != 0;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

// Events reported to assistive technology while a test listens.
std::vector<std::pair<QObject *, QAccessible::Event>> g_accessibleEvents;

} // namespace

void WindowsTest::startState()
{
    // Right after build: the greeting shows, the empty box holds the focus, and Vraag is disabled
    // because the box is empty.
    QCOMPARE(tekst()->text(), greeting);
    QCOMPARE(text1()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), text1());
    QVERIFY(!button("Command1")->isEnabled());
    auto *timer = control<QTimer>("Timer1");
    // The default tick is 20 seconds, and no reply has been drawn yet.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 20000);
    QCOMPARE(vitalsOf(pet()), vitals(50, 50, 100));
    QVERIFY(m_drawsAsked.isEmpty());
}

void WindowsTest::windowAppearance()
{
    // "Knuffeloor - " is 13 characters, so the size check requires something after the prefix.
    QVERIFY(m_form->windowTitle().startsWith(QStringLiteral("Knuffeloor - ")));
    QVERIFY(m_form->windowTitle().size() > 13);
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the window at 312 x 297 pixels, its 4680 x 4455 twips.
    QCOMPARE(m_form->minimumSize(), QSize(312, 297));
    QCOMPARE(m_form->maximumSize(), QSize(312, 297));
    QVERIFY(!m_form->windowIcon().isNull());

    const QImage window = m_form->grab().toImage();
    // (310, 295) is near the window's bottom-right corner and outside every control, so it shows
    // the window's own background colour.
    QCOMPARE(QColor(window.pixel(310, 295)), QColor(255, 255, 192));
    QCOMPARE(control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The speech keeps the application's text colour; Label1 is red.
    QCOMPARE(tekst()->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));

    // The labels are transparent: below the speech, the balloon shows through.
    const QPoint belowSpeech = tekst()->geometry().bottomRight() - QPoint(2, 2);
    // With tekst at 128,104 and 153 x 65 pixels, the point is (278, 166), inside the balloon
    // picture. If the label painted a background, hiding it would change that pixel.
    tekst()->hide();
    const QImage withoutSpeech = m_form->grab().toImage();
    tekst()->show();
    QCOMPARE(window.pixel(belowSpeech), withoutSpeech.pixel(belowSpeech));
}

void WindowsTest::careButtons_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("speech");
    QTest::addColumn<Vitals>("vitals");

    // The draws column lists the scripted reply indices. Wassen on the clean start pet draws
    // nothing, and its vitals show vrolijk falling by 10.
    QTest::newRow("Eten") << QByteArray("Command2") << QList<int>{0}
                          << QStringLiteral("MMMMMMMM, das lekker!") << vitals(50, 75, 95);
    QTest::newRow("Straf") << QByteArray("Command3") << QList<int>{1}
                           << QStringLiteral(u"#^%&Ü]*%^$##$@^$#@#!@$#%$%#^%$*(&()")
                           << vitals(35, 50, 100);
    QTest::newRow("Aaien, reply 2")
        << QByteArray("Command4") << QList<int>{2} << QStringLiteral("Zal ik jou eens aaien?")
        << vitals(50, 50, 100);
    QTest::newRow("Wassen, already clean")
        << QByteArray("Command5") << QList<int>{}
        << QStringLiteral("Nou heb je me wel genoeg gewassen!") << vitals(40, 50, 100);
}

void WindowsTest::careButtons()
{
    QFETCH(QByteArray, name);
    QFETCH(QList<int>, draws);
    QFETCH(QString, speech);
    QFETCH(Vitals, vitals);

    // A care action speaks and leaves the question box alone.
    QTest::keyClicks(text1(), QStringLiteral("Hoe gaat het?"));
    // The box text is typed first so the test can confirm the care action leaves it unchanged and
    // that Vraag stays enabled by it.
    m_draws.assign(draws.begin(), draws.end());
    QTest::mouseClick(button(name.constData()), Qt::LeftButton);

    QCOMPARE(tekst()->text(), speech);
    QCOMPARE(vitalsOf(pet()), vitals);
    // QList(count, 3) expects each draw among three replies: one draw gives {3}, and Wassen's none
    // gives an empty list.
    QCOMPARE(m_drawsAsked, QList<int>(draws.size(), 3));
    QCOMPARE(text1()->text(), QStringLiteral("Hoe gaat het?"));
    QVERIFY(button("Command1")->isEnabled());
}

void WindowsTest::clickOnPet_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<std::int16_t>("draw");
    QTest::addColumn<QString>("speech");

    // Image1 is 108 x 117; its top-right part lies over the balloon.
    QTest::newRow("middle") << QPoint(54, 58) << std::int16_t(0) << QStringLiteral("Tjilp, tjilp");
    // Points are in Image1's own coordinates. Each one counts as a click on the pet, including the
    // transparent corner and the last pixel at 107, 116. Each index picks a different reply.
    QTest::newRow("transparent corner")
        << QPoint(1, 1) << std::int16_t(1) << QStringLiteral("Hoi, ik ben de Knuffeloor");
    QTest::newRow("over the balloon")
        << QPoint(100, 5) << std::int16_t(2) << QStringLiteral("Twiet Twiet");
    QTest::newRow("bottom-right corner")
        << QPoint(107, 116) << std::int16_t(3) << QStringLiteral("Twiedel, twiedel");
    QTest::newRow("left edge") << QPoint(0, 60) << std::int16_t(4)
                               << QStringLiteral("Hoe durf je me aan te raken???");
}

void WindowsTest::clickOnPet()
{
    QFETCH(QPoint, at);
    QFETCH(std::int16_t, draw);
    QFETCH(QString, speech);

    QTest::keyClicks(text1(), QStringLiteral("abc"));
    m_draws = {draw};
    // The click goes to Image1 at the row's point, relative to the picture.
    QTest::mouseClick(control("Image1"), Qt::LeftButton, {}, at);

    QCOMPARE(tekst()->text(), speech);
    // A click on the pet draws once among five replies and changes no vital.
    QCOMPARE(m_drawsAsked, QList<int>{5});
    QCOMPARE(vitalsOf(pet()), vitals(50, 50, 100));
    QCOMPARE(text1()->text(), QStringLiteral("abc"));
}

void WindowsTest::clicksBesideThePetDoNothing_data()
{
    QTest::addColumn<QPoint>("at"); // in the window

    // Window coordinates on the balloon, the speech label, the prompt label and the bare window;
    // none lies on Image1 or a button.
    QTest::newRow("balloon") << QPoint(290, 90);
    QTest::newRow("speech label") << QPoint(200, 150);
    QTest::newRow("prompt label") << QPoint(130, 180);
    QTest::newRow("window") << QPoint(310, 295);
}

void WindowsTest::clicksBesideThePetDoNothing()
{
    QFETCH(QPoint, at);

    // Afterwards the speech, the draws and the vitals must be as at start.
    QTest::mouseClick(m_form.get(), Qt::LeftButton, {}, at);
    QCOMPARE(tekst()->text(), greeting);
    QVERIFY(m_drawsAsked.isEmpty());
    QCOMPARE(vitalsOf(pet()), vitals(50, 50, 100));
}

void WindowsTest::timerTicks()
{
    // A 10 ms tick makes 21 ticks arrive quickly.
    build(std::chrono::milliseconds(10));
    auto *timer = control<QTimer>("Timer1");
    // Connected after the window's own handler, so it sees each tick's outcome.
    std::vector<std::pair<Vitals, QString>> afterTick;
    connect(timer, &QTimer::timeout, this,
            [&] { afterTick.emplace_back(vitalsOf(pet()), tekst()->text()); });
    // Waits up to 10 seconds for at least 21 ticks. More may arrive before the stop; only the
    // first 21 are checked.
    QTRY_VERIFY_WITH_TIMEOUT(afterTick.size() >= 21, 10000);
    timer->stop();

    for (int i = 0; i < 21; ++i) {
        const int n = i + 1;
        // Each tick lowers all three vitals by 5, so tick n gives 50 - 5n, 50 - 5n and 100 - 5n;
        // tick 10 gives 0, 0, 50 and tick 20 gives -50, -50, 0.
        QCOMPARE(afterTick[i].first, vitals(50 - 5 * n, 50 - 5 * n, 100 - 5 * n));
        // The greeting stays through tick 9. The hunger warning shows from tick 10, where honger
        // is 0. The smell warning shows from tick 20, where schoon is 0.
        const QString expected = n < 10 ? greeting
                                 : n < 20
                                     ? QStringLiteral("Ik ben niet in hongerstaking of zo hoor!")
                                     : QStringLiteral("Ik stink onderhand uit mijn oren.");
        QCOMPARE(afterTick[i].second, expected);
    }
    // Ticks draw nothing.
    QVERIFY(m_drawsAsked.isEmpty());
}

void WindowsTest::tickWarningReplacesLastReply()
{
    build(std::chrono::milliseconds(10));
    auto *timer = control<QTimer>("Timer1");
    // Stopped at the tenth tick, the first warning: vitals 0, 0, 50.
    const QString honger = QStringLiteral("Ik ben niet in hongerstaking of zo hoor!");
    // Stops the timer inside the tick that first shows the hunger warning. It is disconnected
    // afterwards so a later restart is not stopped again.
    const auto stopAtWarning = connect(timer, &QTimer::timeout, this, [&] {
        if (tekst()->text() == honger)
            timer->stop();
    });
    // QTRY runs the event loop until the handler has stopped the timer.
    QTRY_VERIFY(!timer->isActive());
    disconnect(stopAtWarning);
    QCOMPARE(vitalsOf(pet()), vitals(0, 0, 50));

    // Between ticks the player's action replaces the warning...
    m_draws = {0};
    // Eten with reply 0 replaces the warning at once, without waiting for a tick.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QCOMPARE(tekst()->text(), QStringLiteral("MMMMMMMM, das lekker!"));

    // ...and the next tick sets the warning that still holds: the pet is fed
    // now, but not yet happy.
    QString afterNextTick;
    // Records only the first tick after the restart; later ticks may set other speech.
    connect(timer, &QTimer::timeout, this, [&] {
        if (afterNextTick.isEmpty())
            afterNextTick = tekst()->text();
    });
    timer->start();
    QTRY_COMPARE(afterNextTick, QStringLiteral(u"Hé, waar blijf je nou!!! Ik wil met je spelen."));
}

void WindowsTest::homePage()
{
    QTest::keyClicks(text1(), QStringLiteral("vraag?"));
    QTest::mouseClick(button("Command7"), Qt::LeftButton);
    // Each click records one request instead of opening a page, and the owner passed with it is
    // the main window.
    QCOMPARE(m_homePageRequests.size(), std::size_t(1));
    QTest::mouseClick(button("Command7"), Qt::LeftButton);
    QCOMPARE(m_homePageRequests.size(), std::size_t(2));
    // A QPointer reads null once its widget is destroyed, so a destroyed owner would fail this
    // comparison.
    for (const QPointer<QWidget> &owner : m_homePageRequests)
        QCOMPARE(owner.data(), static_cast<QWidget *>(m_form.get()));

    // The request changes nothing in the window or the pet.
    QCOMPARE(tekst()->text(), greeting);
    // The request neither uses nor clears the box.
    QCOMPARE(text1()->text(), QStringLiteral("vraag?"));
    QCOMPARE(vitalsOf(pet()), vitals(50, 50, 100));
    QVERIFY(m_drawsAsked.isEmpty());
}

void WindowsTest::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("speech");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("homePageRequests");

    // Each row holds the Alt key, the text typed first, the scripted draws, the expected speech
    // and box, and how many home page requests must follow.
    QTest::newRow("Alt+E") << int(Qt::Key_E) << QString() << QList<int>{1}
                           << QStringLiteral("Smak, smak, smak...... BUUUUUUUUUUURRP!!!")
                           << QString() << 0;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << QString() << QList<int>{0}
                           << QStringLiteral("Ahhhhhhhhhhhh, dat voelt goed!") << QString() << 0;
    QTest::newRow("Alt+W") << int(Qt::Key_W) << QString() << QList<int>{}
                           << QStringLiteral("Nou heb je me wel genoeg gewassen!") << QString()
                           << 0;
    // Alt+V asks the typed question: draw 7 answers it, and the box is empty afterwards.
    QTest::newRow("Alt+V") << int(Qt::Key_V) << QStringLiteral("Wat?") << QList<int>{7}
                           << QStringLiteral("Ahum?") << QString() << 0;
    // Alt+H keeps the typed x and the greeting, and records one request.
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("x") << QList<int>{} << greeting
                           << QStringLiteral("x") << 1;
}

void WindowsTest::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QList<int>, draws);
    QFETCH(QString, speech);
    QFETCH(QString, boxAfter);
    QFETCH(int, homePageRequests);

    QTest::keyClicks(text1(), typed);
    m_draws.assign(draws.begin(), draws.end());
    // Sent to whichever widget has the focus, the question box at start, as a player would press
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);

    // An access key clicks its button with a short animation.
    QTRY_VERIFY(m_draws.empty() && int(m_homePageRequests.size()) == homePageRequests);
    QTRY_COMPARE(tekst()->text(), speech);
    QCOMPARE(text1()->text(), boxAfter);
    // One entry per scripted draw: none is left unused and no extra draw is asked.
    QCOMPARE(m_drawsAsked.size(), draws.size());
}

void WindowsTest::sharedAccessKeyMovesFocus()
{
    // Alt+S belongs to "&Straf" and "&Status": it clicks neither, but moves
    // the focus between them; Space then clicks the one that has it.
    auto *straf = button("Command3");
    auto *status = button("Command6");
    // Which button gets the focus first is not fixed, so only the alternation is checked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first == straf || first == status);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QWidget *second = QApplication::focusWidget();
    QVERIFY(second == straf || second == status);
    QVERIFY(second != first);
    // Lets any delayed click finish before checking that neither button acted; a click on Status
    // would leave a modal window open.
    QTest::qWait(300); // longer than a button's click animation
    QVERIFY(m_drawsAsked.isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(tekst()->text(), greeting);

    // One more Alt+S moves the focus from Status to Straf, since the key alternates between the
    // two.
    if (QApplication::focusWidget() != straf)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control("Command3"));
    m_draws = {0};
    // Space clicks the focused Straf; reply 0 is scripted for its single draw.
    QTest::keyClick(straf, Qt::Key_Space);
    QCOMPARE(tekst()->text(), QStringLiteral("AU!!!! Vind je dat normaal man!!!"));
}

void WindowsTest::tabOrder()
{
    // Presses Tab count times on whichever widget has the focus at each press, and returns where
    // the focus ends.
    const auto tabs = [](int count) {
        for (int i = 0; i < count; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };

    // "&Vraag" is skipped while the box is empty.
    QCOMPARE(tabs(1), control("Command2"));
    // Five tabs lead from Eten to Homepage, and one more wraps back to the box.
    QCOMPARE(tabs(5), control("Command7"));
    QCOMPARE(tabs(1), control("Text1"));
    // Shift+Tab goes the other way, from the box back to Homepage.
    QTest::keyClick(text1(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), control("Command7"));
    QCOMPARE(tabs(1), control("Text1"));

    // With a question typed, "&Vraag" follows the box; Space on it asks.
    QTest::keyClicks(text1(), QStringLiteral("Wie ben jij?"));
    // Typing enables Vraag, which then comes right after the box.
    QCOMPARE(tabs(1), control("Command1"));
    m_draws = {9};
    // Reply 9 is scripted for the single draw that Vraag makes.
    QTest::keyClick(button("Command1"), Qt::Key_Space);
    QCOMPARE(tekst()->text(),
             QStringLiteral("Weet je zelf wel de betekenis van de vraag die je net stelde?"));
    // After asking, Tab from Vraag continues to Eten.
    QCOMPARE(tabs(1), control("Command2"));
    m_draws = {2};
    QTest::keyClick(button("Command2"), Qt::Key_Space);
    QCOMPARE(tekst()->text(), QStringLiteral("Dat smaakt naar meer!"));
}

void WindowsTest::accessibleNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("role");

    // Text1 takes its expected name from the prompt label's text; tekst takes its name from its
    // current speech, the greeting.
    const int button = QAccessible::Button;
    QTest::newRow("Command1") << QByteArray("Command1") << QStringLiteral("Vraag") << button;
    QTest::newRow("Command2") << QByteArray("Command2") << QStringLiteral("Eten") << button;
    QTest::newRow("Command3") << QByteArray("Command3") << QStringLiteral("Straf") << button;
    QTest::newRow("Command4") << QByteArray("Command4") << QStringLiteral("Aaien") << button;
    QTest::newRow("Command5") << QByteArray("Command5") << QStringLiteral("Wassen") << button;
    QTest::newRow("Command6") << QByteArray("Command6") << QStringLiteral("Status") << button;
    QTest::newRow("Command7") << QByteArray("Command7") << QStringLiteral("Homepage") << button;
    QTest::newRow("Image1") << QByteArray("Image1") << QStringLiteral("Knuffeloor")
                            << int(QAccessible::Graphic);
    QTest::newRow("Text1") << QByteArray("Text1") << QStringLiteral("Type een vraag:")
                           << int(QAccessible::EditableText);
    QTest::newRow("tekst") << QByteArray("tekst") << greeting << int(QAccessible::StaticText);
}

void WindowsTest::accessibleNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, accessibleName);
    QFETCH(int, role);

    // Looks up the control by the row's name; the QVERIFY below fails the row if no interface
    // comes back.
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(control(name.constData()));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(int(accessible->role()), role);
}

void WindowsTest::speechChangeIsAnnounced()
{
    // Offscreen, no assistive technology listens; switch the platform's
    // accessibility on as a screen reader would, and listen in its place.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    g_accessibleEvents.clear();
    // The handler must be a plain function pointer, so a capture-less lambda records into the
    // file-level list, which is cleared first so earlier tests leave nothing in it.
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        g_accessibleEvents.emplace_back(event->object(), event->type());
    });
    // While the platform accessibility is active, update events reach the installed handler.
    platform->setActive(true);

    m_draws = {0};
    QTest::mouseClick(button("Command2"), Qt::LeftButton);

    // Both are switched off before any check, so a failing check, which returns at once, leaves
    // neither switched on.
    platform->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    // The speech label must have announced a name change, and its name must then read the new
    // reply.
    const std::pair<QObject *, QAccessible::Event> announced{tekst(), QAccessible::NameChanged};
    QVERIFY(std::find(g_accessibleEvents.begin(), g_accessibleEvents.end(), announced) !=
            g_accessibleEvents.end());
    QCOMPARE(QAccessible::queryAccessibleInterface(tekst())->text(QAccessible::Name),
             QStringLiteral("MMMMMMMM, das lekker!"));
}

void WindowsTest::accessKeyMarkInSpeech()
{
    // Straf's reply 1 is a string of symbols that holds two ampersands.
    m_draws = {1};
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    const QString symbols = QStringLiteral(u"#^%&Ü]*%^$##$@^$#@#!@$#%$%#^%$*(&()");
    QCOMPARE(tekst()->text(), symbols);

    // Drawn beside the same row without its two "&", the speech differs only
    // in thin bands under the text: the underlines. A drawn "&" would move
    // every glyph after it; a missing underline would leave no difference.
    knuffeloor::Label plain(QString(symbols).remove(QLatin1Char('&')));
    // Same font and size as the speech, so only the handling of the ampersands can make the two
    // images differ.
    plain.setFont(tekst()->font());
    plain.resize(tekst()->size());
    const QImage shown = drawnBy(tekst());
    const QImage reference = drawnBy(&plain);
    QCOMPARE(shown.size(), reference.size());

    const QList<int> rows = differingRows(shown, reference);
    // An empty list would mean no underline was drawn.
    QVERIFY(!rows.isEmpty());
    // run counts consecutive differing rows. Rows 40, 41 and 70 give runs of 2 and 1 and pass;
    // rows 40 to 43 reach a run of 4 and fail.
    int run = 1;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        run = rows[i] == rows[i - 1] + 1 ? run + 1 : 1;
        QVERIFY2(run <= 3, "the difference is taller than an underline");
    }
}

void WindowsTest::speechWrapsAndKeepsItsSize()
{
    const QRect before = tekst()->geometry();
    // Typing "?" and pressing Return asks the question; draw 6 picks a long reply.
    QTest::keyClicks(text1(), QStringLiteral("?"));
    m_draws = {6};
    QTest::keyClick(text1(), Qt::Key_Return);
    QCOMPARE(tekst()->text(), QStringLiteral("Voordat je dit soort vragen stelt, is het misschien "
                                             "handig als je ze eerst aan jezelf stelt."));

    // The label neither grows nor scrolls; the reply wraps onto further lines
    // and what does not fit is cut off at the label's foot.
    QCOMPARE(tekst()->geometry(), before);
    const QImage shown = drawnBy(tekst());
    // At least three separate inked bands mean the reply spans at least three lines within the
    // label's fixed 65-pixel height.
    QVERIFY2(inkBands(shown) >= 3, "the reply does not wrap");
}
