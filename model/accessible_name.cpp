/*
 * Names a control by the first rule that applies: decoration gets empty, then its own name, then
 * its label's shown caption, then its own.
 */
#include "accessible_name.h"

#include "access_keys.h"

namespace knuffeloor::model {

std::string accessibleName(const WindowDescription &window, const Control &control)
{
    if (control.decoration)
        return {};
    if (!control.accessibleName.empty())
        return std::string(control.accessibleName);
    // A labelledBy that names no control in the window falls through to the control's own caption.
    if (const Control *label = control.labelledBy.empty() ? nullptr : window.find(control.labelledBy))
        return shownCaption(label->text).text;
    return shownCaption(control.text).text;
}

} // namespace knuffeloor::model
