// The status window Form2: modal, built afresh at each opening, showing the
// vitals of that moment while the main window's timer goes on.
#include "form_test.h"

#include "tests/support/form2_controls.h"
#include "qt/form2.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

QStringList shownValues(const QDialog &status)
{
    // The texts Form2Controls reports as shown in the status window, in its order.
    return Form2Controls(&status).shownTexts();
}

QStringList vitalsAsText(const knuffeloor::Pet &pet)
{
    // The vitals in the order vrolijk, honger, schoon as decimal text, matching shownValues; at
    // the start they read "50", "50", "100".
    return {QString::number(pet.vrolijk()), QString::number(pet.honger()),
            QString::number(pet.schoon())};
}

} // namespace

void FormTest::statusShowsStartValues()
{
    // The lambda runs while the status window is open, and opened reports whether it did.
    const bool opened = withStatusOpen(ui.status(), [&](QDialog &status) {
        QCOMPARE(status.objectName(), QStringLiteral("Form2"));
        QCOMPARE(status.windowTitle(), QStringLiteral("Status..."));
        QCOMPARE(status.windowModality(), Qt::ApplicationModal);
        QVERIFY(!status.windowIcon().isNull());
        // Fixed at its size (the layout test has the numbers).
        QCOMPARE(status.minimumSize(), status.size());
        QCOMPARE(status.maximumSize(), status.size());
        QVERIFY(status.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(status.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Placed where the system puts a new window, not centred over the main one.
        QVERIFY(status.frameGeometry().center() != m_form->frameGeometry().center());
        QCOMPARE(shownValues(status), (QStringList{"50", "50", "100"}));
        auto *ok = Form2Controls(&status).ok();
        // OK is the default button and holds the focus, so Return, keypad Enter and Space reach
        // it.
        QVERIFY(ok->isDefault());
        QCOMPARE(status.focusWidget(), static_cast<QWidget *>(ok));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
    });
    QVERIFY(opened);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void FormTest::statusCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("keypad Enter") << "keypad Enter" << true;
    QTest::newRow("Space") << "Space" << true;
    QTest::newRow("Alt+O") << "Alt+O" << true;
    QTest::newRow("OK clicked") << "OK clicked" << true;
    QTest::newRow("close box") << "close box" << true;
    // Esc is the one way that must not close the status window.
    QTest::newRow("Esc") << "Esc" << false;
}

void FormTest::statusCloses()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);

    // Set inside the lambda so that it records only what the key or click itself did.
    bool closedByItself = false;
    const bool opened = withStatusOpen(ui.status(), [&](QDialog &status) {
        QWidget *focus = status.focusWidget();
        if (how == QLatin1String("Return"))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == QLatin1String("keypad Enter"))
            QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("Space"))
            QTest::keyClick(focus, Qt::Key_Space);
        else if (how == QLatin1String("Alt+O"))
            QTest::keyClick(focus, Qt::Key_O, Qt::AltModifier);
        else if (how == QLatin1String("OK clicked"))
            QTest::mouseClick(Form2Controls(&status).ok(), Qt::LeftButton);
        else if (how == QLatin1String("close box"))
            status.close();
        else
            QTest::keyClick(focus, Qt::Key_Escape);

        // The closing may be handled after the event returns, so QTRY_VERIFY waits for it.
        if (closes)
            QTRY_VERIFY(!status.isVisible());
        // For Esc the window is still visible here, so this stays false.
        closedByItself = !status.isVisible();
    });
    QVERIFY(opened);
    QCOMPARE(closedByItself, closes);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void FormTest::statusIsBuiltAfresh()
{
    // A QPointer turns null when its object is destroyed, so a null first proves the closed window
    // was deleted.
    QPointer<QDialog> first;
    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) {
        first = &status;
        status.close();
    }));
    QVERIFY2(first.isNull(), "the status window outlived its closing");

    // The next opening runs the load step again and shows the vitals of now.
    m_draws.script({0});
    QTest::mouseClick(ui.eten(), Qt::LeftButton);
    QStringList shown;
    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) { shown = shownValues(status); }));
    QCOMPARE(shown, vitalsAsText(pet()));
    // Guards that eten really moved the vitals, or the comparison above would prove nothing.
    QVERIFY(shown != (QStringList{"50", "50", "100"}));
}

void FormTest::timerRunsWhileStatusOpen()
{
    // Rebuilt with a 10 ms timer so that ticks come quickly.
    build(std::chrono::milliseconds(10));
    QStringList shownAtFirst;
    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) {
        shownAtFirst = shownValues(status);
        const int vrolijkAtOpening = shownAtFirst[0].toInt();
        // Ticks keep coming behind the modal window...
        QTRY_VERIFY(pet().vrolijk() <= vrolijkAtOpening - 10);
        // ...while it keeps what it read when it opened.
        QCOMPARE(shownValues(status), shownAtFirst);
        QTest::keyClick(status.focusWidget(), Qt::Key_Return);
    }));

    // With the timer stopped, pet() and the next opening read the same values.
    ui.timer1()->stop();
    QStringList shownAgain;
    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) { shownAgain = shownValues(status); }));
    QCOMPARE(shownAgain, vitalsAsText(pet()));
    // The new opening shows the lower vrolijk, at least 10 below the first one.
    QVERIFY(shownAgain[0].toInt() <= shownAtFirst[0].toInt() - 10);
}

void FormTest::mainWindowBlockedWhileStatusOpen()
{
    // Input goes through the window system, as a player's does, so that the
    // modal window can hold it back.
    QWindow *window = m_form->windowHandle();
    // Clicks through the QWindow at the control's centre in main-window coordinates, so that
    // modality can hold the click back.
    const auto clickOn = [&](QWidget *target) {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapTo(m_form.get(), target->rect().center()));
    };

    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) {
        for (QWidget *target : {static_cast<QWidget *>(ui.eten()), static_cast<QWidget *>(ui.straf()),
                                static_cast<QWidget *>(ui.homepage()),
                                static_cast<QWidget *>(ui.image1()),
                                static_cast<QWidget *>(ui.text1())})
            clickOn(target);
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Question, Qt::Key_Return})
            QTest::keyClick(window, key);
        QVERIFY(status.isVisible());
        QTest::keyClick(status.focusWidget(), Qt::Key_Return);
    }));
    // Nothing may have happened behind the modal window: no draw, no home page request, an empty
    // box and the greeting unchanged.
    QVERIFY(m_draws.drawn().empty());
    QVERIFY(m_homePageRequests.empty());
    QCOMPARE(ui.text1()->text(), QString());
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::begroeting));

    // Closed, the main window takes the same input again.
    m_draws.script({0});
    // The same click through the window now works: draw 0 gives lines::eten[0].
    clickOn(ui.eten());
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::eten[0]));
}
