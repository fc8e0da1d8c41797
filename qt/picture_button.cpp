#include "picture_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace knuffeloor {

namespace {

// The classic bevel: an outer and an inner line on each side, top and left
// in one pair of colours, bottom and right in the other, then the face. Drawn
// in device pixels with lines as wide as a logical pixel rounds to, so that
// at 1.5x and 2x the lines keep their weight and the dark inner line of a
// button still shows where the next button overlaps its outer one.
void drawBevel(QPainter &painter, const QRect &logical, qreal scale, bool isDefault, bool sunken,
               const QPalette &palette)
{
    const int line = qMax(1, qRound(scale));
    const int left = qRound(logical.left() * scale);
    const int top = qRound(logical.top() * scale);
    QRect r(left, top, qRound((logical.left() + logical.width()) * scale) - left,
            qRound((logical.top() + logical.height()) * scale) - top);

    painter.save();
    painter.scale(1 / scale, 1 / scale);
    const auto frame = [&](const QColor &topLeft, const QColor &bottomRight) {
        painter.fillRect(r.left(), r.bottom() + 1 - line, r.width(), line, bottomRight);
        painter.fillRect(r.right() + 1 - line, r.top(), line, r.height(), bottomRight);
        painter.fillRect(r.left(), r.top(), r.width() - line, line, topLeft);
        painter.fillRect(r.left(), r.top(), line, r.height() - line, topLeft);
        r.adjust(line, line, -line, -line);
    };
    // The default button wears an extra black frame.
    if (isDefault)
        frame(palette.color(QPalette::Shadow), palette.color(QPalette::Shadow));
    if (sunken) {
        frame(palette.color(QPalette::Shadow), palette.color(QPalette::Light));
        frame(palette.color(QPalette::Dark), palette.color(QPalette::Button));
    } else {
        frame(palette.color(QPalette::Light), palette.color(QPalette::Shadow));
        frame(palette.color(QPalette::Button), palette.color(QPalette::Dark));
    }
    painter.fillRect(r, palette.brush(QPalette::Button));
    painter.restore();
}

} // namespace

PictureButton::PictureButton(const QString &caption, const QIcon &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    setIcon(picture);
    setIconSize(pictureSize);

    setPalette(facePalette());
}

// The care pictures are painted on silver, the classic grey button face, so
// the button keeps that face whatever the style's own would be. Only the
// face's roles are set here: setPalette() takes every other role from the
// window the button is on, so one palette serves every button of any window.
const QPalette &PictureButton::facePalette()
{
    static const QPalette face = [] {
        QPalette p;
        p.setColor(QPalette::Button, faceColour);
        p.setColor(QPalette::Light, Qt::white);
        p.setColor(QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(QPalette::Dark, QColor(128, 128, 128));
        p.setColor(QPalette::Shadow, Qt::black);
        p.setColor(QPalette::ButtonText, Qt::black);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
        return p;
    }();
    return face;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // A raised classic bevel, sunk while pressed.
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    drawBevel(painter, rect(), devicePixelRatio(), isDefault(), sunken, palette());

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
