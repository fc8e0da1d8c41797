#include "form1.h"

#include "accessibility.h"
#include "art.h"
#include "core/lines.h"
#include "fonts.h"
#include "form2.h"
#include "label.h"
#include "pet_text.h"
#include "picture.h"
#include "picture_button.h"
#include "speech_label.h"
#include "text_box.h"
#include "twips.h"
#include "window_look.h"

#include <QTimer>

namespace knuffeloor {

namespace {

const QColor red(255, 0, 0);

PictureButton *pictureButton(const char *name, const QString &caption, const QString &picture,
                             QRect geometry, QWidget *parent)
{
    auto *button = new PictureButton(caption, loadArt(picture), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(comicFont(9.75));
    return button;
}

} // namespace

Form1::Form1(Form1Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | fixedWindowFlags)
    , m_pet(std::move(options.picker))
    , m_homePageOpener(std::move(options.homePageOpener))
{
    installAccessibility();
    dressWindow(this, "Form1", QStringLiteral("Knuffeloor - door ons"),
                twipsSize(4680, 4455));

    createControls();
    setTabOrder();
    connectEvents();

    // The timer runs from the moment the window loads until the program ends.
    m_timer1->setInterval(options.tickInterval);
    m_timer1->start();
    m_text1->setFocus();
}

void Form1::createControls()
{
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);

    // Created from back to front: the pictures and labels lie beneath the
    // text box and the buttons, the balloon at the back, the speech in front.
    // The balloon has no accessible name: it is decoration, left out of what
    // assistive technology sees; the pet keeps its name.
    m_image2 = new Picture(loadArt(QStringLiteral("balloon")), Picture::Fit::Stretch, this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setGeometry(twipsRect(1200, 1200, 3450, 1845));

    m_image1 = new Picture(loadArt(QStringLiteral("pet"), QStringLiteral("gif")),
                           Picture::Fit::OwnSize, this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(twipsRect(120, 2640, 1620, 1755));
    m_image1->setAccessibleName(QStringLiteral("Knuffeloor"));

    m_label1 = new Label(QStringLiteral("Type een vraag:"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(twipsRect(1920, 2640, 2175, 495));
    m_label1->setFont(comicFont(12));
    setTextColour(m_label1, red);

    m_tekst = new SpeechLabel(fromUtf8(lines::begroeting), this);
    m_tekst->setObjectName(QStringLiteral("tekst"));
    m_tekst->setGeometry(twipsRect(1920, 1560, 2295, 975));
    m_tekst->setFont(comicFont(9));

    m_text1 = new TextBox(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twipsRect(1920, 3000, 2655, 375));
    m_text1->setFont(comicFont(11.25));
    // The question box is labelled by "Type een vraag:", which also names it.
    m_label1->setBuddy(m_text1);

    m_command1 = pictureButton("Command1", QStringLiteral("&Vraag"), QStringLiteral("vraag"),
                               twipsRect(3360, 3480, 1215, 855), this);
    m_command1->setEnabled(false);
    m_command2 = pictureButton("Command2", QStringLiteral("&Eten"), QStringLiteral("eten"),
                               twipsRect(120, 120, 1215, 855), this);
    // "&Straf" and "&Status" share Alt+S. As in any window with a repeated
    // access key, the key clicks neither: each press moves the focus between
    // the two, and Space then clicks the one that has it. So Alt+S never
    // punishes the pet by accident.
    m_command3 = pictureButton("Command3", QStringLiteral("&Straf"), QStringLiteral("straf"),
                               twipsRect(120, 960, 1215, 855), this);
    m_command4 = pictureButton("Command4", QStringLiteral("&Aaien"), QStringLiteral("aaien"),
                               twipsRect(120, 1800, 1215, 855), this);
    m_command5 = pictureButton("Command5", QStringLiteral("&Wassen"), QStringLiteral("wassen"),
                               twipsRect(1320, 120, 1215, 855), this);
    m_command6 = pictureButton("Command6", QStringLiteral("&Status"), QStringLiteral("status"),
                               twipsRect(3360, 120, 1215, 855), this);
    m_command7 = pictureButton("Command7", QStringLiteral("&Homepage"), QStringLiteral("homepage"),
                               twipsRect(1920, 3480, 1215, 855), this);
}

void Form1::setTabOrder()
{
    // The labels and pictures take no focus; a disabled "&Vraag" is skipped.
    QWidget::setTabOrder(m_text1, m_command1);
    QWidget::setTabOrder(m_command1, m_command2);
    QWidget::setTabOrder(m_command2, m_command3);
    QWidget::setTabOrder(m_command3, m_command4);
    QWidget::setTabOrder(m_command4, m_command5);
    QWidget::setTabOrder(m_command5, m_command6);
    QWidget::setTabOrder(m_command6, m_command7);
}

void Form1::connectEvents()
{
    // Every control lives as long as the window, so each connection has the
    // control itself as context. With the window as context, Qt would tell
    // assistive technology that each button and the question box control the
    // whole window.
    connect(m_timer1, &QTimer::timeout, [this] { apply(m_pet.tik()); });
    connect(m_image1, &Picture::clicked, [this] { apply(m_pet.aanraken()); });
    connect(m_command2, &QPushButton::clicked, [this] { apply(m_pet.eten()); });
    connect(m_command3, &QPushButton::clicked, [this] { apply(m_pet.straf()); });
    connect(m_command4, &QPushButton::clicked, [this] { apply(m_pet.aaien()); });
    connect(m_command5, &QPushButton::clicked, [this] { apply(m_pet.wassen()); });
    connect(m_command1, &QPushButton::clicked, [this] { ask(); });
    connect(m_text1, &QLineEdit::returnPressed, [this] { ask(); });
    connect(m_text1, &QLineEdit::textChanged, [this] { updateVraag(); });
    connect(m_text1, &TextBox::clicked, [this] { selectQuestion(); });
    connect(m_command6, &QPushButton::clicked, [this] { showStatus(); });
    connect(m_command7, &QPushButton::clicked, [this] { m_homePageOpener(this); });
}

void Form1::apply(const Reaction &reaction)
{
    if (reaction.speech)
        m_tekst->say(fromUtf8(*reaction.speech));
    // Emptying the box runs the change rule at once, which disables "&Vraag".
    if (reaction.clearQuestion)
        m_text1->setText(QString());
}

void Form1::ask()
{
    apply(m_pet.vraag(questionText(m_text1->text())));
}

void Form1::updateVraag()
{
    // "&Vraag" is enabled exactly while the box is not empty; a blank counts.
    const bool hasText = !m_text1->text().isEmpty();
    // A question asked with the button itself may empty the box; the focus
    // then goes back to the box, so the next question can be typed at once.
    if (!hasText && focusWidget() == m_command1)
        m_text1->setFocus(Qt::OtherFocusReason);
    m_command1->setEnabled(hasText);
}

void Form1::selectQuestion()
{
    m_text1->setSelection(0, static_cast<int>(m_text1->text().size()));
}

void Form1::showStatus()
{
    // Built afresh at each opening and destroyed when it closes. The modal
    // loop keeps delivering Timer1, so time goes on passing for the pet.
    Form2 form2(m_pet, this);
    form2.exec();
}

} // namespace knuffeloor
