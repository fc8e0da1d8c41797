// The question box Text1 and its button "&Vraag": the change rule, Enter,
// the click that selects everything, and how a question's Reaction is shown.
#include "windows_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTestEventList>

namespace {

// The speech shown when the question does not end in "?". In every row that expects it, no reply
// is drawn and vrolijk stays at 50.
const QString rebuke = QStringLiteral("Behoren vragen niet te eindigen met een vraagteken?");

} // namespace

// Each row is a sequence of edits to the box and whether "&Vraag" must be enabled afterwards. A
// single blank counts as text, and an emptied box counts as empty, however it got there.
void WindowsTest::changeRule_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<bool>("vraagEnabled");

    QTestEventList typed;
    typed.addKeyClicks(QStringLiteral("a"));
    QTest::newRow("one character") << typed << true;

    // Starts from the "a" of the row above, so the Backspace leaves the box empty again.
    QTestEventList deleted = typed;
    deleted.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("typed and deleted") << deleted << false;

    QTestEventList blank;
    blank.addKeyClick(Qt::Key_Space);
    QTest::newRow("a single blank") << blank << true;

    QTestEventList cut;
    cut.addKeyClicks(QStringLiteral("Hoi?"));
    // Ctrl+A selects all of "Hoi?" so that Ctrl+X empties the box and leaves the text on the
    // clipboard for the next row to paste back.
    cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    QTest::newRow("cut") << cut << false;

    QTestEventList pasted = cut;
    pasted.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("cut and pasted back") << pasted << true;

    // Undo after typing must disable the button just as deleting does.
    QTestEventList undone = typed;
    undone.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    QTest::newRow("typed and undone") << undone << false;
}

// Checks that the button is enabled exactly when the box holds text. An empty m_drawsAsked shows
// that no edit asked the pet for a reply.
void WindowsTest::changeRule()
{
    QFETCH(QTestEventList, events);
    QFETCH(bool, vraagEnabled);

    events.simulate(text1());
    QCOMPARE(button("Command1")->isEnabled(), vraagEnabled);
    QCOMPARE(!text1()->text().isEmpty(), vraagEnabled);
    QVERIFY(m_drawsAsked.isEmpty());
}

// Rows of: text typed, how the question is put, the scripted draws, the speech expected, the box's
// text afterwards and vrolijk afterwards. An answer raises vrolijk from 50 to 65 and empties the
// box.
void WindowsTest::asking_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "Return", "keypad Enter" or "Vraag"
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("speech");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("vrolijk");

    const QString question = QStringLiteral("Hoe gaat het?");
    const QString answer3 = QStringLiteral("Dit soort vragen liggen beneden mijn niveau.");
    const QString refusal = QStringLiteral("Ik wens niet meer met je te praten!");

    // Enter asks even while "&Vraag" is disabled.
    QTest::newRow("empty box, Return")
        << QString() << "Return" << QList<int>{} << rebuke << QString() << 50;
    QTest::newRow("empty box, keypad Enter")
        << QString() << "keypad Enter" << QList<int>{} << rebuke << QString() << 50;
    QTest::newRow("answer, Return")
        << question << "Return" << QList<int>{3} << answer3 << QString() << 65;
    QTest::newRow("answer, keypad Enter")
        << question << "keypad Enter" << QList<int>{3} << answer3 << QString() << 65;
    QTest::newRow("answer, Vraag")
        << question << "Vraag" << QList<int>{3} << answer3 << QString() << 65;
    // A draw of 10 refuses: the question stays in the box, so "&Vraag" stays enabled, and vrolijk
    // stays at 50.
    QTest::newRow("refusal, Return")
        << question << "Return" << QList<int>{10} << refusal << question << 50;
    QTest::newRow("refusal, Vraag")
        << question << "Vraag" << QList<int>{10} << refusal << question << 50;
    // A lone "?" already counts as a question: it draws a reply (8 here) and raises vrolijk to 65
    // like any answer.
    QTest::newRow("question mark alone")
        << QStringLiteral("?") << "Return" << QList<int>{8}
        << QStringLiteral("Ik zeg maar zo: ik zeg niks!") << QString() << 65;
    // Only a final "?" counts. A blank after it, or the inverted "¿", gets the rebuke with no
    // draw.
    QTest::newRow("blank after the question mark") << QStringLiteral("Hoe gaat het? ") << "Return"
                                                   << QList<int>{} << rebuke << QString() << 50;
    QTest::newRow("inverted question mark")
        << QStringLiteral(u"Hoe gaat het¿") << "Vraag" << QList<int>{} << rebuke << QString() << 50;
}

