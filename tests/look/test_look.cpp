// How both windows look whatever the desktop's theme and scale: every text
// keeps its classic colour on the windows' fixed backgrounds, measured from
// the rendered pixels under light and dark setups, and the picture buttons'
// bevels keep the dark shadow between neighbours at every device pixel ratio.
#include "tests/support/form_under_test.h"
#include "qt/form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <functional>

using namespace knuffeloor;

namespace {

// A desktop setup: a style, and the application palette that comes with it.
enum class Theme { Light, DarkPalette, AdwaitaDark, HighContrastInverse };

// A dark application palette as a dark desktop theme hands it to Qt.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(65, 65, 65));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return dark;
}

// Puts the application in a theme from a clean start; false when the style
// is not installed.
bool applyTheme(Theme theme)
{
    const auto styled = [](const char *name) {
        QStyle *style = QStyleFactory::create(QLatin1String(name));
        if (!style)
            return false;
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
        return true;
    };
    switch (theme) {
    case Theme::Light:
        return styled("Fusion");
    case Theme::DarkPalette:
        if (!styled("Fusion"))
            return false;
        QApplication::setPalette(darkPalette());
        return true;
    case Theme::AdwaitaDark:
        return styled("Adwaita-Dark");
    case Theme::HighContrastInverse:
        return styled("Adwaita-HighContrastInverse");
    }
    return false;
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString rgb(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// A text as it is drawn: its ink and the ground beneath it, each the colour
// most of its pixels have.
struct Lettering {
    int pixels = 0;
    QRgb ink = 0;
    QRgb ground = 0;
};

QRgb mostFrequent(const QHash<QRgb, int> &counts)
{
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

// Renders the control's place in its window with its text and without it;
// the pixels that differ are the lettering.
Lettering measure(QWidget &window, QWidget &control)
{
    const QRect area(control.mapTo(&window, QPoint()), control.size());
    const QVariant text = control.property("text");
    const QImage with = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    control.setProperty("text", QString());
    const QImage without = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    control.setProperty("text", text);

    Lettering lettering;
    QHash<QRgb, int> inks;
    QHash<QRgb, int> grounds;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++lettering.pixels;
            ++inks[with.pixel(x, y)];
            ++grounds[without.pixel(x, y)];
        }
    }
    lettering.ink = mostFrequent(inks);
    lettering.ground = mostFrequent(grounds);
    return lettering;
}

constexpr QRgb black = 0xff000000;
constexpr QRgb red = 0xffff0000;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb grey = 0xff808080;
constexpr QRgb silver = 0xffc0c0c0;
constexpr QRgb windowYellow = 0xffffffc0;
constexpr QRgb balloonYellow = 0xffffffcc;
constexpr QRgb white = 0xffffffff;

// What each text of the windows must look like: its ink, the ground it is
// drawn on, or 0 where the theme may choose so long as the text stays readable.
struct Expected {
    const char *control;
    QRgb ink;
    QRgb ground;
};

const Expected form1Texts[] = {
    {"tekst", black, white},          // on the balloon's white
    {"Label1", red, balloonYellow},   // mostly over the balloon's foot
    {"Command1", grey, silver},       // "&Vraag", disabled while the box is empty
    {"Command2", black, silver},
    {"Command3", black, silver},
    {"Command4", black, silver},
    {"Command5", black, silver},
    {"Command6", black, silver},
    {"Command7", black, silver},
};

const Expected form2Texts[] = {
    {"Label1", blue, windowYellow},  {"Label2", blue, windowYellow},
    {"Label3", blue, windowYellow},  {"lblvrolijk", red, windowYellow},
    {"lblhonger", red, windowYellow}, {"lblschoon", red, windowYellow},
    {"Label7", black, windowYellow}, {"Label8", black, windowYellow},
    {"Label9", black, windowYellow}, {"Label4", black, windowYellow},
    {"Command1", black, silver},
};

// The question box with a question in it: readable is enough.
const Expected questionText[] = {{"Text1", 0, 0}};

// The least contrast a text must have wherever the windows leave its colour
// to the toolkit: WCAG AA for normal text.
constexpr double readable = 4.5;

} // namespace

class LookTest : public QObject, protected knuffeloor::test::FormUnderTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void lettering_data();
    void lettering();
    void shadowBetweenButtons_data();
    void shadowBetweenButtons();
    void titleFitsTheTitleBar();

  private:
    void build();
    // Checks every text of `window` against `expected`; all failures at once.
    void checkTexts(QWidget &window, const QString &windowName, const Expected *begin,
                    const Expected *end);
};

void LookTest::initTestCase()
{
    QApplication::setCursorFlashTime(0);
}

void LookTest::cleanup()
{
    dropForm();
    applyTheme(Theme::Light);
}

void LookTest::build()
{
    buildForm(std::chrono::hours(24));
}

void LookTest::lettering_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::newRow("light (Fusion)") << Theme::Light;
    QTest::newRow("dark application palette") << Theme::DarkPalette;
    QTest::newRow("Adwaita-Dark style") << Theme::AdwaitaDark;
    QTest::newRow("Adwaita-HighContrastInverse style") << Theme::HighContrastInverse;
}

