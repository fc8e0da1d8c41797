// Drawing part of the main window again, as the question box's blinking caret
// does over the foot of "Type een vraag:", leaves it as a full drawing does.
#include "form_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {

// What the window's backing store holds, as the platform shows it, without
// the question box, whose caret may blink meanwhile.
QImage shown(QWidget *window, QWidget *questionBox)
{
    QImage image = window->screen()->grabWindow(window->winId()).toImage();
    QPainter painter(&image);
    painter.fillRect(QRect(questionBox->mapTo(window, QPoint(0, 0)), questionBox->size()),
                     Qt::black);
    return image;
}

// Pixels that differ by more than the rounding of the stretched balloon, which
// the raster engine scales a little differently when it draws only a part.
int pixelsApart(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 ||
                qAbs(qBlue(p) - qBlue(q)) > 2)
                ++apart;
        }
    }
    return apart;
}

} // namespace

void FormTest::partialRepaintKeepsLettering_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // empty: as the window shows it
    QTest::newRow("prompt") << "Label1" << QString();
    QTest::newRow("greeting") << "tekst" << QString();
    QTest::newRow("wrapped reply with access-key marks")
        << "tekst"
        << QStringLiteral("Au, au, au!!! Dat doet pijn! Ik & jij zijn geen vrienden meer, "
                          "gemenerik! Wíj zien elkaar nog wel & dan ...");
}

void FormTest::partialRepaintKeepsLettering()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto *label = qobject_cast<QLabel *>(ui.byName(qPrintable(name)));
    QVERIFY(label);
    if (!text.isEmpty())
        label->setText(text);
    m_form->repaint();
    const QImage before = shown(m_form.get(), ui.text1());

    // Every row and every column of the label on its own, and so every part
    // of its lettering at its edge.
    for (int y = 0; y < label->height(); ++y)
        label->repaint(0, y, label->width(), 1);
    for (int x = 0; x < label->width(); ++x)
        label->repaint(x, 0, 1, label->height());

    QCOMPARE(pixelsApart(shown(m_form.get(), ui.text1()), before), 0);
}