// Types the text, scripts the draws, then asks in the row's way and checks the speech, the box,
// the button, vrolijk and the draws asked.
void WindowsTest::asking()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QList<int>, draws);
    QFETCH(QString, speech);
    QFETCH(QString, boxAfter);
    QFETCH(int, vrolijk);

    QTest::keyClicks(text1(), typed);
    // Filled before asking because the draw function is called during the key press or click and
    // takes values from the front of m_draws.
    m_draws.assign(draws.begin(), draws.end());
    if (how == QLatin1String("Return"))
        QTest::keyClick(text1(), Qt::Key_Return);
    else if (how == QLatin1String("keypad Enter"))
        QTest::keyClick(text1(), Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::mouseClick(button("Command1"), Qt::LeftButton);

    QCOMPARE(tekst()->text(), speech);
    QCOMPARE(text1()->text(), boxAfter); // Enter inserted nothing
    QCOMPARE(button("Command1")->isEnabled(), !boxAfter.isEmpty());
    QCOMPARE(int(pet().vrolijk()), vrolijk);
    // Every draw was asked with 11, and there were exactly as many draws as were scripted; no row
    // asks twice.
    QCOMPARE(m_drawsAsked, QList<int>(draws.size(), 11));
}

// The handler records the speech label at the moment the box becomes empty. Equal to answer5, this
// shows that the label is set before the box is cleared.
void WindowsTest::speechComesBeforeTheBoxEmpties()
{
    QString speechWhenEmptied;
    connect(text1(), &QLineEdit::textChanged, this, [&](const QString &text) {
        if (text.isEmpty())
            speechWhenEmptied = tekst()->text();
    });
    QTest::keyClicks(text1(), QStringLiteral("Waarom?"));
    m_draws = {5};
    QTest::keyClick(text1(), Qt::Key_Return);

    const QString answer5 =
        QStringLiteral("Op deze vraag kan ik wel een enigszins positief antwoord geven.");
    QCOMPARE(speechWhenEmptied, answer5);
    QCOMPARE(tekst()->text(), answer5);
    QVERIFY(!button("Command1")->isEnabled());
}

// Once vrolijk is at 100, asking shows another line, draws nothing and keeps the question in the
// box. So m_drawsAsked stays at the four draws of the loop.
void WindowsTest::saturatedQuestionStays()
{
    // Four answers make the pet as happy as it gets: 65, 80, 95, then 110 held at 100.
    for (std::int16_t answer : {0, 1, 2, 4}) {
        QTest::keyClicks(text1(), QStringLiteral("Nog een vraag?"));
        m_draws = {answer};
        QTest::keyClick(text1(), Qt::Key_Return);
        QCOMPARE(text1()->text(), QString());
    }
    QCOMPARE(int(pet().vrolijk()), 100);

    QTest::keyClicks(text1(), QStringLiteral("En nu?"));
    // Asked twice to show that a held question can be asked again with the same result.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(text1(), Qt::Key_Return);
        QCOMPARE(tekst()->text(), QStringLiteral("Je lult me de oren van m'n lijf man!"));
        QCOMPARE(text1()->text(), QStringLiteral("En nu?"));
        QVERIFY(button("Command1")->isEnabled());
    }
    QCOMPARE(m_drawsAsked.size(), 4);
}

