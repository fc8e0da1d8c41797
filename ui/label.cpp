#include "label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace knuffeloor {

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::paintEvent(QPaintEvent *)
{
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
    style()->drawItemText(&painter, contentsRect(),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          palette(), isEnabled(), text(), foregroundRole());
}

} // namespace knuffeloor
