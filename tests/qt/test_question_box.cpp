// The question box Text1 and its button "&Vraag" as real input reaches them:
// every kind of edit, Enter, the button, the click that selects everything,
// the focus, and how a question's Reaction is shown.
#include "form_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTestEventList>

namespace {

// The line the pet answers to an empty question; the empty-box row of asking and
// altVOnEmptyBoxDoesNothing both expect it.
const QString rebuke = fromUtf8(lines::vraagGeenVraag);

} // namespace

// Each row is a series of key events replayed into the box, with whether "&Vraag" should be
// enabled after them; the rows cover typing, deleting, cutting, pasting and undoing.
void FormTest::changeRule_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<bool>("vraagEnabled");

    QTestEventList typed;
    typed.addKeyClicks(QStringLiteral("a"));
    QTest::newRow("one character") << typed << true;

    // Copying typed and adding a Backspace gives "a" followed by its deletion, so the box ends
    // empty.
    QTestEventList deleted = typed;
    deleted.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("typed and deleted") << deleted << false;

    QTestEventList cut;
    cut.addKeyClicks(QStringLiteral("Hoi?"));
    // Ctrl+A selects all of "Hoi?" so that Ctrl+X cuts the whole text and leaves the box empty.
    cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    QTest::newRow("cut") << cut << false;

    // Built on the cut row, so the clipboard holds "Hoi?" when Ctrl+V comes and the same text
    // returns.
    QTestEventList pasted = cut;
    pasted.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("cut and pasted back") << pasted << true;

    QTestEventList undone = typed;
    // Ctrl+Z takes back the typed "a", so the undo path must update the button as well.
    undone.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("typed and undone") << undone << false;
}

void FormTest::changeRule()
{
    QFETCH(QTestEventList, events);
    QFETCH(bool, vraagEnabled);

    events.simulate(ui.text1());
    QCOMPARE(ui.vraag()->isEnabled(), vraagEnabled);
    // The button's state must match whether the box holds text, so the enabled rule is tested
    // against the text and not only against the kind of edit.
    QCOMPARE(!ui.text1()->text().isEmpty(), vraagEnabled);
    // Editing alone must take no draw from m_draws.
    QVERIFY(m_draws.drawn().empty());
}

// Rows give the typed text, how the question is sent, the draws scripted for it, the label text
// expected afterwards and the text the box should keep.
void FormTest::asking_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "Return", "keypad Enter" or "Vraag"
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("speech");
    QTest::addColumn<QString>("boxAfter");

    const QString question = QStringLiteral("Hoe gaat het?");
    const QString answer3 = fromUtf8(lines::vraag[3]);
    const QString refusal = fromUtf8(lines::vraag[10]);

    // Enter asks even while "&Vraag" is disabled.
    QTest::newRow("empty box, Return")
        << QString() << "Return" << QList<int>{} << rebuke << QString();
    // Draw 3 makes the reply lines::vraag[3], and the box is emptied after an answer.
    QTest::newRow("answer, Return")
        << question << "Return" << QList<int>{3} << answer3 << QString();
    QTest::newRow("answer, keypad Enter")
        << question << "keypad Enter" << QList<int>{3} << answer3 << QString();
    QTest::newRow("answer, Vraag")
        << question << "Vraag" << QList<int>{3} << answer3 << QString();
    // Draw 10 gives the refusal, and a refused question stays in the box.
    QTest::newRow("refusal, Return")
        << question << "Return" << QList<int>{10} << refusal << question;
    QTest::newRow("refusal, Vraag")
        << question << "Vraag" << QList<int>{10} << refusal << question;
}

void FormTest::asking()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QList<int>, draws);
    QFETCH(QString, speech);
    QFETCH(QString, boxAfter);

    QTest::keyClicks(ui.text1(), typed);
    // The draws are queued before sending so the reaction is fixed; the empty-box row queues none
    // because the rebuke takes no draw.
    script(draws);
    if (how == QLatin1String("Return"))
        QTest::keyClick(ui.text1(), Qt::Key_Return);
    else if (how == QLatin1String("keypad Enter"))
        QTest::keyClick(ui.text1(), Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::mouseClick(ui.vraag(), Qt::LeftButton);

    QCOMPARE(ui.tekst()->text(), speech);
    QCOMPARE(ui.text1()->text(), boxAfter); // Enter inserted nothing
    // "&Vraag" stays enabled only when the box kept its question, as after a refusal.
    QCOMPARE(ui.vraag()->isEnabled(), !boxAfter.isEmpty());
    // One 11 per scripted draw: the empty box asks for nothing and every sent question asks
    // exactly once.
    QCOMPARE(asked(), QList<int>(draws.size(), 11));
}

