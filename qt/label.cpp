#include "label.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace knuffeloor {

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::paintEvent(QPaintEvent *event)
{
    // When something over a label changes, only that part of the label is
    // drawn again: the question box's blinking caret reaches over the foot of
    // "Type een vraag:". Where such a part holds no lettering and there is no
    // border, there is nothing to draw, and the text is not laid out again.
    if (frameShape() == QFrame::NoFrame && !event->region().intersects(letteringBounds()))
        return;

    // QLabel shows "&" as an access-key mark only when it has a buddy to give
    // the focus to; these labels have none and still show the mark. A run of
    // characters wider than the label breaks where Unicode allows, else it is
    // cut off at the edge.
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame) {
        // The border is a line in the shadow colour, whatever colour the text has.
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        frame.palette.setColor(QPalette::WindowText, palette().color(QPalette::Shadow));
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
    style()->drawItemText(&painter, contentsRect(), textFlags, palette(), isEnabled(), text(),
                          foregroundRole());
}

QRect Label::letteringBounds()
{
    const QRect area = contentsRect();
    if (text() != m_boundsText || area != m_boundsArea || font() != m_boundsFont) {
        m_boundsText = text();
        m_boundsArea = area;
        m_boundsFont = font();
        // A glyph may reach past its advance by its bearing.
        const QFontMetrics metrics = fontMetrics();
        const int overhang =
            1 + qMax(0, -qMin(metrics.minLeftBearing(), metrics.minRightBearing()));
        m_bounds = metrics.boundingRect(area, textFlags, m_boundsText)
                       .adjusted(-overhang, -1, overhang, 1);
    }
    return m_bounds;
}

} // namespace knuffeloor
