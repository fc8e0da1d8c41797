#pragma once

#include <QLineEdit>

namespace knuffeloor {

// A one-line text box. It has no length limit of its own, keeps its selection
// (and shows it) when the focus leaves it, reports a left click once the mouse
// button is released, and swallows Enter after reporting it through
// returnPressed(), so Enter never inserts anything or reaches the window.
class TextBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget *parent = nullptr);

  signals:
    void clicked();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace knuffeloor
