// Random play: tens of thousands of seeded random events on the real main
// window, with the invariants checked after every one of them, and where the
// event's meaning is known (a click on a control, Enter in the box, Space on a
// button, an access key), the window's effect compared with a shadow pet
// given the same start and the same draws.
#include "hardening_test.h"

#include "tests/support/form2_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int defaultEvents = 20000;
constexpr std::uint64_t defaultSeed = 0x4b6e7566; // any fixed seed reproduces a run

// Pieces that typed and pasted texts are made of: plain words, the question
// mark and its look-alikes, accents, a surrogate pair, controls.
const QStringList &typedPieces()
{
    static const QStringList pieces = {
        QStringLiteral("a"),          QStringLiteral("Hoe"),    QStringLiteral(" "),
        QStringLiteral("?"),          QStringLiteral("?"),      QStringLiteral("gaat het"),
        QStringLiteral("\u00bf"),     QStringLiteral("\uff1f"), QStringLiteral("\u00e9"),
        QStringLiteral("\u00dc"),     QStringLiteral("&"),      QStringLiteral("7"),
        QStringLiteral("\U0001F600"), QStringLiteral("\u0301"), QStringLiteral("\u202e"),
    };
    return pieces;
}

// Pasting can bring in what typing cannot: lone surrogates and controls.
const QStringList &pastedPieces()
{
    static const QStringList pieces = [] {
        QStringList all = typedPieces();
        all << QString(QChar(0xD800)) << QString(QChar(0xDFFF)) << QStringLiteral("\t")
            << QStringLiteral("\n") << QStringLiteral("\r") << QString(QChar(0))
            << QStringLiteral("\u0007") << QStringLiteral("\u007f");
        return all;
    }();
    return pieces;
}

QString randomText(SeededRandom &rng, const QStringList &pieces, int most)
{
    QString text;
    for (int n = 1 + rng.below(most); n > 0; --n)
        text += pieces.at(rng.below(static_cast<int>(pieces.size())));
    return text;
}

// What an event must do, where that is known.
struct Meaning {
    bool known = false;           // false: only the invariants are checked
    std::optional<Action> action; // the one operation of the pet it calls, if any
    bool textStays = true;        // the box keeps its text unless the reaction empties it
    int homePageRequests = 0;
};

Meaning unknown()
{
    return {};
}
Meaning noOp(bool textStays = true)
{
    return {true, std::nullopt, textStays, 0};
}
Meaning op(Action a)
{
    return {true, a, true, 0};
}

} // namespace

// Drives the window; owns the seeded generator of events and the checks.
class RandomPlayer : public QObject {
  public:
    RandomPlayer(Form1 &form, const std::vector<Draw> &drawn,
                 const std::vector<QPointer<QWidget>> &requests, std::uint64_t seed)
        : m_form(form)
        , m_ui(&form)
        , m_drawn(drawn)
        , m_requests(requests)
        , m_rng(seed)
    {
        m_text1 = m_ui.text1();
        m_tekst = m_ui.tekst();
        m_controls = {m_ui.vraag(),    m_ui.eten(),  m_ui.straf(), m_ui.aaien(),
                      m_ui.wassen(),   m_ui.status(), m_ui.homepage(), m_ui.text1(),
                      m_ui.tekst(),    m_ui.label1(), m_ui.image1(),   m_ui.image2()};
        connect(m_ui.timer1(), &QTimer::timeout, this, [this] { ++m_ticks; });
        // Connected after the window's own handlers, so these run right after
        // the pet's operation and tell how many ticks came before it.
        const auto opDone = [this] { m_ticksAtOp = m_ticks; };
        for (auto *button : form.findChildren<QAbstractButton *>())
            connect(button, &QAbstractButton::clicked, this, opDone);
        connect(m_ui.image1(), &Picture::clicked, this, opDone);
        connect(m_text1, &QLineEdit::returnPressed, this, opDone);
        // Whichever event opens the status window, this drives it from
        // inside its modal loop.
        m_statusWatch.setInterval(1);
        connect(&m_statusWatch, &QTimer::timeout, this, &RandomPlayer::playStatusWindow);
        m_statusWatch.start();
        qApp->installEventFilter(this);
    }

