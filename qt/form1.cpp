#include "form1.h"

#include "accessibility.h"
#include "build_controls.h"
#include "form2.h"
#include "label.h"
#include "model/layout.h"
#include "pet_text.h"
#include "picture.h"
#include "picture_button.h"
#include "speech_label.h"
#include "text_box.h"
#include "window_look.h"

#include <QTimer>

namespace knuffeloor {

Form1::Form1(Form1Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | fixedWindowFlags)
    , m_homePageOpener(std::move(options.homePageOpener))
    , m_model(*this, std::move(options.picker))
{
    installAccessibility();
    const model::WindowDescription &form1 = model::form1();
    const model::PixelSize client = model::pixels(form1.client, model::standardDpi);
    dressWindow(this, form1.name.data(), fromUtf8(form1.title), QSize(client.width, client.height));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setTimerType(Qt::PreciseTimer);

    buildControls(form1, this, "tekst");
    m_speech = qobject_cast<SpeechLabel *>(control("tekst"));
    m_question = qobject_cast<TextBox *>(control("Text1"));
    // The question box is labelled by "Type een vraag:", which also names it.
    qobject_cast<Label *>(control("Label1"))->setBuddy(m_question);

    connectEvents();

    // The timer runs from the moment the window loads until the program ends.
    m_timer->setInterval(options.tickInterval);
    m_timer->start();
    m_question->setFocus();
}

void Form1::connectEvents()
{
    // Every event goes to the model, which calls the pet and tells the window
    // what to show. Every control lives as long as the window, so each
    // connection has the control itself as context. With the window as
    // context, Qt would tell assistive technology that each button and the
    // question box control the whole window.
    connect(m_timer, &QTimer::timeout, [this] { m_model.timer(); });
    for (const model::Control &c : model::form1().controls) {
        QWidget *widget = control(c.name);
        const std::string_view name = c.name;
        if (auto *button = qobject_cast<QPushButton *>(widget))
            connect(button, &QPushButton::clicked, [this, name] { m_model.click(name); });
        else if (auto *picture = qobject_cast<Picture *>(widget))
            connect(picture, &Picture::clicked, [this, name] { m_model.click(name); });
    }
    connect(m_question, &QLineEdit::returnPressed, [this] { m_model.enter(); });
    connect(m_question, &QLineEdit::textChanged, [this] { m_model.questionChanged(); });
    connect(m_question, &TextBox::clicked, [this] { m_model.click("Text1"); });
    // Access keys are Qt's own: Alt with a letter clicks its button, unless it
    // is disabled. "&Straf" and "&Status" share S, and Qt then clicks neither
    // but moves the focus between them, as model::resolveAccessKey does; so
    // Alt+S never punishes the pet by accident.
}

QWidget *Form1::control(std::string_view name) const
{
    return controlOf(this, name);
}

std::string Form1::question() const
{
    return questionText(m_question->text());
}

void Form1::setQuestion(std::string_view text)
{
    m_question->setText(fromUtf8(text));
}

void Form1::selectQuestion(int start, int length)
{
    m_question->setSelection(start, length);
}

void Form1::setSpeech(std::string_view text)
{
    m_speech->say(fromUtf8(text));
}

void Form1::setControlEnabled(std::string_view name, bool enabled)
{
    control(name)->setEnabled(enabled);
}

void Form1::focusControl(std::string_view name)
{
    control(name)->setFocus(Qt::OtherFocusReason);
}

std::string Form1::focusedControl() const
{
    const QWidget *widget = focusWidget();
    return widget ? widget->objectName().toStdString() : std::string();
}

void Form1::showStatus(const Pet &pet)
{
    // Built afresh at each opening and destroyed when it closes. The modal
    // loop keeps delivering Timer1, so time goes on passing for the pet.
    Form2 form2(model::statusTexts(pet), this);
    form2.exec();
}

void Form1::openHomePage()
{
    m_homePageOpener(this);
}

} // namespace knuffeloor
