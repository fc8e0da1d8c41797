// Both windows laid out as in their tables: rectangles in twips, which are
// 15 to the pixel, fonts in points, text colours, and what lies on top.
#include "form_test.h"

#include "tests/support/find_control.h"
#include "tests/support/layout_pixels.h"
#include "qt/form2.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>

namespace {

void addLayoutRows(const char *window)
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("rect");     // pixels, from the twips of the row
    QTest::addColumn<QString>("family"); // empty for a picture
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("colour"); // invalid: the toolkit's default
    for (const LayoutRow &row : layoutTable()) {
        if (row.window == window && row.control != window)
            QTest::newRow(row.control.c_str())
                << QByteArray::fromStdString(row.control) << pixelsOf(row)
                << QString::fromStdString(row.family) << qreal(row.points) << colourOf(row);
    }
}

void checkControl(QWidget *widget)
{
    QFETCH(QRect, rect);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QColor, colour);

    QCOMPARE(widget->geometry(), rect);
    if (family.isEmpty())
        return;
    const QFont font = widget->font();
    // Where "Comic Sans MS" is not installed, the windows ask for Comic Neue.
    const bool comicNeue = family == QLatin1String("Comic Sans MS") &&
                           !QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    QCOMPARE(font.families().value(0), comicNeue ? QStringLiteral("Comic Neue") : family);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    const QPalette::ColorRole role = widget->foregroundRole();
    const QColor shown = widget->palette().color(QPalette::Active, role);
    QCOMPARE(shown,
             colour.isValid() ? colour : QApplication::palette().color(QPalette::Active, role));
}

} // namespace

void FormTest::form1Layout_data()
{
    addLayoutRows("Form1");
}

void FormTest::form1Layout()
{
    QFETCH(QByteArray, name);
    QCOMPARE(m_form->size(), pixelsOf("Form1", "Form1").size());
    checkControl(ui.byName(name.constData()));
}

void FormTest::form2Layout_data()
{
    addLayoutRows("Form2");
}

void FormTest::form2Layout()
{
    QFETCH(QByteArray, name);
    knuffeloor::Form2 status(pet(), m_form.get());
    QCOMPARE(status.size(), pixelsOf("Form2", "Form2").size());
    QWidget *widget = findControl<QWidget>(&status, name.constData());
    checkControl(widget);
    // The three numbers stand in a box with a single line around them.
    if (name.startsWith("lbl")) {
        auto *frame = qobject_cast<QFrame *>(widget);
        QVERIFY(frame);
        QCOMPARE(frame->frameShape(), QFrame::Box);
        QCOMPARE(frame->lineWidth(), 1);
    }
}

void FormTest::stacking_data()
{
    QTest::addColumn<QPoint>("at"); // in the window, where two boxes overlap
    QTest::addColumn<QByteArray>("onTop");

    QTest::newRow("pet over balloon") << QPoint(100, 180) << QByteArray("Image1");
    QTest::newRow("speech over balloon") << QPoint(200, 150) << QByteArray("tekst");
    QTest::newRow("box over prompt") << QPoint(140, 205) << QByteArray("Text1");
    QTest::newRow("Aaien over balloon") << QPoint(85, 150) << QByteArray("Command4");
    QTest::newRow("Aaien over pet") << QPoint(50, 176) << QByteArray("Command4");
}

void FormTest::stacking()
{
    QFETCH(QPoint, at);
    QFETCH(QByteArray, onTop);

    QWidget *top = m_form->childAt(at);
    QVERIFY(top);
    QCOMPARE(top->objectName().toLatin1(), onTop);
}
