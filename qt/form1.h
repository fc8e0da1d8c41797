#pragma once

#include "core/pet.h"
#include "home_page.h"

#include <QWidget>

#include <chrono>
#include <functional>

class QTimer;

namespace knuffeloor {

class Label;
class Picture;
class PictureButton;
class SpeechLabel;
class TextBox;

// What the main window takes from outside. The program uses the defaults;
// tests script the pet's draws, shorten the timer and count home-page requests.
struct Form1Options {
    // The pet's random choice of replies.
    Pet::Picker picker = pickReply;
    // The interval of Timer1, at which time passes for the pet.
    std::chrono::milliseconds tickInterval = Pet::tikInterval;
    // Opens the home page, with the main window as owner.
    std::function<void(QWidget *owner)> homePageOpener = openHomePage;
};

// The main window: the pet in its balloon, six picture buttons, the question
// box with its own button, and the timer. It owns the one Pet, turns every
// event into one call of the pet and shows the Reaction that comes back.
class Form1 : public QWidget {
    Q_OBJECT

  public:
    explicit Form1(Form1Options options = {}, QWidget *parent = nullptr);

    const Pet &pet() const { return m_pet; }

  private:
    void createControls();
    void setTabOrder();
    void connectEvents();

    void apply(const Reaction &reaction);
    void ask();
    void updateVraag();
    void selectQuestion();
    void showStatus();

    Pet m_pet;
    std::function<void(QWidget *owner)> m_homePageOpener;

    QTimer *m_timer1 = nullptr;
    Picture *m_image2 = nullptr;
    Picture *m_image1 = nullptr;
    Label *m_label1 = nullptr;
    SpeechLabel *m_tekst = nullptr;
    TextBox *m_text1 = nullptr;
    PictureButton *m_command1 = nullptr;
    PictureButton *m_command2 = nullptr;
    PictureButton *m_command3 = nullptr;
    PictureButton *m_command4 = nullptr;
    PictureButton *m_command5 = nullptr;
    PictureButton *m_command6 = nullptr;
    PictureButton *m_command7 = nullptr;
};

} // namespace knuffeloor
