#include "form2.h"

#include "build_controls.h"
#include "model/layout.h"
#include "pet_text.h"
#include "window_look.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace knuffeloor {

Form2::Form2(const Pet &pet, QWidget *parent)
    : QDialog(parent, Qt::Dialog | fixedWindowFlags)
    , m_model(*this, pet)
{
    const model::WindowDescription &form2 = model::form2();
    const model::PixelSize client = model::pixels(form2.client, model::standardDpi);
    dressWindow(this, form2.name, fromUtf8(form2.title), QSize(client.width, client.height));
    // Each number is tied to its name and its legend (their buddy). A screen reader
    // then reads a number with its name, and leaves these labels out when it
    // reads the window as it opens, which it does with the window's
    // description instead.
    buildControls(form2, this);
    connectClicks(form2, this, [this](std::string_view name) { m_model.click(name); });
    m_model.load();
}

void Form2::setControlText(std::string_view control, std::string_view text)
{
    builtControl<QLabel>(this, control)->setText(fromUtf8(text));
}

void Form2::describeWindow(std::string_view text)
{
    setAccessibleDescription(fromUtf8(text));
}

void Form2::closeWindow()
{
    m_closed = true;
    accept();
}

void Form2::closeEvent(QCloseEvent *event)
{
    // The close box, Close on the system menu and Alt+F4: the model says
    // whether the window goes.
    m_model.closeBox();
    event->setAccepted(m_closed);
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    // A QDialog would close on Esc; here the model has the say, and the key
    // goes no further.
    if (event->matches(QKeySequence::Cancel)) {
        m_model.escape();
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
