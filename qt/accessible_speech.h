#pragma once

#include <QAccessibleWidget>

namespace knuffeloor {

class SpeechLabel;

// The speech label as assistive technology sees it: a status bar, named by
// the pet's current line, holding one notification with that line. A screen
// reader ignores a label whose name changes, but reads a notification as it
// appears; inside a status bar it reads the line alone, without saying
// "notification". announce() makes the notification appear anew.
class AccessibleSpeech : public QAccessibleWidget {
  public:
    explicit AccessibleSpeech(SpeechLabel *label);
    ~AccessibleSpeech() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Reports the notification hidden, the line before going, and shown again
    // with the current line, also when it repeats the line before.
    void announce();

  private:
    QAccessible::Id m_announcement;
};

} // namespace knuffeloor
