// What assistive technology is told about the controls beyond what Windows'
// own accessibility of buttons, statics and edits says, and taken back again
// when the window goes.
#include "described_window.h"

#include "win32/window_text.h"

namespace knuffeloor::win32 {

using model::ControlKind;

void DescribedWindow::nameControls()
{
    Accessibility &accessibility = m_resources.accessibility();
    const auto controls = m_description.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const model::Control &c = controls[i];
        if (c.kind == ControlKind::Picture) {
            if (c.hidden)
                accessibility.hide(m_controls[i]);
            else
                accessibility.setGraphic(m_controls[i]);
        } else if (c.kind == ControlKind::TextBox) {
            // Named by the label before it in the tab order ("Type een vraag:").
            for (const model::Control &label : controls)
                if (label.kind == ControlKind::Label && label.tabIndex == c.tabIndex - 1) {
                    std::wstring name;
                    for (const wchar_t ch : wide(label.text))
                        if (ch != L'&')
                            name += ch;
                    accessibility.setName(m_controls[i], name);
                }
        }
    }
}

void DescribedWindow::forgetNames()
{
    for (HWND child : m_controls)
        m_resources.accessibility().forget(child);
}

} // namespace knuffeloor::win32
