/*
 * Builds a control's Annotation from the window description. Decoration is only hidden. Pictures
 * get the graphic role and a name, and labelled controls get a name. A describedBy target's shown
 * caption becomes the description.
 */
#include "annotations.h"

#include "model/access_keys.h"
#include "model/accessible_name.h"
#include "window_text.h"

namespace knuffeloor::win32 {

Annotation annotationOf(const model::WindowDescription &window, const model::Control &control,
                        std::string_view shownText)
{
    Annotation annotation;
    if (control.decoration) {
        annotation.hidden = true;
        return annotation;
    }
    if (control.kind == model::ControlKind::Picture) {
        annotation.graphic = true;
        annotation.name = wide(model::accessibleName(window, control));
    } else if (!control.labelledBy.empty()) {
        std::string name = model::accessibleName(window, control);
        if (control.kind == model::ControlKind::Label)
            name += ' ' + std::string(shownText);
        annotation.name = wide(name);
    }
    // If find yields null for the describedBy id, the description stays empty.
    if (const model::Control *more = control.describedBy.empty() ? nullptr : window.find(control.describedBy))
        annotation.description = wide(model::shownCaption(more->text).text);
    return annotation;
}

} // namespace knuffeloor::win32
