#include "picture_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace knuffeloor {

PictureButton::PictureButton(const QString &caption, const QIcon &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    setIcon(picture);
    setIconSize(pictureSize);

    // The care pictures are painted on silver, the classic grey button face,
    // so the button keeps that face whatever the style's own would be.
    QPalette face = palette();
    face.setColor(QPalette::Button, faceColour);
    face.setColor(QPalette::Light, Qt::white);
    face.setColor(QPalette::Midlight, QColor(223, 223, 223));
    face.setColor(QPalette::Dark, QColor(128, 128, 128));
    face.setColor(QPalette::Shadow, Qt::black);
    face.setColor(QPalette::ButtonText, Qt::black);
    face.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    setPalette(face);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // A raised classic bevel, sunk while pressed; the default button wears
    // an extra black frame.
    QRect bevel = rect();
    if (isDefault()) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(bevel.adjusted(0, 0, -1, -1));
        bevel.adjust(1, 1, -1, -1);
    }
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    qDrawWinButton(&painter, bevel, palette(), sunken, &palette().brush(QPalette::Button));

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
