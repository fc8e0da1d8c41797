/*
 * Gives a top-level window its shared look: object name, title, the program's icon, a fixed size
 * and its own background colour; setTextColour changes the text colour of one widget.
 */
#include "window_look.h"

#include "art.h"

#include <QPalette>
#include <QWidget>

namespace knuffeloor {

void dressWindow(QWidget *window, const char *name, const QString &title, QSize clientSize)
{
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(title);
    window->setWindowIcon(loadArt(QStringLiteral("knuffeloor")));
    window->setFixedSize(clientSize);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    window->setPalette(palette);
    // Without this, the Window colour set above would not be painted behind the widget.
    window->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace knuffeloor
