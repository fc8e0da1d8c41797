// Renders both windows as a player sees them and saves them as PNG files in
// the given folder: form1-start, form1-reply and form2-status, each name
// followed by the optional suffix (for instance "@2x" when rendered with
// QT_SCALE_FACTOR=2). Fails when a window does not show or the reply does not
// change the speech balloon.
#include "tests/support/form1_controls.h"
#include "tests/support/status_window.h"
#include "qt/form1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <cstdio>

using namespace knuffeloor;
using namespace knuffeloor::test;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SUFFIX]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    QApplication::setCursorFlashTime(0);

    bool ok = true;
    const auto save = [&](QWidget &window, const QString &name) {
        const QImage image = window.grab().toImage();
        const QString path = folder.filePath(name + suffix + QStringLiteral(".png"));
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
        return image;
    };

    // The question is answered with reply 5, the long one that wraps.
    Form1Options options;
    options.picker = [](std::int16_t) -> std::int16_t { return 5; };
    options.tickInterval = std::chrono::hours(24);
    options.homePageOpener = [](QWidget *) {};
    Form1 form1(std::move(options));
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        return 1;
    const QImage start = save(form1, QStringLiteral("form1-start"));

    const Form1Controls ui(&form1);
    QLineEdit *text1 = ui.text1();
    QWidget *tekst = ui.tekst();
    QTest::keyClicks(text1, QStringLiteral("Ben jij een vogel?"));
    QTest::keyClick(text1, Qt::Key_Return);
    const QImage reply = save(form1, QStringLiteral("form1-reply"));
    const qreal scale = reply.devicePixelRatio();
    const QRect speech(tekst->geometry().topLeft() * scale, tekst->geometry().size() * scale);
    if (start.copy(speech) == reply.copy(speech)) {
        std::fprintf(stderr, "the reply did not change the speech balloon\n");
        ok = false;
    }

    bool statusShown = false;
    withStatusOpen(ui.status(), [&](QDialog &form2) {
        statusShown = QTest::qWaitForWindowExposed(&form2);
        save(form2, QStringLiteral("form2-status"));
        form2.accept();
    });
    if (!statusShown) {
        std::fprintf(stderr, "the status window did not show\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
