#include "form2.h"

#include "art.h"
#include "core/pet.h"
#include "fonts.h"
#include "label.h"
#include "picture_button.h"
#include "twips.h"
#include "window_look.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace knuffeloor {

namespace {

const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

Label *label(const char *name, const QString &text, QRect geometry, const QFont &font,
             QWidget *parent)
{
    auto *label = new Label(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

} // namespace

Form2::Form2(const Pet &pet, QWidget *parent)
    : QDialog(parent, Qt::Dialog | fixedWindowFlags)
{
    dressWindow(this, "Form2", QStringLiteral("Status..."), twipsSize(4200, 3015));

    createControls();
    connectEvents();

    // Load: the three vitals, read once, in this order.
    m_lblvrolijk->setText(QString::number(pet.vrolijk()));
    m_lblhonger->setText(QString::number(pet.honger()));
    m_lblschoon->setText(QString::number(pet.schoon()));

    describeRows();
}

void Form2::createControls()
{
    const QFont names = comicFont(9.75);
    const QFont legends = comicFont(9);

    Label *label1 = label("Label1", QStringLiteral("Vrolijkheid:"),
                          twipsRect(120, 240, 1335, 375), names, this);
    Label *label2 =
        label("Label2", QStringLiteral("Honger:"), twipsRect(120, 840, 1335, 375), names, this);
    Label *label3 =
        label("Label3", QStringLiteral("Schoon:"), twipsRect(120, 1440, 1335, 375), names, this);
    for (Label *name : {label1, label2, label3})
        setTextColour(name, blue);

    m_lblvrolijk = label("lblvrolijk", QString(), twipsRect(1440, 240, 495, 375), names, this);
    m_lblhonger = label("lblhonger", QString(), twipsRect(1440, 840, 495, 375), names, this);
    m_lblschoon = label("lblschoon", QString(), twipsRect(1440, 1440, 495, 375), names, this);
    for (Label *value : {m_lblvrolijk, m_lblhonger, m_lblschoon}) {
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        setTextColour(value, red);
    }

    Label *label7 = label("Label7", QStringLiteral("Hoe hoger het getal, hoe vrolijker."),
                          twipsRect(2040, 240, 2055, 495), legends, this);
    Label *label8 = label("Label8", QStringLiteral("Hoe lager het getal, hoe meer honger."),
                          twipsRect(2040, 840, 2055, 495), legends, this);
    Label *label9 = label("Label9", QStringLiteral("Hoe hoger het getal, hoe schoner."),
                          twipsRect(2040, 1440, 2055, 495), legends, this);

    m_rows = {{{label1, m_lblvrolijk, label7}, {label2, m_lblhonger, label8},
               {label3, m_lblschoon, label9}}};
    // Each number is labelled by its name and its legend. A screen reader
    // then reads a number with its name, and leaves these labels out when it
    // reads the window as it opens, which it does with the window's
    // description instead (describeRows).
    for (const Row &row : m_rows) {
        row.name->setBuddy(row.value);
        row.legend->setBuddy(row.value);
    }

    m_command1 = new PictureButton(QStringLiteral("&OK"), loadArt(QStringLiteral("ok")), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twipsRect(120, 2040, 1215, 855));
    m_command1->setFont(comicFont(11.25));
    m_command1->setDefault(true);

    label("Label4", QStringLiteral("Knuffeloor-team, 2026"), twipsRect(1920, 2640, 2175, 255),
          sansSerifFont(8.25), this);
}

void Form2::connectEvents()
{
    // The button is the context, not the window, which Qt would otherwise
    // report to assistive technology as controlled by the button.
    connect(m_command1, &QPushButton::clicked, [this] { accept(); });
}

void Form2::describeRows()
{
    // What a screen reader reads as the window opens, before "&OK": the rows
    // from top to bottom, each with its name, its number and its legend.
    QStringList sentences;
    for (const Row &row : m_rows) {
        sentences << row.name->text() + QLatin1Char(' ') + row.value->text() + QLatin1Char('.')
                  << row.legend->text();
    }
    setAccessibleDescription(sentences.join(QLatin1Char(' ')));
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc does nothing, where a QDialog
    // would otherwise close.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::showEvent(QShowEvent *event)
{
    // Placed where the system puts a new window, like the main window, rather
    // than centred over it as QDialog::showEvent would do.
    QWidget::showEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace knuffeloor