// After a refused click, focus stays on "&Vraag". After an answer the box empties and the button
// disables, and focus is then back on Text1.
void WindowsTest::focusReturnsToBoxAfterVraag()
{
    QTest::keyClicks(text1(), QStringLiteral("Wat?"));
    m_draws = {10};
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), control("Command1")); // refused: the box keeps its text

    m_draws = {0};
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(text1()->text(), QString());
    QVERIFY(!button("Command1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), control("Text1"));
}

void WindowsTest::altVOnEmptyBoxDoesNothing()
{
    // Alt+V is the "&Vraag" mnemonic. With the box empty, the button is disabled, so the shortcut
    // neither presses it nor draws, and the greeting stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QVERIFY(!button("Command1")->isDown());
    QCOMPARE(text1()->text(), QString());
    QCOMPARE(tekst()->text(), QStringLiteral("Hoi, ik ben de Knuffeloor!"));
    QVERIFY(m_drawsAsked.isEmpty());

    // Return still asks on an empty box and gets the rebuke, although "&Vraag" is disabled.
    QTest::keyClick(text1(), Qt::Key_Return);
    QCOMPARE(tekst()->text(), rebuke);
}

// A click, a double click and a drag would normally place the caret, select a word or select a
// part. Each must select the whole text here.
void WindowsTest::clickSelectsWholeText_data()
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

// The Tab moves focus off the box first, so the mouse gesture is what brings focus back, and that
// gesture must select the whole question.
void WindowsTest::clickSelectsWholeText()
{
    QFETCH(QTestEventList, mouse);

    const QString question = QStringLiteral("Hoe oud ben jij?");
    QTest::keyClicks(text1(), question);
    QTest::keyClick(text1(), Qt::Key_Tab); // the click comes from elsewhere
    mouse.simulate(text1());
    QCOMPARE(text1()->selectedText(), question);

    // Typing now replaces the whole question.
    QTest::keyClicks(text1(), QStringLiteral("x"));
    QCOMPARE(text1()->text(), QStringLiteral("x"));
}

// Selects the whole question by a click, then tabs to the button. The selection must still be
// there and still be drawn.
void WindowsTest::selectionStaysWhenFocusLeaves()
{
    const QString question = QStringLiteral("Hoe oud ben jij?");
    QTest::keyClicks(text1(), question);
    QTest::mouseClick(text1(), Qt::LeftButton, {}, QPoint(10, 12));
    QTest::keyClick(text1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("Command1"));

    QCOMPARE(text1()->selectedText(), question);
    const QColor highlight = text1()->palette().color(QPalette::Highlight);
    const QImage box = text1()->grab().toImage();
    bool highlighted = false;
    // Scans the middle pixel row of the box's picture and stops at the first pixel in the
    // palette's highlight color.
    for (int x = 0; x < box.width() && !highlighted; ++x)
        highlighted = QColor(box.pixel(x, box.height() / 2)) == highlight;
    QVERIFY2(highlighted, "the selection is not shown once the box has lost the focus");
}

void WindowsTest::longPasteIsKeptWhole()
{
    // The box has no length limit of its own (a QLineEdit stops at 32767).
    const QString question = QString(40000, QLatin1Char('a')) + QLatin1Char('?');
    QGuiApplication::clipboard()->setText(question);
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    // 40000 letters plus the "?" gives 40001 characters, all kept.
    QCOMPARE(text1()->text().size(), question.size());

    // A draw of 4 answers even a question this long, and the box is emptied afterwards.
    m_draws = {4};
    QTest::keyClick(text1(), Qt::Key_Return);
    QCOMPARE(tekst()->text(),
             QStringLiteral("Gaan we nog veel van dit soort debiele vragen stellen?"));
    QCOMPARE(text1()->text(), QString());
}