void LookTest::lettering()
{
    QFETCH(Theme, theme);
    QVERIFY2(applyTheme(theme), "the style is not installed (adwaita-qt6)");
    // The theme must really be dark, or the test proves nothing.
    if (theme != Theme::Light)
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 128);

    build();
    checkTexts(*m_form, QStringLiteral("Form1"), std::begin(form1Texts), std::end(form1Texts));
    QTest::keyClicks(ui.text1(), QStringLiteral("Ben jij een vogel?"));
    checkTexts(*m_form, QStringLiteral("Form1"), std::begin(questionText),
               std::end(questionText));

    Form2 form2(m_form->pet());
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    checkTexts(form2, QStringLiteral("Form2"), std::begin(form2Texts), std::end(form2Texts));
}

void LookTest::checkTexts(QWidget &window, const QString &windowName, const Expected *begin,
                          const Expected *end)
{
    QStringList faults;
    for (const Expected *expected = begin; expected != end; ++expected) {
        auto *control = window.findChild<QWidget *>(QLatin1String(expected->control));
        QVERIFY2(control, expected->control);
        const Lettering lettering = measure(window, *control);
        const double ratio = contrast(lettering.ink, lettering.ground);
        const QString name = windowName + QLatin1Char('.') + QLatin1String(expected->control);
        qInfo("%-18s ink %-16s on %-16s contrast %5.2f:1", qPrintable(name),
              qPrintable(rgb(lettering.ink)), qPrintable(rgb(lettering.ground)), ratio);
        if (lettering.pixels == 0) {
            faults << name + QStringLiteral(": no lettering drawn");
            continue;
        }
        if (expected->ink == 0) {
            if (ratio < readable)
                faults << name + QStringLiteral(": contrast %1:1").arg(ratio, 0, 'f', 2);
            continue;
        }
        if (lettering.ink != expected->ink || lettering.ground != expected->ground) {
            faults << name + QStringLiteral(": %1 on %2, not %3 on %4")
                                 .arg(rgb(lettering.ink), rgb(lettering.ground),
                                      rgb(expected->ink), rgb(expected->ground));
        }
    }
    // Noted rather than failed at once, so that every text is measured.
    if (!faults.isEmpty())
        QTest::qFail(qPrintable(faults.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

void LookTest::shadowBetweenButtons_data()
{
    // Where a button overlaps the one before it by a pixel, the later one lies
    // on top: the dark inner line of the earlier one's bevel must still show.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Eten | Wassen") << QStringLiteral("Command2") << QStringLiteral("Command5");
    QTest::newRow("Eten over Straf") << QStringLiteral("Command2") << QStringLiteral("Command3");
    QTest::newRow("Straf over Aaien") << QStringLiteral("Command3") << QStringLiteral("Command4");
}

void LookTest::shadowBetweenButtons()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    build();
    QWidget *a = ui.byName(qPrintable(first));
    QWidget *b = ui.byName(qPrintable(second));
    const QImage shot = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    // One logical pixel, in whole device pixels.
    const int line = qMax(1, qRound(scale));

    // Walk from inside the first button across the border into the second,
    // along a line through the middle of the edge they share, in device pixels.
    const bool across = b->x() > a->x();
    const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint start =
        across ? QPoint(qRound((b->x() - 6) * scale), qRound((a->y() + 12) * scale))
               : QPoint(qRound((a->x() + 12) * scale), qRound((b->y() - 6) * scale));
    QList<QRgb> run;
    for (QPoint p = start; run.size() < qRound(12 * scale); p += step)
        run << shot.pixel(p);

    // Silver face, then the dark shadow, then the next button's white edge,
    // each line as wide as a logical pixel.
    const qsizetype darkAt = run.indexOf(grey);
    QVERIFY2(darkAt > 0, qPrintable(QStringLiteral("no dark shadow at scale %1").arg(scale)));
    QCOMPARE(run.at(darkAt - 1), silver);
    qsizetype darkWidth = 0;
    while (run.at(darkAt + darkWidth) == grey)
        ++darkWidth;
    qsizetype whiteWidth = 0;
    while (run.at(darkAt + darkWidth + whiteWidth) == white)
        ++whiteWidth;
    QCOMPARE(darkWidth, line);
    QCOMPARE(whiteWidth, line);
}

void LookTest::titleFitsTheTitleBar()
{
    build();
    const QString title = m_form->windowTitle();
    QVERIFY(title.startsWith(QStringLiteral("Knuffeloor - ")));
    QVERIFY(title.size() > QStringLiteral("Knuffeloor - ").size());

    // A title bar 312 pixels wide leaves about 200 for the title beside the
    // icon and three buttons, measured in a 12-pixel bold sans-serif.
    QFont bold(QStringLiteral("sans-serif"));
    bold.setPixelSize(12);
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(title);
    qInfo("\"%s\" is %d pixels wide in %s 12 px bold", qPrintable(title), width,
          qPrintable(QFontInfo(bold).family()));
    QVERIFY2(width <= 200, qPrintable(QString::number(width)));

    // Qt's own title bar on Wayland centres the title in the application
    // font at 14 pixels over the whole 318-pixel frame and cuts it off at its
    // minimize button, 83 pixels right of the middle.
    QFont wayland = QApplication::font();
    wayland.setPixelSize(14);
    const int waylandWidth = QFontMetrics(wayland).horizontalAdvance(title);
    qInfo("... and %d pixels in %s 14 px", waylandWidth, qPrintable(QFontInfo(wayland).family()));
    QVERIFY2(waylandWidth <= 2 * 83, qPrintable(QString::number(waylandWidth)));
}

QTEST_MAIN(LookTest)
#include "test_look.moc"
