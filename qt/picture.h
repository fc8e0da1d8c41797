#pragma once

#include <QIcon>
#include <QWidget>

namespace knuffeloor {

// A still picture: drawn at its own size from the top-left corner, or stretched
// to fill its box. Where the picture is transparent, what lies behind shows
// through. A left click anywhere in the box, also on a transparent pixel, is a
// click of the picture. Assistive technology sees a picture as a graphic named
// by its accessible name, unless it is decoration, which is left out.
class Picture : public QWidget {
    Q_OBJECT

  public:
    enum class Fit { OwnSize, Stretch };

    Picture(const QIcon &picture, Fit fit, QWidget *parent = nullptr);

    void setDecoration(bool decoration) { m_decoration = decoration; }
    bool isDecoration() const { return m_decoration; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QIcon m_picture;
    QSize m_ownSize; // of the plain-density image, in logical pixels
    Fit m_fit;
    bool m_pressed = false;
    bool m_decoration = false;
};

} // namespace knuffeloor
