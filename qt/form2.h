#pragma once

#include <QDialog>

#include <array>

namespace knuffeloor {

class Label;
class Pet;
class PictureButton;

// The status window: the pet's three vitals as numbers, read once as the
// window is built. Shown modally and built afresh at each opening; "&OK" is
// its default button, so Enter closes it, and Esc does nothing.
class Form2 : public QDialog {
    Q_OBJECT

  public:
    explicit Form2(const Pet &pet, QWidget *parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void createControls();
    void connectEvents();
    void describeRows();

    // A row of the window: a vital's name, its number and its legend.
    struct Row {
        Label *name;
        Label *value;
        Label *legend;
    };

    std::array<Row, 3> m_rows{};
    Label *m_lblvrolijk = nullptr;
    Label *m_lblhonger = nullptr;
    Label *m_lblschoon = nullptr;
    PictureButton *m_command1 = nullptr;
};

} // namespace knuffeloor
