// Random play: tens of thousands of seeded random events on the real main
// window, with the invariants checked after every one of them, and where the
// event's meaning is known (a click on a control, Enter in the box, Space on a
// button, an access key), the window's effect compared with a shadow pet
// given the same start and the same draws.
#include "hardening_test.h"

#include "core/lines.h"
#include "ui/picture.h"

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

using knuffeloor::Pet;
using knuffeloor::Reaction;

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

QString randomText(Rng &rng, const QStringList &pieces, int most)
{
    QString text;
    for (int n = 1 + rng.below(most); n > 0; --n)
        text += pieces.at(rng.below(static_cast<int>(pieces.size())));
    return text;
}

// The UTF-8 text that the pet is to be asked for a box's text: its code
// points, each lone surrogate (which is no character) as U+FFFD.
std::string askedText(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()), ucs4.size())
        .toStdString();
}

enum class Op { None, Vraag, Eten, Straf, Aaien, Wassen, Aanraken };

// What an event must do, where that is known.
struct Meaning {
    bool known = false;    // false: only the invariants are checked
    Op op = Op::None;      // the one operation of the pet it calls
    bool textStays = true; // the box keeps its text unless the reaction empties it
    int homePageRequests = 0;
};

Meaning unknown()
{
    return {};
}
Meaning noOp(bool textStays = true)
{
    return {true, Op::None, textStays, 0};
}
Meaning op(Op o)
{
    return {true, o, true, 0};
}

} // namespace

// Drives the window; owns the seeded generator of events and the checks.
class RandomPlayer : public QObject {
  public:
    using Vitals = HardeningTest::Vitals;
    using Draw = HardeningTest::Draw;

    RandomPlayer(knuffeloor::Form1 &form, const std::vector<Draw> &drawn,
                 const std::vector<QPointer<QWidget>> &requests, std::uint64_t seed)
        : m_form(form)
        , m_drawn(drawn)
        , m_requests(requests)
        , m_rng{seed}
    {
        m_text1 = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
        m_tekst = form.findChild<QLabel *>(QStringLiteral("tekst"));
        for (const char *name :
             {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
              "Text1", "tekst", "Label1", "Image1", "Image2"})
            m_controls.append(form.findChild<QWidget *>(QLatin1String(name)));
        connect(form.findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout, this,
                [this] { ++m_ticks; });
        // Connected after the window's own handlers, so these run right after
        // the pet's operation and tell how many ticks came before it.
        const auto opDone = [this] { m_ticksAtOp = m_ticks; };
        for (auto *button : form.findChildren<QAbstractButton *>())
            connect(button, &QAbstractButton::clicked, this, opDone);
        connect(form.findChild<knuffeloor::Picture *>(QStringLiteral("Image1")),
                &knuffeloor::Picture::clicked, this, opDone);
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
                if (!HardeningTest::waitFor([&] { return m_form.isActiveWindow(); }, 2000))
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

    Vitals vitals() const
    {
        const auto &pet = m_form.pet();
        return {pet.vrolijk(), pet.honger(), pet.schoon()};
    }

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
        const QString name = nameOf(control);
        if (!control || !control->isEnabled())
            return noOp();
        if (name == QLatin1String("Command1"))
            return op(Op::Vraag);
        if (name == QLatin1String("Command2"))
            return op(Op::Eten);
        if (name == QLatin1String("Command3"))
            return op(Op::Straf);
        if (name == QLatin1String("Command4"))
            return op(Op::Aaien);
        if (name == QLatin1String("Command5"))
            return op(Op::Wassen);
        if (name == QLatin1String("Image1"))
            return op(Op::Aanraken);
        if (name == QLatin1String("Command7"))
            return {true, Op::None, true, 1};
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
            return inBox ? op(Op::Vraag) : unknown();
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
            static const std::pair<char, const char *> keys[] = {
                {'V', "Command1"}, {'E', "Command2"}, {'A', "Command4"},
                {'W', "Command5"}, {'H', "Command7"}, {'S', nullptr},
            };
            const auto &[letter, name] = keys[m_rng.below(int(std::size(keys)))];
            note(QStringLiteral("Alt+%1 in %2").arg(QLatin1Char(letter)).arg(nameOf(target)));
            // Alt+S is shared by "&Straf" and "&Status"; what it does is the
            // window's own choice, so only the invariants hold for it.
            auto *button =
                name ? m_form.findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
            const Meaning meaning = button ? pressOf(button) : unknown();
            QTest::keyClick(target, static_cast<Qt::Key>(letter), Qt::AltModifier);
            // An access key clicks its button after a short animation.
            if (button && !HardeningTest::waitFor([&] { return !button->isDown(); }, 2000))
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
        const bool enabled = m_form.findChild<QWidget *>(QStringLiteral("Command1"))->isEnabled();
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
        Pet shadow(static_cast<knuffeloor::Vital>(before.vitals.vrolijk),
                   static_cast<knuffeloor::Vital>(before.vitals.honger),
                   static_cast<knuffeloor::Vital>(before.vitals.schoon),
                   [&](std::int16_t n) -> std::int16_t {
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
        switch (meaning.op) {
        case Op::None:
            break;
        case Op::Vraag:
            reaction = shadow.vraag(askedText(before.text));
            break;
        case Op::Eten:
            reaction = shadow.eten();
            break;
        case Op::Straf:
            reaction = shadow.straf();
            break;
        case Op::Aaien:
            reaction = shadow.aaien();
            break;
        case Op::Wassen:
            reaction = shadow.wassen();
            break;
        case Op::Aanraken:
            reaction = shadow.aanraken();
            break;
        }
        if (reaction.speech)
            speech = QString::fromStdString(*reaction.speech);
        if (meaning.op == Op::Vraag && reaction.clearQuestion && !before.text.isEmpty() &&
            reaction.speech != std::string(knuffeloor::lines::vraagGeenVraag))
            ++m_answered;
        for (; t < m_ticks; ++t)
            tick();

        if (overdrawn || next != m_drawn.size())
            return fail(QStringLiteral("the window's pet drew %1 time(s); the event calls for %2")
                            .arg(m_drawn.size() - before.draws)
                            .arg(next - before.draws));
        const Vitals want{shadow.vrolijk(), shadow.honger(), shadow.schoon()};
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
        if (!HardeningTest::waitFor([&] { return status && status->isActiveWindow(); }, 2000)) {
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
            if (HardeningTest::shownBy(*status) != opened)
                return fail(QStringLiteral("the status window shows %1, opened at %2")
                                .arg(HardeningTest::show(HardeningTest::shownBy(*status)),
                                     HardeningTest::show(opened)));
        }
        if (m_drawn.size() != draws || m_requests.size() != requests || m_text1->text() != text)
            fail(QStringLiteral("the main window took input behind the status window"));

        auto *ok = status->findChild<QPushButton *>(QStringLiteral("Command1"));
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
        if (!HardeningTest::waitFor([&] { return !status || !status->isVisible(); }, 2000)) {
            fail(QStringLiteral("the status window did not close"));
            status->reject();
        }
    }

    knuffeloor::Form1 &m_form;
    const std::vector<Draw> &m_drawn;
    const std::vector<QPointer<QWidget>> &m_requests;
    Rng m_rng;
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

    m_randomDraws = true;
    m_drawRng = Rng{~seed};
    build(std::chrono::milliseconds(2));

    RandomPlayer player(*m_form, m_drawn, m_homePageRequests, seed);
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
