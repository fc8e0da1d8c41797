// What assistive technology is told about the controls beyond what Windows'
// own accessibility of buttons, statics and edits says (annotations.h), and
// taken back again when the window goes.
#include "described_window.h"

#include "win32/annotations.h"
#include "win32/window_text.h"

namespace knuffeloor::win32 {

void DescribedWindow::nameControls()
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        nameControl(i);
}

void DescribedWindow::nameControl(std::size_t index)
{
    Accessibility &accessibility = m_resources.accessibility();
    const HWND child = m_controls[index];
    const Annotation annotation =
        annotationOf(m_description, m_description.controls[index], utf8(windowText(child)));
    if (annotation.hidden)
        accessibility.hide(child);
    if (annotation.graphic)
        accessibility.setGraphic(child);
    if (!annotation.name.empty())
        accessibility.setName(child, annotation.name);
    if (!annotation.description.empty())
        accessibility.setDescription(child, annotation.description);
}

void DescribedWindow::forgetNames()
{
    m_resources.accessibility().forget(m_window);
    for (HWND child : m_controls)
        m_resources.accessibility().forget(child);
}

} // namespace knuffeloor::win32
