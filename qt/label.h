#pragma once

#include <QLabel>

namespace knuffeloor {

// A label as the windows use it: plain text on a transparent background,
// aligned to the top left, wrapped at spaces inside the label and cut off at
// its edges; the label never grows. An "&" marks an access key: it is not
// drawn and the character after it is underlined ("&&" draws one "&").
// Setting the text announces the change to assistive technology, as QLabel does.
class Label : public QLabel {
    Q_OBJECT

  public:
    explicit Label(const QString &text, QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    // Where the text leaves ink, laid out again only when the text, the
    // label's size or its font has changed.
    QRect letteringBounds();

    QString m_boundsText;
    QRect m_boundsArea;
    QFont m_boundsFont;
    QRect m_bounds;
};

} // namespace knuffeloor
