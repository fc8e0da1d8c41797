#pragma once

#include <QColor>
#include <QPushButton>

namespace knuffeloor {

// A push button that shows its picture centred above its caption. The letter
// after "&" in the caption is underlined, and Alt with it clicks the button.
// While the button is disabled its picture is drawn greyed.
class PictureButton : public QPushButton {
    Q_OBJECT

  public:
    static constexpr QSize pictureSize{32, 32};
    static constexpr QColor faceColour{192, 192, 192};

    PictureButton(const QString &caption, const QIcon &picture, QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    static const QPalette &facePalette();
};

} // namespace knuffeloor
