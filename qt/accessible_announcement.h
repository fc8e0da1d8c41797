#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace knuffeloor {

// The notification inside the speech label's status bar (AccessibleSpeech):
// no widget of its own, named by the label's current line, covering the label.
class AccessibleAnnouncement : public QAccessibleInterface {
  public:
    explicit AccessibleAnnouncement(QWidget *label);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

  private:
    QPointer<QWidget> m_label;
};

} // namespace knuffeloor
