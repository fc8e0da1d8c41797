#include "window_look.h"

#include "art.h"

#include <QPalette>
#include <QWidget>

namespace knuffeloor {

void dressWindow(QWidget *window, std::string_view name, const QString &title, QSize clientSize)
{
    window->setObjectName(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
    window->setWindowTitle(title);
    window->setWindowIcon(loadArt(QStringLiteral("knuffeloor")));
    window->setFixedSize(clientSize);

    // The background is fixed, so everything drawn on it is fixed too: a dark
    // theme's light text would vanish on the pale yellow. Labels left at the
    // default colour are black, the question box is black on white and the
    // value boxes' border stays grey, whatever the desktop's theme; the
    // selection keeps the theme's own pair of colours.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Shadow, QColor(118, 118, 118));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace knuffeloor
