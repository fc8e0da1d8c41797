// Steady-state memory of the real main window. Drives Form1 through its
// controls with synthesized mouse and key events, in rounds: each round opens
// the status window with "&Status" and closes it with its "&OK", then performs
// a share of the pet operations (the four care buttons, a click on the pet, a
// question typed into the box and asked with Enter), letting the window repaint
// after every step. Prints the resident memory after the first 100 rounds and
// at the end as key=value pairs.
//
// Usage: knuffeloor_steady [OPENINGS [OPERATIONS]]   (1000 and 100000)
#include "tests/support/form1_controls.h"
#include "tests/support/form2_controls.h"
#include "tests/support/status_window.h"
#include "qt/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long residentKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int openings = argc > 1 ? std::atoi(argv[1]) : 1000;
    const long operations = argc > 2 ? std::atol(argv[2]) : 100000;
    if (openings <= 0 || operations < 0) {
        std::fprintf(stderr, "usage: knuffeloor_steady [OPENINGS [OPERATIONS]]\n");
        return 2;
    }

    knuffeloor::Form1Options options;
    options.homePageOpener = [](QWidget *) {};
    knuffeloor::Form1 form(std::move(options));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "knuffeloor_steady: the main window was never exposed\n");
        return 2;
    }

    const knuffeloor::test::Form1Controls ui(&form);
    QWidget *careButtons[] = {ui.eten(), ui.straf(), ui.aaien(), ui.wassen()};
    QWidget *pet = ui.image1();
    QLineEdit *question = ui.text1();
    QWidget *speech = ui.tekst();

    int statusShown = 0;
    // Runs inside the status window's modal loop.
    const auto closeStatus = [&statusShown](QDialog &status) {
        if (!QTest::qWaitForWindowExposed(&status))
            return;
        ++statusShown;
        QTest::mouseClick(knuffeloor::test::Form2Controls(&status).ok(), Qt::LeftButton);
    };

    long done = 0;
    auto operate = [&](long n) {
        switch (n % 6) {
        case 4:
            QTest::mouseClick(pet, Qt::LeftButton, {}, QPoint(54, 58));
            break;
        case 5:
            // A click selects the whole box, so a question the pet refused is
            // replaced, not lengthened.
            QTest::mouseClick(question, Qt::LeftButton);
            QTest::keyClicks(question, QStringLiteral("Ben jij lief"));
            QTest::keyClick(question, Qt::Key_Return);
            break;
        default:
            QTest::mouseClick(careButtons[n % 6], Qt::LeftButton);
            break;
        }
        ++done;
        QCoreApplication::processEvents();
    };

    const QString greeting = speech->property("text").toString();
    QElapsedTimer clock;
    clock.start();
    long firstKb = -1;
    const int firstRounds = openings < 100 ? openings : 100;
    for (int round = 1; round <= openings; ++round) {
        if (!knuffeloor::test::withStatusOpen(ui.status(), closeStatus)) {
            std::fprintf(stderr, "knuffeloor_steady: the status window did not appear\n");
            return 2;
        }
        settle();
        const long target = operations * round / openings;
        while (done < target)
            operate(done);
        if (round == firstRounds) {
            settle();
            firstKb = residentKb();
        }
    }
    settle();
    const long endKb = residentKb();

    // The window really took the input: every status window was seen, and the
    // pet's speech moved on from its greeting.
    if (statusShown != openings || (operations > 0 && speech->property("text") == greeting)) {
        std::fprintf(stderr, "knuffeloor_steady: the window did not respond (%d status windows)\n",
                     statusShown);
        return 1;
    }
    std::printf("openings=%d operations=%ld first_rounds=%d rss_first_kb=%ld rss_end_kb=%ld "
                "growth_kb=%ld seconds=%.1f\n",
                statusShown, done, firstRounds, firstKb, endKb, endKb - firstKb,
                clock.elapsed() / 1000.0);
    return 0;
}
