// The main window: its start, its appearance, and each real input (a click,
// a key, the timer) reaching its operation and what comes back being shown.
// The rules themselves are the model's and the pet's, tested without Qt.
#include "form_test.h"

#include "qt/label.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

const QString greeting = fromUtf8(lines::begroeting);

// What a widget itself draws, on a transparent ground: no background of the
// window behind it.
QImage drawnBy(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Rows of an image that hold a pixel different from `other`'s.
QList<int> differingRows(const QImage &a, const QImage &b)
{
    QList<int> rows;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

// Runs of consecutive rows that hold ink (any pixel that is not transparent).
int inkBands(const QImage &image)
{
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

// The lines announced to assistive technology while a test listens.
QStringList g_announcements;

} // namespace

void FormTest::startState()
{
    QCOMPARE(ui.tekst()->text(), greeting);
    QCOMPARE(ui.text1()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), ui.text1());
    QVERIFY(!ui.vraag()->isEnabled());
    auto *timer = ui.timer1();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 20000);
    QCOMPARE(vitals(), (Vitals{50, 50, 100}));
    QVERIFY(m_draws.drawn().empty());
}

void FormTest::windowAppearance()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Knuffeloor - door ons"));
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Fixed at its size (the layout test has the numbers).
    QCOMPARE(m_form->minimumSize(), m_form->size());
    QCOMPARE(m_form->maximumSize(), m_form->size());
    QVERIFY(!m_form->windowIcon().isNull());

    const QImage window = m_form->grab().toImage();
    const QPoint corner = m_form->rect().bottomRight() - QPoint(2, 2);
    QCOMPARE(QColor(window.pixel(corner)), QColor(255, 255, 192));
    QCOMPARE(ui.label1()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The default text colour is black on the fixed background, whatever the theme.
    QCOMPARE(ui.tekst()->palette().color(QPalette::WindowText), QColor(Qt::black));

    // The labels are transparent: below the speech, the balloon shows through.
    const QPoint belowSpeech = ui.tekst()->geometry().bottomRight() - QPoint(2, 2);
    ui.tekst()->hide();
    const QImage withoutSpeech = m_form->grab().toImage();
    ui.tekst()->show();
    QCOMPARE(window.pixel(belowSpeech), withoutSpeech.pixel(belowSpeech));
}

void FormTest::careButtons_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("speech");

    QTest::newRow("Eten") << Action::Eten << QList<int>{0} << fromUtf8(lines::eten[0]);
    QTest::newRow("Straf") << Action::Straf << QList<int>{1} << fromUtf8(lines::straf[1]);
    QTest::newRow("Aaien, reply 2") << Action::Aaien << QList<int>{2} << fromUtf8(lines::aaien[2]);
    QTest::newRow("Wassen, already clean")
        << Action::Wassen << QList<int>{} << fromUtf8(lines::wassenGuard);
}

void FormTest::careButtons()
{
    QFETCH(Action, action);
    QFETCH(QList<int>, draws);
    QFETCH(QString, speech);

    // A care action speaks and leaves the question box alone.
    QTest::keyClicks(ui.text1(), QStringLiteral("Hoe gaat het?"));
    script(draws);
    QTest::mouseClick(ui.control(action), Qt::LeftButton);

    QCOMPARE(ui.tekst()->text(), speech);
    QCOMPARE(asked(), QList<int>(draws.size(), 3));
    QCOMPARE(ui.text1()->text(), QStringLiteral("Hoe gaat het?"));
    QVERIFY(ui.vraag()->isEnabled());
}

