/*
 * Turns a window description's controls into Qt widgets on a parent and wires them up.
 * buildControls creates each widget through create and sets its object name, which later passes
 * look it up by, through controlOf. So the naming has to come before the buddy and tab-order
 * passes, and connectClicks has to come after buildControls. builtControl and noSuchControl end
 * the program when a looked-up control is missing or of another class.
 */
#include "build_controls.h"

#include "art.h"
#include "fonts.h"
#include "label.h"
#include "pet_text.h"
#include "picture.h"
#include "picture_button.h"
#include "speech_label.h"
#include "text_box.h"
#include "window_look.h"

#include <ranges>

namespace knuffeloor {

namespace {

// Shorthand for fromUtf8, so the descriptions' UTF-8 texts and names read briefly below.
QString qt(std::string_view text)
{
    return fromUtf8(text);
}

// Picks the widget class from the control's kind. Only the label whose name equals speechLabel
// becomes a SpeechLabel; every other label is a plain Label.
QWidget *create(const model::Control &c, QWidget *parent, std::string_view speechLabel)
{
    switch (c.kind) {
    case model::ControlKind::PictureButton:
        return new PictureButton(qt(c.text), loadArt(qt(c.picture)), parent);
    case model::ControlKind::TextBox:
        return new TextBox(parent);
    case model::ControlKind::Label:
        if (c.name == speechLabel)
            return new SpeechLabel(qt(c.text), parent);
        return new Label(qt(c.text), parent);
    case model::ControlKind::Picture:
        return new Picture(loadArt(qt(c.picture)),
                           c.fit == model::Fit::Stretch ? Picture::Fit::Stretch
                                                        : Picture::Fit::OwnSize,
                           parent);
    }
    // Reached only for a kind value outside the four cases.
    return nullptr;
}

} // namespace

void buildControls(const model::WindowDescription &window, QWidget *parent,
                   std::string_view speechLabel)
{
    // Later children paint over earlier ones, so walking the list in reverse leaves the first
    // control of the description on top.
    for (const model::Control &c : std::views::reverse(window.controls)) {
        QWidget *widget = create(c, parent, speechLabel);
        // This object name is the key that controlOf, the buddy pass, the tab pass and
        // connectClicks all find the widget by.
        widget->setObjectName(qt(c.name));
        const model::PixelRect r = model::pixels(c.rect, model::standardDpi);
        widget->setGeometry(r.left, r.top, r.width, r.height);
        if (!c.font.family.empty())
            widget->setFont(c.font.family == model::msSansSerif ? sansSerifFont(c.font.points)
                                                                : comicFont(c.font.points));
        if (c.colour)
            setTextColour(widget, QColor(c.colour->red, c.colour->green, c.colour->blue));
        // Only QFrame widgets, such as labels, take a border; for any other class, bordered is
        // ignored.
        if (auto *frame = qobject_cast<QFrame *>(widget); frame && c.bordered)
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (!c.enabledAtStart)
            widget->setEnabled(false);
        if (auto *button = qobject_cast<QPushButton *>(widget); button && c.defaultButton)
            button->setDefault(true);
        if (!c.accessibleName.empty())
            widget->setAccessibleName(qt(c.accessibleName));
        if (auto *picture = qobject_cast<Picture *>(widget))
            picture->setDecoration(c.decoration);
    }

    // A second pass, because a label and the control it names may come in either order and both
    // must already exist. builtControl ends the program if the label is missing or is no QLabel.
    for (const model::Control &c : window.controls) {
        for (const std::string_view label : {c.labelledBy, c.describedBy})
            if (!label.empty())
                builtControl<QLabel>(parent, label)->setBuddy(controlOf(parent, c.name));
    }

    // Labels and pictures take no focus; a disabled button is skipped.
    QWidget *previous = nullptr;
    // Chains neighbours: controls A, B, C give the pairs (A, B) and (B, C).
    window.forEachInTabOrder([&](const model::Control &c) {
        QWidget *widget = controlOf(parent, c.name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    });
}

QWidget *controlOf(const QWidget *parent, std::string_view name)
{
    // Only direct children are searched, so a widget nested deeper is not found.
    return parent->findChild<QWidget *>(qt(name), Qt::FindDirectChildrenOnly);
}

void noSuchControl(const QWidget *parent, std::string_view name)
{
    qFatal("%s has no control %s of the class asked for", qPrintable(parent->objectName()),
           qPrintable(qt(name)));
}

void connectClicks(const model::WindowDescription &window, QWidget *parent,
                   const std::function<void(std::string_view control)> &click)
{
    // Each control is its own connection's context (see Form1::connectEvents).
    for (const model::Control &c : window.controls) {
        QWidget *widget = controlOf(parent, c.name);
        // The lambdas capture this view, not a copy, so window.controls must outlive the
        // connections.
        const std::string_view name = c.name;
        // Only buttons and pictures are wired here; any other class of control gets no click
        // connection.
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QObject::connect(button, &QPushButton::clicked, button, [click, name] { click(name); });
        else if (auto *picture = qobject_cast<Picture *>(widget))
            QObject::connect(picture, &Picture::clicked, picture, [click, name] { click(name); });
    }
}

} // namespace knuffeloor
