#pragma once

#include "model/status_texts.h"

#include <QDialog>

namespace knuffeloor {

// The status window over Qt: the controls of model::form2(), showing the
// pet's three vitals as the numbers it is given, read once as it opens.
// Shown modally and built afresh at each opening; "&OK" is its default
// button, so Enter closes it, and Esc does nothing.
class Form2 : public QDialog {
    Q_OBJECT

  public:
    explicit Form2(const model::StatusTexts &numbers, QWidget *parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void describeRows();
};

} // namespace knuffeloor