void FormTest::clickOnPet_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<std::int16_t>("draw");
    QTest::addColumn<QString>("speech");

    // Image1 is 108 x 117; its top-right part lies over the balloon.
    QTest::newRow("middle") << QPoint(54, 58) << std::int16_t(0) << fromUtf8(lines::aanraken[0]);
    QTest::newRow("transparent corner")
        << QPoint(1, 1) << std::int16_t(1) << fromUtf8(lines::aanraken[1]);
    QTest::newRow("over the balloon")
        << QPoint(100, 5) << std::int16_t(2) << fromUtf8(lines::aanraken[2]);
    QTest::newRow("bottom-right corner")
        << QPoint(107, 116) << std::int16_t(3) << fromUtf8(lines::aanraken[3]);
    QTest::newRow("left edge") << QPoint(0, 60) << std::int16_t(4)
                               << fromUtf8(lines::aanraken[4]);
}

void FormTest::clickOnPet()
{
    QFETCH(QPoint, at);
    QFETCH(std::int16_t, draw);
    QFETCH(QString, speech);

    QTest::keyClicks(ui.text1(), QStringLiteral("abc"));
    m_draws.script({draw});
    QTest::mouseClick(ui.image1(), Qt::LeftButton, {}, at);

    QCOMPARE(ui.tekst()->text(), speech);
    QCOMPARE(asked(), QList<int>{5});
    QCOMPARE(ui.text1()->text(), QStringLiteral("abc"));
}

void FormTest::clicksBesideThePetDoNothing_data()
{
    QTest::addColumn<QPoint>("at"); // in the window

    QTest::newRow("balloon") << QPoint(290, 90);
    QTest::newRow("speech label") << QPoint(200, 150);
    QTest::newRow("prompt label") << QPoint(130, 180);
    QTest::newRow("window") << QPoint(310, 295);
}

void FormTest::clicksBesideThePetDoNothing()
{
    QFETCH(QPoint, at);

    QTest::mouseClick(m_form.get(), Qt::LeftButton, {}, at);
    QCOMPARE(ui.tekst()->text(), greeting);
    QVERIFY(m_draws.drawn().empty());
    QCOMPARE(vitals(), (Vitals{50, 50, 100}));
}

void FormTest::tickWarningReplacesLastReply()
{
    build(std::chrono::milliseconds(10));
    auto *timer = ui.timer1();
    // Stopped at the tenth tick, the first warning: vitals 0, 0, 50.
    const QString honger = fromUtf8(lines::tikHonger);
    const auto stopAtWarning = connect(timer, &QTimer::timeout, this, [&] {
        if (ui.tekst()->text() == honger)
            timer->stop();
    });
    QTRY_VERIFY(!timer->isActive());
    disconnect(stopAtWarning);
    QVERIFY(m_draws.drawn().empty());

    // Between ticks the player's action replaces the warning...
    m_draws.script({0});
    QTest::mouseClick(ui.eten(), Qt::LeftButton);
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::eten[0]));

    // ...and the next tick sets the warning that still holds: the pet is fed
    // now, but not yet happy.
    QString afterNextTick;
    connect(timer, &QTimer::timeout, this, [&] {
        if (afterNextTick.isEmpty())
            afterNextTick = ui.tekst()->text();
    });
    timer->start();
    QTRY_COMPARE(afterNextTick, fromUtf8(lines::tikVrolijk));
}

void FormTest::homePage()
{
    QTest::keyClicks(ui.text1(), QStringLiteral("vraag?"));
    QTest::mouseClick(ui.homepage(), Qt::LeftButton);
    QCOMPARE(m_homePageRequests.size(), std::size_t(1));
    QTest::mouseClick(ui.homepage(), Qt::LeftButton);
    QCOMPARE(m_homePageRequests.size(), std::size_t(2));
    for (const QPointer<QWidget> &owner : m_homePageRequests)
        QCOMPARE(owner.data(), static_cast<QWidget *>(m_form.get()));

    // The request changes nothing in the window or the pet.
    QCOMPARE(ui.tekst()->text(), greeting);
    QCOMPARE(ui.text1()->text(), QStringLiteral("vraag?"));
    QCOMPARE(vitals(), (Vitals{50, 50, 100}));
    QVERIFY(m_draws.drawn().empty());
}

