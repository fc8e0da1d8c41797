#pragma once

#include <QAccessibleWidget>

namespace knuffeloor {

// The main window as assistive technology sees it: a window (a frame to
// AT-SPI) whose children are its controls, less the pictures that are mere
// decoration (the layout says which), such as the balloon.
class AccessibleWindow : public QAccessibleWidget {
  public:
    explicit AccessibleWindow(QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

  private:
    QList<QWidget *> shownChildren() const;
};

} // namespace knuffeloor