    ~RandomPlayer() override { qApp->removeEventFilter(this); }

    // Plays `events` events; returns the first fault found, or an empty string.
    QString play(int events)
    {
        for (m_event = 1; m_event <= events && m_failure.isEmpty(); ++m_event) {
            const Snapshot before = snapshot();
            m_ticksAtOp = -1;
            const Meaning meaning = act();
            if (m_statusOpenings != before.statusOpenings) {
                // As a window manager does when a dialog closes, the main
                // window becomes active again (the offscreen platform leaves
                // no window active).
                m_form.activateWindow();
                if (!HardeningTest::waitFor([&] { return m_form.isActiveWindow(); }))
                    fail(QStringLiteral("the main window does not become active again"));
            }
            check(before, meaning);
        }
        return m_failure.isEmpty() ? QString()
                                   : m_failure + QStringLiteral("\nlast events:\n") +
                                         m_recent.join(QLatin1Char('\n'));
    }

    int ticks() const { return m_ticks; }
    int statusOpenings() const { return m_statusOpenings; }
    int comparedWithShadow() const { return m_compared; }
    int answered() const { return m_answered; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The status window reads the vitals while it is built, and is shown
        // right after: these are the numbers it must go on showing.
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Form2"))
            m_atOpening = vitals();
        return false;
    }

  private:
    struct Snapshot {
        Vitals vitals;
        QString tekst, text;
        std::size_t draws;
        int ticks;
        std::size_t requests;
        int statusOpenings;
    };

    Vitals vitals() const { return m_form.pet().vitals(); }

    Snapshot snapshot() const
    {
        return {vitals(), m_tekst->text(),   m_text1->text(), m_drawn.size(),
                m_ticks,  m_requests.size(), m_statusOpenings};
    }