void FormTest::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("speech");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("homePageRequests");

    QTest::newRow("Alt+E") << int(Qt::Key_E) << QString() << QList<int>{1}
                           << fromUtf8(lines::eten[1])
                           << QString() << 0;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << QString() << QList<int>{0}
                           << fromUtf8(lines::aaien[0]) << QString() << 0;
    QTest::newRow("Alt+W") << int(Qt::Key_W) << QString() << QList<int>{}
                           << fromUtf8(lines::wassenGuard) << QString()
                           << 0;
    QTest::newRow("Alt+V") << int(Qt::Key_V) << QStringLiteral("Wat?") << QList<int>{7}
                           << fromUtf8(lines::vraag[7]) << QString() << 0;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("x") << QList<int>{} << greeting
                           << QStringLiteral("x") << 1;
}

void FormTest::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QList<int>, draws);
    QFETCH(QString, speech);
    QFETCH(QString, boxAfter);
    QFETCH(int, homePageRequests);

    QTest::keyClicks(ui.text1(), typed);
    script(draws);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);

    // An access key clicks its button with a short animation.
    QTRY_VERIFY(m_draws.scriptUsedUp() && int(m_homePageRequests.size()) == homePageRequests);
    QTRY_COMPARE(ui.tekst()->text(), speech);
    QCOMPARE(ui.text1()->text(), boxAfter);
    QCOMPARE(asked().size(), draws.size());
}

void FormTest::sharedAccessKeyMovesFocus()
{
    // Alt+S belongs to "&Straf" and "&Status": it clicks neither, but moves
    // the focus between them; Space then clicks the one that has it.
    auto *straf = ui.straf();
    auto *status = ui.status();
    // Qt's own handling of a repeated key does as the window's model says:
    // "&Straf" first, the first of the two in tab order, then "&Status".
    // A click, animated or not, starts with the button pressed, at once; the
    // animated one (an access key's) clicks only later.
    QSignalSpy strafPressed(straf, &QAbstractButton::pressed);
    QSignalSpy statusPressed(status, &QAbstractButton::pressed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), straf);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), status);
    QCOMPARE(strafPressed.count(), 0);
    QCOMPARE(statusPressed.count(), 0);
    QVERIFY(m_draws.drawn().empty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(ui.tekst()->text(), greeting);

    // Round again to "&Straf".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), straf);
    m_draws.script({0});
    QTest::keyClick(straf, Qt::Key_Space);
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::straf[0]));
}

void FormTest::tabOrder()
{
    const auto tabs = [](int count) {
        for (int i = 0; i < count; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };

    // "&Vraag" is skipped while the box is empty.
    QCOMPARE(tabs(1), ui.eten());
    QCOMPARE(tabs(5), ui.homepage());
    QCOMPARE(tabs(1), ui.text1());
    QTest::keyClick(ui.text1(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ui.homepage());
    QCOMPARE(tabs(1), ui.text1());

    // With a question typed, "&Vraag" follows the box; Space on it asks.
    QTest::keyClicks(ui.text1(), QStringLiteral("Wie ben jij?"));
    QCOMPARE(tabs(1), ui.vraag());
    m_draws.script({9});
    QTest::keyClick(ui.vraag(), Qt::Key_Space);
    QCOMPARE(ui.tekst()->text(),
             fromUtf8(lines::vraag[9]));
    QCOMPARE(tabs(1), ui.eten());
    m_draws.script({2});
    QTest::keyClick(ui.eten(), Qt::Key_Space);
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::eten[2]));
}

void FormTest::accessibleNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("role");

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
    QTest::newRow("tekst") << QByteArray("tekst") << greeting << int(QAccessible::StatusBar);
}

void FormTest::accessibleNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, accessibleName);
    QFETCH(int, role);

    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(ui.byName(name.constData()));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(int(accessible->role()), role);
}

