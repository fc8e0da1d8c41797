// What assistive technology is shown of both windows: roles, what is left
// out, and how the controls are tied to their labels.
#include "form_test.h"

#include "tests/support/find_control.h"
#include "tests/support/form2_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The objects whose interfaces are tied to `object`'s by `relation`.
QList<QObject *> related(QObject *object, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    for (const auto &[other, how] : accessible(object)->relations(relation))
        objects.append(other->object());
    return objects;
}

} // namespace

void FormTest::accessibleTree()
{
    QAccessibleInterface *window = accessible(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);

    // The balloon is decoration and is left out; every other control is there,
    // and none claims to control another object.
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        QVERIFY(child);
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent(), window);
        children << child->object()->objectName();
        QVERIFY2(child->relations(QAccessible::Controlled).isEmpty(),
                 qPrintable(child->object()->objectName()));
    }
    children.sort();
    QCOMPARE(children, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5",
                                    "Command6", "Command7", "Image1", "Label1", "Text1",
                                    "tekst"}));
    QCOMPARE(window->indexOfChild(accessible(ui.image2())), -1);
    // Where only the balloon lies, nothing is found.
    const QPoint balloonOnly = m_form->mapToGlobal(QPoint(290, 90));
    QCOMPARE(window->childAt(balloonOnly.x(), balloonOnly.y()), nullptr);

    // The question box is labelled by the prompt above it, which names it.
    QCOMPARE(related(ui.text1(), QAccessible::Label), QList<QObject *>{ui.label1()});
    QCOMPARE(related(ui.label1(), QAccessible::Labelled), QList<QObject *>{ui.text1()});
}

void FormTest::statusReadAsItOpens()
{
    QVERIFY(withStatusOpen(ui.status(), [&](QDialog &status) {
        QAccessibleInterface *window = accessible(&status);
        QCOMPARE(window->role(), QAccessible::Dialog);
        // Read as the window opens: each row with its name, number and legend.
        QCOMPARE(window->text(QAccessible::Description),
                 QStringLiteral("Vrolijkheid: 50. Hoe hoger het getal, hoe vrolijker. "
                                "Honger: 50. Hoe lager het getal, hoe meer honger. "
                                "Schoon: 100. Hoe hoger het getal, hoe schoner."));

        // Each number is labelled by its name and its legend.
        const auto find = [&](const char *name) { return findControl<QWidget>(&status, name); };
        const QList<std::array<const char *, 3>> rows{{"lblvrolijk", "Label1", "Label7"},
                                                      {"lblhonger", "Label2", "Label8"},
                                                      {"lblschoon", "Label3", "Label9"}};
        for (const auto &[value, name, legend] : rows) {
            QList<QObject *> labels = related(find(value), QAccessible::Label);
            QCOMPARE(labels.size(), 2);
            QVERIFY2(labels.contains(find(name)) && labels.contains(find(legend)), value);
        }
        QVERIFY(accessible(Form2Controls(&status).ok())->relations(QAccessible::Controlled).isEmpty());
    }));
}