    void note(const QString &what)
    {
        m_recent.append(QStringLiteral("  event %1: %2").arg(m_event).arg(what));
        if (m_trace)
            std::fprintf(stderr, "%s\n", qPrintable(m_recent.back()));
        if (m_recent.size() > 15)
            m_recent.removeFirst();
    }

    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("event %1: %2").arg(m_event).arg(what);
    }

    QWidget *focus() const
    {
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget : &m_form;
    }

    // Where keys typed while the status window is open go.
    static QWidget *focusIn(QDialog *status)
    {
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget : status;
    }

    static QString nameOf(const QWidget *widget)
    {
        return widget ? widget->objectName() : QStringLiteral("(none)");
    }

    // The control under a point of the window, as a click there would find it.
    QWidget *controlAt(QPoint point) const
    {
        for (QWidget *w = m_form.childAt(point); w && w != &m_form; w = w->parentWidget())
            if (m_controls.contains(w))
                return w;
        return nullptr;
    }

    // What a click or Space on a button does.
    Meaning pressOf(const QWidget *control) const
    {
        if (!control || !control->isEnabled())
            return noOp();
        if (const auto action = m_ui.actionOf(control))
            return op(*action);
        if (control == m_ui.homepage())
            return {true, std::nullopt, true, 1};
        return noOp(); // the status window, the box, labels and the balloon
    }

    void typeInto(QWidget *widget, const QString &text)
    {
        // One key event a character; a surrogate pair is one character.
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString character(text.at(i));
            if (text.at(i).isHighSurrogate() && i + 1 < text.size())
                character += text.at(++i);
            const char16_t c = character.at(0).unicode();
            const auto key = c < 0x80 && QChar(c).isLetterOrNumber()
                                 ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                                 : (c == u' ' ? Qt::Key_Space : Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, widget, key, character, Qt::NoModifier);
        }
    }

    Meaning act()
    {
        const int roll = m_rng.below(100);
        QWidget *target = focus();
        const bool inBox = target == m_text1;
        const Meaning typing = inBox ? noOp(false) : unknown();

        if (roll < 32) { // a click on a control, or anywhere in the window
            QPoint point;
            if (m_rng.chance(75)) {
                const QRect box = m_controls.at(m_rng.below(int(m_controls.size())))->geometry();
                point = box.topLeft() + QPoint(m_rng.below(box.width()), m_rng.below(box.height()));
            } else {
                point = QPoint(m_rng.below(m_form.width()), m_rng.below(m_form.height()));
            }
            QWidget *control = controlAt(point);
            const Meaning meaning = pressOf(control);
            note(QStringLiteral("click at (%1, %2) on %3")
                     .arg(point.x())
                     .arg(point.y())
                     .arg(nameOf(control)));
            QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, point);
            return meaning;
        }
        if (roll < 46) {
            const QString text = randomText(m_rng, typedPieces(), 6);
            note(QStringLiteral("type %1 into %2").arg(printable(text), nameOf(target)));
            typeInto(target, text);
            return typing;
        }
        if (roll < 56) {
            const auto key = m_rng.chance(80) ? Qt::Key_Return : Qt::Key_Enter;
            note(QStringLiteral("Enter into %1").arg(nameOf(target)));
            QTest::keyClick(target, key);
            return inBox ? op(Action::Vraag) : unknown();
        }
        if (roll < 64) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> edits[] = {
                {Qt::Key_Backspace, {}},
                {Qt::Key_Delete, {}},
                {Qt::Key_Left, {}},
                {Qt::Key_Right, Qt::ShiftModifier},
                {Qt::Key_Home, {}},
                {Qt::Key_End, Qt::ShiftModifier},
                {Qt::Key_A, Qt::ControlModifier},
                {Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_Backspace, Qt::ControlModifier},
            };
            const auto &[key, modifiers] = edits[m_rng.below(int(std::size(edits)))];
            note(QStringLiteral("edit key %1/%2 into %3")
                     .arg(key, 0, 16)
                     .arg(modifiers.toInt(), 0, 16)
                     .arg(nameOf(target)));
            QTest::keyClick(target, key, modifiers);
            return typing;
        }
        if (roll < 72) {
            // Now and then a long one.
            const QString text = m_rng.chance(2)
                                     ? QString(20000, QLatin1Char('x')) + QLatin1Char('?')
                                     : randomText(m_rng, pastedPieces(), 8);
            note(QStringLiteral("paste %1 into %2").arg(printable(text), nameOf(target)));
            QGuiApplication::clipboard()->setText(text);
            if (m_rng.chance(80))
                QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            return typing;
        }
        if (roll < 80) {
            const bool back = m_rng.chance(40);
            note(QStringLiteral("%1 from %2").arg(back ? "Shift+Tab" : "Tab", nameOf(target)));
            QTest::keyClick(target, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            return noOp();
        }
        if (roll < 86) {
            note(QStringLiteral("Space on %1").arg(nameOf(target)));
            const Meaning meaning = inBox ? noOp(false) : pressOf(target);
            QTest::keyClick(target, Qt::Key_Space);
            return meaning;
        }
        if (roll < 88) {
            const std::pair<char, QAbstractButton *> keys[] = {
                {'V', m_ui.vraag()},  {'E', m_ui.eten()},     {'A', m_ui.aaien()},
                {'W', m_ui.wassen()}, {'H', m_ui.homepage()}, {'S', nullptr},
            };
            const auto &[letter, button] = keys[m_rng.below(int(std::size(keys)))];
            note(QStringLiteral("Alt+%1 in %2").arg(QLatin1Char(letter)).arg(nameOf(target)));
            // Alt+S is shared by "&Straf" and "&Status"; what it does is the
            // window's own choice, so only the invariants hold for it.
            const Meaning meaning = button ? pressOf(button) : unknown();
            QTest::keyClick(target, static_cast<Qt::Key>(letter), Qt::AltModifier);
            // An access key clicks its button after a short animation.
            if (button && !HardeningTest::waitFor([&] { return !button->isDown(); }))
                fail(QStringLiteral("the button of Alt+%1 stays down").arg(QLatin1Char(letter)));
            return meaning;
        }
        if (roll < 96) {
            const int ms = m_rng.below(6);
            note(QStringLiteral("wait %1 ms").arg(ms));
            HardeningTest::letTimePass(ms);
            return noOp();
        }
        // A drag: pressed in one place, released in another, perhaps across
        // the question box's text or from one button to another.
        const auto anywhere = [&] {
            return QPoint(m_rng.below(m_form.width()), m_rng.below(m_form.height()));
        };
        const QPoint from = anywhere();
        const QPoint to =
            m_rng.chance(50)
                ? anywhere()
                : QPoint(std::clamp(from.x() + m_rng.below(61) - 30, 0, m_form.width() - 1),
                         from.y());
        note(QStringLiteral("drag from (%1, %2) to (%3, %4)")
                 .arg(from.x())
                 .arg(from.y())
                 .arg(to.x())
                 .arg(to.y()));
        QWindow *window = m_form.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        return unknown();
    }

    static QString printable(const QString &text)
    {
        if (text.size() > 40)
            return QStringLiteral("<%1 characters>").arg(text.size());
        QString out;
        for (QChar c : text)
            out += c.isPrint() && !c.isSurrogate()
                       ? QString(c)
                       : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        return QLatin1Char('"') + out + QLatin1Char('"');
    }

    void check(const Snapshot &before, const Meaning &meaning)
    {
        if (QApplication::activeModalWidget())
            return fail(QStringLiteral("the status window is still open"));
        const QString text = m_text1->text();
        const bool enabled = m_ui.vraag()->isEnabled();
        if (enabled == text.isEmpty())
            return fail(QStringLiteral("\"&Vraag\" is %1 while the box holds %2")
                            .arg(enabled ? "enabled" : "disabled", printable(text)));
        if (!HardeningTest::speechTexts().contains(m_tekst->text()))
            return fail(
                QStringLiteral("the speech label shows %1").arg(printable(m_tekst->text())));
        const Vitals now = vitals();
        if (now.vrolijk > 100 || now.honger > 100 || now.schoon > 100)
            return fail(QStringLiteral("a vital above 100: %1").arg(HardeningTest::show(now)));
        for (auto i = before.draws; i < m_drawn.size(); ++i) {
            const Draw d = m_drawn[i];
            if ((d.n != 3 && d.n != 5 && d.n != 11) || d.r < 0 || d.r >= d.n)
                return fail(QStringLiteral("a draw of %1 among %2").arg(d.r).arg(d.n));
        }
        if (meaning.known)
            compareWithShadow(before, meaning);
    }

    // Replays the event on a pet of its own: the operation the event stands
    // for, with the draws the window's pet made, then the ticks that came
    // after it; the window must show what that gives.
    void compareWithShadow(const Snapshot &before, const Meaning &meaning)
    {
        ++m_compared;
        std::size_t next = before.draws;
        bool overdrawn = false;
        Pet shadow(before.vitals, [&](std::int16_t n) -> std::int16_t {
                       if (next >= m_drawn.size() || m_drawn[next].n != n) {
                           overdrawn = true;
                           return 0;
                       }
                       return m_drawn[next++].r;
                   });
        // Ticks that came before the operation (while an access key's button
        // was still going down), the operation, then the ticks after it.
        QString speech = before.tekst;
        const auto tick = [&] {
            if (const auto warning = shadow.tik().speech)
                speech = QString::fromStdString(*warning);
        };
        int t = before.ticks;
        for (; m_ticksAtOp >= 0 && t < m_ticksAtOp; ++t)
            tick();
        Reaction reaction;
        if (meaning.action)
            reaction = perform(shadow, *meaning.action, questionText(before.text));
        if (reaction.speech)
            speech = QString::fromStdString(*reaction.speech);
        if (meaning.action == Action::Vraag && reaction.clearQuestion && !before.text.isEmpty() &&
            reaction.speech != std::string(lines::vraagGeenVraag))
            ++m_answered;
        for (; t < m_ticks; ++t)
            tick();

        if (overdrawn || next != m_drawn.size())
            return fail(QStringLiteral("the window's pet drew %1 time(s); the event calls for %2")
                            .arg(m_drawn.size() - before.draws)
                            .arg(next - before.draws));
        const Vitals want = shadow.vitals();
        if (vitals() != want)
            return fail(QStringLiteral("vitals %1 after %2, expected %3")
                            .arg(HardeningTest::show(vitals()), HardeningTest::show(before.vitals),
                                 HardeningTest::show(want)));
        if (m_tekst->text() != speech)
            return fail(QStringLiteral("the speech label shows %1, expected %2")
                            .arg(printable(m_tekst->text()), printable(speech)));
        if (meaning.textStays) {
            const QString wantText = reaction.clearQuestion ? QString() : before.text;
            if (m_text1->text() != wantText)
                return fail(QStringLiteral("the box holds %1, expected %2")
                                .arg(printable(m_text1->text()), printable(wantText)));
        }
        const auto requests = m_requests.size() - before.requests;
        if (requests != std::size_t(meaning.homePageRequests))
            return fail(QStringLiteral("%1 home-page request(s), expected %2")
                            .arg(requests)
                            .arg(meaning.homePageRequests));
    }

    // Runs inside the status window's modal loop: time passes behind it, the
    // player pokes at both windows, and the numbers must stay those of the
    // moment it opened until it is closed one way or another.
    void playStatusWindow()
    {
        QPointer<QDialog> status = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!status || m_inStatusWindow)
            return;
        const QScopedValueRollback busy(m_inStatusWindow, true);
        ++m_statusOpenings;
        // A window manager activates a new modal window; offscreen, a second
        // one opened within the same event may be left inactive.
        // (QTest::qWaitForWindowActive would not do: a dialog counts as
        // active there while its parent window is.)
        status->activateWindow();
        if (!HardeningTest::waitFor([&] { return status && status->isActiveWindow(); })) {
            fail(QStringLiteral("the status window does not become active"));
            status->reject();
            return;
        }
        const Vitals opened = m_atOpening;
        const std::size_t draws = m_drawn.size();
        const std::size_t requests = m_requests.size();
        const QString text = m_text1->text();

        for (int steps = 1 + m_rng.below(6); steps > 0 && status; --steps) {
            switch (m_rng.below(5)) {
            case 0: {
                const int ms = m_rng.below(10);
                note(QStringLiteral("  status open: wait %1 ms").arg(ms));
                HardeningTest::letTimePass(ms);
                break;
            }
            case 1:
                note(QStringLiteral("  status open: Esc"));
                QTest::keyClick(focusIn(status), Qt::Key_Escape);
                break;
            case 2: {
                const QPoint point(m_rng.below(m_form.width()), m_rng.below(m_form.height()));
                note(QStringLiteral("  status open: click the main window at (%1, %2)")
                         .arg(point.x())
                         .arg(point.y()));
                QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, point);
                break;
            }
            case 3:
                note(QStringLiteral("  status open: type into the main window"));
                QTest::keyClick(m_form.windowHandle(), Qt::Key_Question, Qt::ShiftModifier);
                QTest::keyClick(m_form.windowHandle(), Qt::Key_Return);
                break;
            case 4:
                note(QStringLiteral("  status open: Tab"));
                QTest::keyClick(focusIn(status), Qt::Key_Tab);
                break;
            }
            if (!status || !status->isVisible())
                return fail(QStringLiteral("the status window closed by itself"));
            const auto shown = Form2Controls(status).shown();
            if (shown != opened)
                return fail(QStringLiteral("the status window shows %1, opened at %2")
                                .arg(Form2Controls(status).shownTexts().join(QLatin1String(", ")),
                                     HardeningTest::show(opened)));
        }
        if (m_drawn.size() != draws || m_requests.size() != requests || m_text1->text() != text)
            fail(QStringLiteral("the main window took input behind the status window"));

        auto *ok = Form2Controls(status).ok();
        switch (m_rng.below(5)) {
        case 0:
            note(QStringLiteral("  close status: Enter"));
            QTest::keyClick(focusIn(status), Qt::Key_Return);
            break;
        case 1:
            note(QStringLiteral("  close status: click OK"));
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 2:
            note(QStringLiteral("  close status: Alt+O"));
            QTest::keyClick(focusIn(status), Qt::Key_O, Qt::AltModifier);
            break;
        case 3:
            note(QStringLiteral("  close status: Space on OK"));
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        case 4:
            note(QStringLiteral("  close status: close box"));
            status->windowHandle()->close();
            break;
        }
        // Alt+O clicks "&OK" after a short animation.
        if (!HardeningTest::waitFor([&] { return !status || !status->isVisible(); })) {
            fail(QStringLiteral("the status window did not close"));
            status->reject();
        }
    }

    Form1 &m_form;
    Form1Controls m_ui;
    const std::vector<Draw> &m_drawn;
    const std::vector<QPointer<QWidget>> &m_requests;
    SeededRandom m_rng;
    QLineEdit *m_text1 = nullptr;
    QLabel *m_tekst = nullptr;
    QList<QWidget *> m_controls;
    QTimer m_statusWatch;
    bool m_inStatusWindow = false;
    Vitals m_atOpening{};
    int m_event = 0;
    int m_ticks = 0;
    int m_ticksAtOp = -1; // m_ticks when the event's operation ran
    int m_statusOpenings = 0;
    int m_compared = 0;
    int m_answered = 0;
    QStringList m_recent;
    const bool m_trace = qEnvironmentVariableIsSet("KNUFFELOOR_PLAY_TRACE");
    QString m_failure;
};