void FormTest::speechChangeIsAnnounced()
{
    // Offscreen, no assistive technology listens; switch the platform's
    // accessibility on as a screen reader would, and listen in its place.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    g_announcements.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        QAccessibleInterface *source = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && source &&
            source->role() == QAccessible::Notification)
            g_announcements.append(source->text(QAccessible::Name));
    });
    platform->setActive(true);
    // Switched off again however the test ends, so a failure here leaves the
    // later tests as they were.
    const auto off = qScopeGuard([platform] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    });

    // Every line is announced once as it appears, also a line that repeats
    // the one before; a tick that says nothing announces nothing.
    QTest::mouseClick(ui.wassen(), Qt::LeftButton); // -10: vrolijk 40
    QTest::mouseClick(ui.wassen(), Qt::LeftButton); // -10: vrolijk 30
    m_draws.script({0});
    QTest::mouseClick(ui.eten(), Qt::LeftButton);
    QTest::keyClick(ui.text1(), Qt::Key_Return);
    // Five silent ticks, then two that bring vrolijk to 0 and below.
    int ticks = 0;
    connect(ui.timer1(), &QTimer::timeout, this, [&] {
        if (++ticks == 7)
            ui.timer1()->stop();
    });
    ui.timer1()->start(10);
    QTRY_COMPARE(ticks, 7);

    const QString washed = fromUtf8(lines::wassenGuard);
    const QString lonely = fromUtf8(lines::tikVrolijk);
    QCOMPARE(g_announcements, (QStringList{washed, washed, fromUtf8(lines::eten[0]),
                                           fromUtf8(lines::vraagGeenVraag), lonely, lonely}));

    // The announcement sits in the speech label, a status bar named by the
    // line, so a screen reader reads the line without a role name.
    QAccessibleInterface *speech = QAccessible::queryAccessibleInterface(ui.tekst());
    QCOMPARE(speech->role(), QAccessible::StatusBar);
    QCOMPARE(speech->childCount(), 1);
    QAccessibleInterface *announcement = speech->child(0);
    QCOMPARE(announcement->role(), QAccessible::Notification);
    QCOMPARE(announcement->parent(), speech);
    QCOMPARE(speech->indexOfChild(announcement), 0);
    QCOMPARE(announcement->text(QAccessible::Name), ui.tekst()->text());
    QVERIFY(!announcement->state().invisible);
}

void FormTest::accessKeyMarkInSpeech()
{
    m_draws.script({1});
    QTest::mouseClick(ui.straf(), Qt::LeftButton);
    const QString symbols = fromUtf8(lines::straf[1]);
    QCOMPARE(ui.tekst()->text(), symbols);

    // Drawn beside the same row without its two "&", the speech differs only
    // in thin bands under the text: the underlines. A drawn "&" would move
    // every glyph after it; a missing underline would leave no difference.
    knuffeloor::Label plain(QString(symbols).remove(QLatin1Char('&')));
    plain.setFont(ui.tekst()->font());
    plain.resize(ui.tekst()->size());
    const QImage shown = drawnBy(ui.tekst());
    const QImage reference = drawnBy(&plain);
    QCOMPARE(shown.size(), reference.size());

    const QList<int> rows = differingRows(shown, reference);
    QVERIFY(!rows.isEmpty());
    int run = 1;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        run = rows[i] == rows[i - 1] + 1 ? run + 1 : 1;
        QVERIFY2(run <= 3, "the difference is taller than an underline");
    }
}

void FormTest::speechWrapsAndKeepsItsSize()
{
    const QRect before = ui.tekst()->geometry();
    QTest::keyClicks(ui.text1(), QStringLiteral("?"));
    m_draws.script({6});
    QTest::keyClick(ui.text1(), Qt::Key_Return);
    QCOMPARE(ui.tekst()->text(), QStringLiteral("Voordat je dit soort vragen stelt, is het misschien "
                                             "handig als je ze eerst aan jezelf stelt."));

    // The label neither grows nor scrolls; the reply wraps onto further lines
    // and what does not fit is cut off at the label's foot.
    QCOMPARE(ui.tekst()->geometry(), before);
    const QImage shown = drawnBy(ui.tekst());
    QVERIFY2(inkBands(shown) >= 3, "the reply does not wrap");
}
