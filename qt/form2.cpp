#include "form2.h"

#include "build_controls.h"
#include "label.h"
#include "model/layout.h"
#include "pet_text.h"
#include "window_look.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

#include <array>

namespace knuffeloor {

namespace {

// A row of the window: a vital's name, its number and its legend.
struct Row {
    const char *name;
    const char *value;
    const char *legend;
};
constexpr std::array<Row, 3> rows{{{"Label1", "lblvrolijk", "Label7"},
                                   {"Label2", "lblhonger", "Label8"},
                                   {"Label3", "lblschoon", "Label9"}}};

} // namespace

Form2::Form2(const model::StatusTexts &numbers, QWidget *parent)
    : QDialog(parent, Qt::Dialog | fixedWindowFlags)
{
    const model::WindowDescription &form2 = model::form2();
    const model::PixelSize client = model::pixels(form2.client, model::standardDpi);
    dressWindow(this, form2.name.data(), fromUtf8(form2.title), QSize(client.width, client.height));
    buildControls(form2, this);

    // Load: the three numbers, read once, in the order of the vitals.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        qobject_cast<QLabel *>(controlOf(this, model::valueLabels[i]))
            ->setText(QString::fromStdString(numbers[i]));

    // Each number is labelled by its name and its legend. A screen reader
    // then reads a number with its name, and leaves these labels out when it
    // reads the window as it opens, which it does with the window's
    // description instead (describeRows).
    for (const Row &row : rows) {
        QWidget *value = controlOf(this, row.value);
        qobject_cast<QLabel *>(controlOf(this, row.name))->setBuddy(value);
        qobject_cast<QLabel *>(controlOf(this, row.legend))->setBuddy(value);
    }
    describeRows();

    // The button is the context, not the window, which Qt would otherwise
    // report to assistive technology as controlled by the button.
    connect(qobject_cast<QPushButton *>(controlOf(this, "Command1")), &QPushButton::clicked,
            [this] { accept(); });
}

void Form2::describeRows()
{
    // What a screen reader reads as the window opens, before "&OK": the rows
    // from top to bottom, each with its name, its number and its legend.
    const auto text = [this](const char *name) {
        return qobject_cast<QLabel *>(controlOf(this, name))->text();
    };
    QStringList sentences;
    for (const Row &row : rows)
        sentences << text(row.name) + QLatin1Char(' ') + text(row.value) + QLatin1Char('.')
                  << text(row.legend);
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
