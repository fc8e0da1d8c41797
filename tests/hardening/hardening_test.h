#pragma once

#include "core/pet.h"
#include "tests/common/form_under_test.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// A small seeded generator (splitmix64) whose sequence is the same with every
// compiler and library, so a seed reproduces a run anywhere.
struct Rng {
    std::uint64_t state;

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in 0..n-1 (the tiny bias of the modulo does not matter here).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

// The real main window under abuse: long random play, days of ticks and
// hostile input in the question box. Every test builds a fresh window whose
// pet draws either from a script or from a seeded generator.
class HardeningTest : public QObject, protected FormUnderTest {
    Q_OBJECT

  public:
    struct Vitals {
        int vrolijk, honger, schoon;
        bool operator==(const Vitals &) const = default;
    };
    struct Draw {
        std::int16_t n, r;
    };

    // The speech label may show only these: its first text and the pet's lines.
    static const QSet<QString> &speechTexts();
    static QString fromUtf8(std::string_view text);
    static QString show(const Vitals &v);
    // The three numbers that an open status window shows.
    static Vitals shownBy(const QDialog &status);
    // Runs the event loop for `ms` milliseconds, so that a short Timer1 fires
    // as often as it would (QTest::qWait sleeps between rounds of events).
    static void letTimePass(int ms);
    // Runs the event loop until `done` holds, for at most `ms` milliseconds;
    // unlike QTest::qWaitFor it does not sleep 10 ms between rounds.
    static bool waitFor(const std::function<bool()> &done, int ms = 2000);

  private slots:
    void initTestCase();
    void cleanup();

    // random_play.cpp
    void randomPlay();

    // long_run.cpp
    void longRun();

    // bad_input.cpp
    void hugePaste_data();
    void hugePaste();
    void questionEndings_data();
    void questionEndings();
    void enterHeldDown();

  protected:
    // Builds and shows a fresh main window with Timer1 at `interval`.
    void build(std::chrono::milliseconds interval);

    Vitals vitals() const;

    // Puts `text` on the clipboard and pastes it with Ctrl+V into the focused box.
    static void paste(QWidget *box, const QString &text);

    // Draws: scripted ones are used first; once the script is empty, the
    // seeded generator answers if there is one, otherwise the draw is a fault.
    std::deque<std::int16_t> m_script;
    bool m_randomDraws = false;
    Rng m_drawRng{0};
    std::vector<Draw> m_drawn;
    int m_unexpectedDraws = 0;
};