void HardeningTest::randomPlay()
{
    bool ok = false;
    int events = qEnvironmentVariableIntValue("KNUFFELOOR_PLAY_EVENTS", &ok);
    if (!ok)
        events = defaultEvents;
    std::uint64_t seed = qEnvironmentVariable("KNUFFELOOR_PLAY_SEED").toULongLong(&ok);
    if (!ok)
        seed = defaultSeed;
    qInfo("random play: %d events, seed %llu (KNUFFELOOR_PLAY_EVENTS, KNUFFELOOR_PLAY_SEED)",
          events, static_cast<unsigned long long>(seed));

    SeededRandom drawRandom(~seed);
    build(std::chrono::milliseconds(2), &drawRandom);

    RandomPlayer player(*m_form, m_draws.drawn(), m_homePageRequests, seed);
    const QString failure = player.play(events);
    qInfo("random play: %d ticks, %d status openings, %d events compared with a shadow pet, "
          "%d questions answered",
          player.ticks(), player.statusOpenings(), player.comparedWithShadow(), player.answered());
    if (!failure.isEmpty())
        qWarning().noquote() << failure; // whole; a failure message is cut short
    QVERIFY2(failure.isEmpty(), qPrintable(failure.section(QLatin1Char('\n'), 0, 0)));

    // The play reached what it is meant to exercise.
    QVERIFY(player.ticks() > 100);
    QVERIFY(player.statusOpenings() > 10);
    QVERIFY(player.comparedWithShadow() > events / 3);
    QVERIFY(player.answered() > 10);
}