// Refused, the question stays and the focus stays on the clicked button; answered (draw 0), the
// box empties, the button is disabled and the focus goes back to the box.
void FormTest::focusReturnsToBoxAfterVraag()
{
    QTest::keyClicks(ui.text1(), QStringLiteral("Wat?"));
    m_draws.script({10});
    QTest::mouseClick(ui.vraag(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui.vraag()); // refused: the box keeps its text

    m_draws.script({0});
    QTest::mouseClick(ui.vraag(), Qt::LeftButton);
    QCOMPARE(ui.text1()->text(), QString());
    QVERIFY(!ui.vraag()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), ui.text1());
}

// With the box empty, Alt+V does not press the disabled button: nothing is drawn and the greeting
// stays.
void FormTest::altVOnEmptyBoxDoesNothing()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QVERIFY(!ui.vraag()->isDown());
    QCOMPARE(ui.text1()->text(), QString());
    QCOMPARE(ui.tekst()->text(), fromUtf8(lines::begroeting));
    QVERIFY(m_draws.drawn().empty());

    // Return in the box still asks while the button is disabled, and gives the rebuke.
    QTest::keyClick(ui.text1(), Qt::Key_Return);
    QCOMPARE(ui.tekst()->text(), rebuke);
}

// Three mouse gestures, all at y 12 inside the box, that must each end with the whole text
// selected.
void FormTest::clickSelectsWholeText_data()
{
    QTest::addColumn<QTestEventList>("mouse");

    QTestEventList click;
    click.addMouseClick(Qt::LeftButton, {}, QPoint(40, 12));
    QTest::newRow("click") << click;

    QTestEventList doubleClick;
    doubleClick.addMouseDClick(Qt::LeftButton, {}, QPoint(40, 12));
    doubleClick.addMouseRelease(Qt::LeftButton, {}, QPoint(40, 12)); // QTest leaves it out
    QTest::newRow("double click on a word") << doubleClick;

    QTestEventList drag;
    drag.addMousePress(Qt::LeftButton, {}, QPoint(20, 12));
    drag.addMouseMove(QPoint(70, 12));
    drag.addMouseRelease(Qt::LeftButton, {}, QPoint(70, 12));
    QTest::newRow("drag over a part") << drag;
}

void FormTest::clickSelectsWholeText()
{
    QFETCH(QTestEventList, mouse);

    const QString question = QStringLiteral("Hoe oud ben jij?");
    QTest::keyClicks(ui.text1(), question);
    // Tab moves the focus away first, so the gesture under test is the one that brings it back.
    QTest::keyClick(ui.text1(), Qt::Key_Tab); // the click comes from elsewhere
    mouse.simulate(ui.text1());
    QCOMPARE(ui.text1()->selectedText(), question);

    // Typing now replaces the whole question.
    QTest::keyClicks(ui.text1(), QStringLiteral("x"));
    QCOMPARE(ui.text1()->text(), QStringLiteral("x"));
}

void FormTest::selectionStaysWhenFocusLeaves()
{
    const QString question = QStringLiteral("Hoe oud ben jij?");
    QTest::keyClicks(ui.text1(), question);
    // A click inside the box, which must leave the whole question selected.
    QTest::mouseClick(ui.text1(), Qt::LeftButton, {}, QPoint(10, 12));
    QTest::keyClick(ui.text1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.vraag());

    QCOMPARE(ui.text1()->selectedText(), question);
    // The selection must still be drawn after the box loses the focus, so the middle row of the
    // box's image is searched for the palette's highlight colour.
    const QColor highlight = ui.text1()->palette().color(QPalette::Highlight);
    const QImage box = ui.text1()->grab().toImage();
    bool highlighted = false;
    // Stops at the first pixel that has the highlight colour.
    for (int x = 0; x < box.width() && !highlighted; ++x)
        highlighted = QColor(box.pixel(x, box.height() / 2)) == highlight;
    QVERIFY2(highlighted, "the selection is not shown once the box has lost the focus");
}

void FormTest::longPasteIsKeptWhole()
{
    // The box has no length limit of its own (a QLineEdit stops at 32767).
    const QString question = QString(40000, QLatin1Char('a')) + QLatin1Char('?');
    QGuiApplication::clipboard()->setText(question);
    QTest::keyClick(ui.text1(), Qt::Key_V, Qt::ControlModifier);
    // All 40001 characters must arrive through the clipboard paste.
    QCOMPARE(ui.text1()->text().size(), question.size());

    // Draw 4 answers the long question with lines::vraag[4] and empties the box, as a short
    // question would.
    m_draws.script({4});
    QTest::keyClick(ui.text1(), Qt::Key_Return);
    QCOMPARE(ui.tekst()->text(),
             fromUtf8(lines::vraag[4]));
    QCOMPARE(ui.text1()->text(), QString());
}
