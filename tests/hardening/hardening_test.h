#pragma once

#include "core/lines.h"
#include "tests/support/form_under_test.h"
#include "tests/support/seeded_random.h"
#include "qt/pet_text.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTest>

#include <chrono>
#include <functional>

using namespace knuffeloor;
using namespace knuffeloor::test;

// The real main window under abuse: long random play, days of ticks and
// hostile input in the question box. Every test builds a fresh window whose
// pet draws either from a script or from a seeded generator.
class HardeningTest : public QObject, protected FormUnderTest {
    Q_OBJECT

  public:
    // The speech label may show only these: its first text and the pet's lines.
    static const QSet<QString> &speechTexts();
    static QString show(const Vitals &v);
    // Runs the event loop for `ms` milliseconds, so that a short Timer1 fires
    // as often as it would (QTest::qWait sleeps between rounds of events).
    static void letTimePass(int ms);
    // Runs the event loop until `done` holds, for at most `ms` milliseconds;
    // unlike QTest::qWaitFor it does not sleep 10 ms between rounds. What it
    // waits for takes a fraction of a second; the deadline is far beyond that,
    // so that a busy machine cannot fail the test.
    static bool waitFor(const std::function<bool()> &done, int ms = 10000);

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
    // Builds and shows a fresh main window with Timer1 at `interval`. Draws
    // come from m_draws' script; once it is used up, from `random` when there
    // is one, and otherwise each further draw counts as unexpected.
    void build(std::chrono::milliseconds interval, SeededRandom *random = nullptr);

    // Puts `text` on the clipboard and pastes it with Ctrl+V into the focused box.
    static void paste(QWidget *box, const QString &text);

    int m_unexpectedDraws = 0;
};
