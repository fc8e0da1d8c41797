// The windows on a Wayland compositor: the main window shows and stays up,
// "&Status" opens the modal status window, "&OK" closes it, and closing the
// main window ends the program with status 0, at once. Run by wayland.sh on a headless
// weston. With a folder as argument, each window is photographed there with
// weston's screenshooter while it is shown.
#include "qt/end_program.h"
#include "qt/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/form2_controls.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>

using namespace knuffeloor;

namespace {

int failures = 0;

bool check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "wayland_driver: %s\n", what);
        ++failures;
    }
    return condition;
}

// The whole screen as weston composes it, title bars and all, saved as `name`.
void photograph(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return;
    QTest::qWait(500); // let the compositor show the last frame
    QDir dir(folder);
    const QStringList before = dir.entryList({QStringLiteral("wayland-screenshot-*.png")});
    QProcess shooter;
    shooter.setWorkingDirectory(folder);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    check(shooter.waitForFinished(10000) && shooter.exitCode() == 0,
          "weston-screenshooter failed");
    for (const QString &file : dir.entryList({QStringLiteral("wayland-screenshot-*.png")})) {
        if (before.contains(file))
            continue;
        dir.remove(name);
        check(dir.rename(file, name), "cannot name the screenshot");
        return;
    }
    check(false, "weston-screenshooter wrote no file");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!check(QGuiApplication::platformName() == QStringLiteral("wayland"),
               "not on the wayland platform"))
        return 1;
    QApplication::setCursorFlashTime(0);

    Form1Options options;
    options.tickInterval = std::chrono::hours(24);
    options.homePageOpener = [](QWidget *) {};
    Form1 form1(std::move(options));
    form1.show();
    if (!check(QTest::qWaitForWindowExposed(&form1, 10000), "the main window was not shown"))
        return 1;
    // Stays up: still shown a while later, and the compositor still answers.
    QTest::qWait(1000);
    check(form1.isVisible() && form1.windowHandle()->isExposed(),
          "the main window did not stay up");
    photograph(shots, QStringLiteral("form1-wayland.png"));

    bool statusShown = false;
    bool statusClosed = false;
    QTimer::singleShot(0, &form1, [&] {
        auto *form2 = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!check(form2 != nullptr, "no modal window after a click on Status"))
            return;
        statusShown = QTest::qWaitForWindowExposed(form2, 10000);
        check(form2->isModal(), "the status window is not modal");
        photograph(shots, QStringLiteral("form2-wayland.png"));
        QTest::mouseClick(test::Form2Controls(form2).ok(), Qt::LeftButton);
        statusClosed = !form2->isVisible();
        if (form2->isVisible())
            form2->reject();
    });
    QTest::mouseClick(test::Form1Controls(&form1).status(), Qt::LeftButton);
    check(statusShown, "the status window was not shown");
    check(statusClosed, "OK did not close the status window");

    // Closing the main window ends the program, as its close box does.
    QTimer::singleShot(0, &form1, &QWidget::close);
    const int status = QApplication::exec();
    check(status == 0, "the event loop ended with an error");
    // Ends as the program does: on Wayland, without Qt's teardown.
    return endProgram(failures == 0 ? 0 : 1);
}
