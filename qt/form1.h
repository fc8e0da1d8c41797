#pragma once

#include "core/pet.h"
#include "home_page.h"
#include "model/form1_model.h"
#include "model/form1_view.h"

#include <QWidget>

#include <chrono>
#include <functional>

class QTimer;

namespace knuffeloor {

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

// The main window over Qt: the controls of model::form1(), every event of
// theirs handed to the window's model, which owns the Pet and decides what
// the window shows; this class only shows it.
class Form1 : public QWidget, private model::Form1View {
    Q_OBJECT

  public:
    explicit Form1(Form1Options options = {}, QWidget *parent = nullptr);

    const Pet &pet() const { return m_model.pet(); }

  private:
    void connectEvents();
    QWidget *control(std::string_view name) const;

    // What the model asks of the window.
    std::string question() const override;
    void setQuestion(std::string_view text) override;
    void selectQuestion(int start, int length) override;
    void setSpeech(std::string_view text) override;
    void setControlEnabled(std::string_view control, bool enabled) override;
    void focusControl(std::string_view control) override;
    std::string focusedControl() const override;
    void showStatus(const Pet &pet) override;
    void openHomePage() override;

    std::function<void(QWidget *owner)> m_homePageOpener;
    model::Form1Model m_model;

    QTimer *m_timer = nullptr;            // Timer1
    SpeechLabel *m_speech = nullptr;      // tekst
    TextBox *m_question = nullptr;        // Text1
};

} // namespace knuffeloor
