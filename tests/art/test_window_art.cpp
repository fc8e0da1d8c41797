// The pictures as the main window shows them: rendered offscreen, at the
// density the test runs with (plain, or QT_SCALE_FACTOR=2).
#include "qt/form1.h"
#include "tests/support/layout_pixels.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QtTest>

using namespace knuffeloor;

namespace {

constexpr QRgb windowYellow = 0xffffffc0; // the window's own pale yellow
constexpr QRgb balloonYellow = 0xffffffcc;
constexpr QRgb nearWhite = 0xfffbfbfb; // the pet picture's transparent entry
constexpr QRgb white = 0xffffffff;

// The boxes of the main window's pictures, in pixels at plain density.
const QRect petBox = test::pixelsOf("Form1", "Image1");
const QRect balloonBox = test::pixelsOf("Form1", "Image2");
const QRect aaienBox = test::pixelsOf("Form1", "Command4");

} // namespace

class TestWindowArt : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void colourAt_data();
    void colourAt();
    void petStandsOnTheWindowAsDrawn();

  private:
    QRgb at(QPoint logical) const;

    Form1 *m_form1 = nullptr;
    QImage m_shot;
    qreal m_scale = 1;
};

void TestWindowArt::initTestCase()
{
    QApplication::setCursorFlashTime(0);
    Form1Options options;
    options.tickInterval = std::chrono::hours(24);
    options.homePageOpener = [](QWidget *) {};
    m_form1 = new Form1(std::move(options));
    m_form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form1));
    m_shot = m_form1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    m_scale = m_shot.devicePixelRatio();
    QCOMPARE(m_shot.size(), m_form1->size() * m_scale);
}

void TestWindowArt::cleanupTestCase()
{
    delete m_form1;
}

QRgb TestWindowArt::at(QPoint logical) const
{
    const QPoint p = (QPointF(logical) * m_scale).toPoint();
    return m_shot.pixel(p);
}

void TestWindowArt::colourAt_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("window beside the balloon") << QPoint(311, 150) << windowYellow;
    QTest::newRow("window round the pet, lower left")
        << petBox.bottomLeft() + QPoint(1, -1) << windowYellow;
    QTest::newRow("window round the pet, upper right, above the balloon's foot")
        << QPoint(petBox.left() + 70, petBox.top() + 3) << windowYellow;
    // The balloon's left edge lies under "&Straf" and "&Aaien".
    QTest::newRow("balloon's upper-left corner")
        << balloonBox.topLeft() + QPoint(12, 2) << balloonYellow;
    QTest::newRow("balloon's upper-right corner")
        << balloonBox.topRight() + QPoint(-2, 2) << balloonYellow;
    QTest::newRow("balloon's lower-right corner")
        << balloonBox.bottomRight() + QPoint(-2, -2) << balloonYellow;
    QTest::newRow("inside the balloon, above the speech") << QPoint(195, 98) << white;
    QTest::newRow("the pet's belly") << petBox.topLeft() + QPoint(54, 84) << qRgb(251, 251, 3);
}

void TestWindowArt::colourAt()
{
    QFETCH(QPoint, where);
    QFETCH(QRgb, colour);
    const QRgb found = at(where);
    QVERIFY2(found == colour, qPrintable(QString::asprintf("#%08x at %d,%d, not #%08x", found,
                                                           where.x(), where.y(), colour)));
}

// Where nothing else lies over it, the pet's box shows the first frame of the
// pet picture for this density, pixel for pixel, with the window's pale
// yellow wherever the picture is transparent: never its near-white.
void TestWindowArt::petStandsOnTheWindowAsDrawn()
{
    const QString file =
        QStringLiteral(KNUFFELOOR_ART_DIR) + (m_scale > 1 ? "/pet@2x.gif" : "/pet.gif");
    QImageReader reader(file);
    const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!frame.isNull());
    QCOMPARE(QSizeF(frame.size()), QSizeF(petBox.size()) * m_scale);

    int compared = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QPoint logical(petBox.left() + qFloor(x / m_scale),
                                 petBox.top() + qFloor(y / m_scale));
            if (balloonBox.contains(logical) || aaienBox.contains(logical))
                continue;
            const QRgb drawn = frame.pixel(x, y);
            const QRgb expected = qAlpha(drawn) == 0 ? windowYellow : drawn;
            const QPoint p(qRound(petBox.left() * m_scale) + x, qRound(petBox.top() * m_scale) + y);
            const QRgb seen = m_shot.pixel(p);
            QVERIFY2(seen != nearWhite, qPrintable(QString("near-white at %1,%2").arg(x).arg(y)));
            QVERIFY2(seen == expected,
                     qPrintable(QString::asprintf("pet pixel %d,%d shows #%08x, not #%08x", x, y,
                                                  seen, expected)));
            ++compared;
        }
    }
    // Most of the box is free of the balloon and the button above it.
    QVERIFY(compared > frame.width() * frame.height() * 3 / 4);
}

QTEST_MAIN(TestWindowArt)
#include "test_window_art.moc"
