#include "picture_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace knuffeloor {

PictureButton::PictureButton(const QString &caption, const QIcon &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    setIcon(picture);
    setIconSize(pictureSize);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    // The caption sits at the foot of the button; the picture is centred in
    // what is left above it.
    const int captionHeight = fontMetrics().height();
    const QRect captionBox(area.left(), area.bottom() + 1 - captionHeight, area.width(),
                           captionHeight);
    const QRect pictureBox(area.left(), area.top(), area.width(), captionBox.top() - area.top());
    const QRect pictureRect =
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize(), pictureBox);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(pictureRect, icon().pixmap(iconSize(), devicePixelRatio(), mode));

    painter.drawItemText(captionBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace knuffeloor
