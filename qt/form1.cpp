#include "form1.h"

#include "accessibility.h"
#include "build_controls.h"
#include "form2.h"
#include "model/control_names.h"
#include "model/layout.h"
#include "pet_text.h"
#include "speech_label.h"
#include "text_box.h"
#include "window_look.h"

#include <QTimer>

namespace knuffeloor {

namespace {

namespace n = model::names::form1;

} // namespace

Form1::Form1(Form1Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | fixedWindowFlags)
    , m_homePageOpener(std::move(options.homePageOpener))
    , m_model(*this, std::move(options.picker))
{
    installAccessibility();
    const model::WindowDescription &form1 = model::form1();
    const model::PixelSize client = model::pixels(form1.client, model::standardDpi);
    dressWindow(this, form1.name, fromUtf8(form1.title), QSize(client.width, client.height));

    m_timer = new QTimer(this);
    m_timer->setObjectName(fromUtf8(n::Timer1));
    m_timer->setTimerType(Qt::PreciseTimer);

    buildControls(form1, this, n::tekst);
    m_speech = builtControl<SpeechLabel>(this, n::tekst);
    m_question = builtControl<TextBox>(this, n::Text1);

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
    connectClicks(model::form1(), this, [this](std::string_view name) { m_model.click(name); });
    connect(m_question, &QLineEdit::returnPressed, [this] { m_model.enter(); });
    connect(m_question, &QLineEdit::textChanged, [this] { m_model.questionChanged(); });
    connect(m_question, &TextBox::clicked, [this] { m_model.click(n::Text1); });
    // Access keys are Qt's own: Alt with a letter clicks its button, unless it
    // is disabled. "&Straf" and "&Status" share S, and Qt then clicks neither
    // but moves the focus between them, as model::resolveAccessKey does; so
    // Alt+S never punishes the pet by accident.
}

QWidget *Form1::control(std::string_view name) const
{
    QWidget *widget = controlOf(this, name);
    if (!widget)
        noSuchControl(this, name);
    return widget;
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
    Form2 form2(pet, this);
    form2.exec();
}

void Form1::openHomePage()
{
    m_homePageOpener(this);
}

} // namespace knuffeloor
