// The floor: the least a Qt Widgets program with the same kinds of controls as
// the pet's window costs. One tool button with its text under a small icon, one
// label, one line edit with the focus, and a 20 s timer, in a window of the same
// fixed size. No pictures are decoded and no font is asked for, so whatever the
// real program costs above this is its own.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor - Qt Widgets"));
    window.setFixedSize(312, 297);

    QPixmap picture(32, 32);
    picture.fill(Qt::darkYellow);

    auto *button = new QToolButton(&window);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setText(QStringLiteral("&Knop"));
    button->setGeometry(8, 8, 81, 57);

    auto *label = new QLabel(QStringLiteral("Hallo"), &window);
    label->setWordWrap(true);
    label->setGeometry(128, 104, 153, 65);

    auto *edit = new QLineEdit(&window);
    edit->setGeometry(128, 200, 177, 25);

    int ticks = 0;
    QTimer timer;
    timer.setInterval(20000);
    QObject::connect(&timer, &QTimer::timeout, label,
                     [label, &ticks] { label->setText(QString::number(++ticks)); });
    QObject::connect(button, &QToolButton::clicked, label,
                     [label, edit] { label->setText(edit->text()); });
    timer.start();

    edit->setFocus();
    window.show();
    return app.exec();
}
