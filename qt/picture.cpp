#include "picture.h"

#include "accessibility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace knuffeloor {

Picture::Picture(const QIcon &picture, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
{
    installAccessibility();

    // The smallest image carried is the one drawn at plain density.
    const QList<QSize> sizes = picture.availableSizes();
    if (!sizes.isEmpty()) {
        m_ownSize = *std::min_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
            return a.width() * a.height() < b.width() * b.height();
        });
    }
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_ownSize.isEmpty())
        return;
    QPainter painter(this);
    const QRect target = m_fit == Fit::Stretch ? rect() : QRect(QPoint(0, 0), m_ownSize);
    const QPixmap pixmap = m_picture.pixmap(m_ownSize, devicePixelRatio());
    if (target.size() != m_ownSize)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: the click counts where the press began in the picture
    // and the release ends in it.
    const bool wasPressed = std::exchange(m_pressed, false);
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace knuffeloor
