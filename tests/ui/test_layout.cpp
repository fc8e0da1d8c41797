// Both windows laid out as in their tables: rectangles in twips, which are
// 15 to the pixel, fonts in points, text colours, and what lies on top.
#include "windows_test.h"

#include "ui/form2.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>

namespace {

// The tables are written in twips; pixels() converts them by integer division at 15 twips to the
// pixel.
struct Twips {
    int left, top, width, height;
};

QRect pixels(Twips twips)
{
    // Every rectangle in these tables divides exactly. For example, 1215 x 855 gives an 81 x 57
    // button and 4680 x 4455 gives the 312 x 297 window. A value that is not a multiple of 15
    // would be truncated.
    return QRect(twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15);
}

void addLayoutColumns()
{
    // The column order must match the order in which addRow streams its values, and the names must
    // match the QFETCH calls in checkControl.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("rect");     // pixels, from the twips of the row
    QTest::addColumn<QString>("family"); // empty for a picture
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("colour"); // invalid: the toolkit's default
}

void addRow(const char *name, Twips twips, const char *family = "", qreal points = 0,
            QColor colour = QColor())
{
    // The name serves both as the data tag shown in failures and as the value of the name column.
    QTest::newRow(name) << QByteArray(name) << pixels(twips) << QString::fromLatin1(family)
                        << points << colour;
}

void checkControl(QWidget *widget)
{
    QFETCH(QRect, rect);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QColor, colour);

    // geometry() is in the parent's coordinates, in pixels, and is compared with the converted
    // twips.
    QCOMPARE(widget->geometry(), rect);
    // An empty family marks a picture, so only its rectangle is checked.
    if (family.isEmpty())
        return;
    const QFont font = widget->font();
    // Where "Comic Sans MS" is not installed, the windows ask for Comic Neue.
    const bool comicNeue = family == QLatin1String("Comic Sans MS") &&
                           !QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    // value(0) yields an empty string when the font names no family, so the comparison fails
    // instead of reading past the list.
    QCOMPARE(font.families().value(0), comicNeue ? QStringLiteral("Comic Neue") : family);
    QCOMPARE(font.pointSizeF(), points);
    // Each row with a family is expected bold, and neither italic, underlined nor struck out.
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // An invalid colour in the row means the control keeps the application palette's colour for
    // its own foreground role, such as ButtonText for a button.
    const QPalette::ColorRole role = widget->foregroundRole();
    const QColor shown = widget->palette().color(QPalette::Active, role);
    QCOMPARE(shown,
             colour.isValid() ? colour : QApplication::palette().color(QPalette::Active, role));
}

// Red and blue are the only explicit text colours the tables use.
const char *const comic = "Comic Sans MS";
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

} // namespace

void WindowsTest::form1Layout_data()
{
    addLayoutColumns();
    addRow("Command7", {1920, 3480, 1215, 855}, comic, 9.75);
    addRow("Command6", {3360, 120, 1215, 855}, comic, 9.75);
    addRow("Command5", {1320, 120, 1215, 855}, comic, 9.75);
    addRow("Command4", {120, 1800, 1215, 855}, comic, 9.75);
    addRow("Command3", {120, 960, 1215, 855}, comic, 9.75);
    addRow("Command2", {120, 120, 1215, 855}, comic, 9.75);
    addRow("Command1", {3360, 3480, 1215, 855}, comic, 9.75);
    addRow("Text1", {1920, 3000, 2655, 375}, comic, 11.25);
    addRow("tekst", {1920, 1560, 2295, 975}, comic, 9);
    addRow("Label1", {1920, 2640, 2175, 495}, comic, 12, red);
    addRow("Image1", {120, 2640, 1620, 1755});
    addRow("Image2", {1200, 1200, 3450, 1845});
}

void WindowsTest::form1Layout()
{
    QFETCH(QByteArray, name);
    // Checked on every row: 4680 x 4455 twips is the 312 x 297 pixel window.
    QCOMPARE(m_form->size(), pixels({0, 0, 4680, 4455}).size());
    checkControl(control(name.constData()));
}

void WindowsTest::form2Layout_data()
{
    addLayoutColumns();
    addRow("Label1", {120, 240, 1335, 375}, comic, 9.75, blue);
    addRow("Label2", {120, 840, 1335, 375}, comic, 9.75, blue);
    addRow("Label3", {120, 1440, 1335, 375}, comic, 9.75, blue);
    addRow("lblvrolijk", {1440, 240, 495, 375}, comic, 9.75, red);
    addRow("lblhonger", {1440, 840, 495, 375}, comic, 9.75, red);
    addRow("lblschoon", {1440, 1440, 495, 375}, comic, 9.75, red);
    addRow("Label7", {2040, 240, 2055, 495}, comic, 9);
    addRow("Label8", {2040, 840, 2055, 495}, comic, 9);
    addRow("Label9", {2040, 1440, 2055, 495}, comic, 9);
    addRow("Command1", {120, 2040, 1215, 855}, comic, 11.25);
    addRow("Label4", {1920, 2640, 2175, 255}, "MS Sans Serif", 8.25);
}

void WindowsTest::form2Layout()
{
    QFETCH(QByteArray, name);
    // A fresh status window for each row, owned by this scope and destroyed when the row ends. It
    // is never shown, so only its geometry and properties are read.
    knuffeloor::Form2 status(pet(), m_form.get());
    // 4200 x 3015 twips makes 280 x 201 pixels.
    QCOMPARE(status.size(), pixels({0, 0, 4200, 3015}).size());
    // findChild searches all descendants by object name; a missing control fails the row at the
    // QVERIFY below.
    auto *widget = status.findChild<QWidget *>(QLatin1String(name));
    QVERIFY(widget);
    checkControl(widget);
    // The three numbers stand in a box with a single line around them.
    if (name.startsWith("lbl")) {
        auto *frame = qobject_cast<QFrame *>(widget);
        QVERIFY(frame);
        QCOMPARE(frame->frameShape(), QFrame::Box);
        QCOMPARE(frame->lineWidth(), 1);
    }
}

void WindowsTest::stacking_data()
{
    // Each point lies where two rectangles overlap. For example, (100, 180) lies inside Image1 at
    // 8,176 with size 108 x 117, and inside the balloon Image2 at 80,80 with size 230 x 123.
    QTest::addColumn<QPoint>("at"); // in the window, where two boxes overlap
    QTest::addColumn<QByteArray>("onTop");

    QTest::newRow("pet over balloon") << QPoint(100, 180) << QByteArray("Image1");
    QTest::newRow("speech over balloon") << QPoint(200, 150) << QByteArray("tekst");
    QTest::newRow("box over prompt") << QPoint(140, 205) << QByteArray("Text1");
    QTest::newRow("Aaien over balloon") << QPoint(85, 150) << QByteArray("Command4");
    // Command4 covers rows 120 to 176 and Image1 starts at row 176, so at y 176 they share one row
    // and the button must be above the pet.
    QTest::newRow("Aaien over pet") << QPoint(50, 176) << QByteArray("Command4");
}

void WindowsTest::stacking()
{
    QFETCH(QPoint, at);
    QFETCH(QByteArray, onTop);

    // childAt returns the topmost visible child at the point, so its name shows which control is
    // stacked above the other.
    QWidget *top = m_form->childAt(at);
    QVERIFY(top);
    QCOMPARE(top->objectName().toLatin1(), onTop);
}
