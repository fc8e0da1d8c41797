// Where the window and its controls stand, and how large they are, at the
// density of the monitor the window is on; the icons at that density too.
#include "described_window.h"

#include "model/geometry.h"
#include "win32/dpi.h"

namespace knuffeloor::win32 {

RECT DescribedWindow::pixelRect(std::size_t index) const
{
    const model::PixelRect r = model::pixels(m_description.controls[index].rect, static_cast<int>(m_dpi));
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

void DescribedWindow::resizeToClient()
{
    const model::PixelSize client = model::pixels(m_description.client, static_cast<int>(m_dpi));
    const SIZE size = Dpi::windowSize({client.width, client.height}, windowStyle, 0, m_dpi);
    SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DescribedWindow::layOut()
{
    const auto controls = m_description.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const RECT r = pixelRect(i);
        MoveWindow(m_controls[i], r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        if (!controls[i].font.family.empty())
            SendMessageW(m_controls[i], WM_SETFONT,
                         reinterpret_cast<WPARAM>(m_resources.fonts().get(controls[i].font, m_dpi)), TRUE);
    }
}

void DescribedWindow::loadIcons()
{
    // The icon in the title bar and the task bar, set on the window itself
    // (also for the window managers that ask the window rather than its
    // class), at the sizes Windows shows at the window's density. The ones
    // they replace go once the window holds the new ones.
    Icon big(m_resources.loadIcon(Dpi::systemMetric(SM_CXICON, m_dpi), Dpi::systemMetric(SM_CYICON, m_dpi)));
    Icon small(m_resources.loadIcon(Dpi::systemMetric(SM_CXSMICON, m_dpi), Dpi::systemMetric(SM_CYSMICON, m_dpi)));
    SendMessageW(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
    SendMessageW(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    m_icon.reset(big.release());
    m_smallIcon.reset(small.release());
}

void DescribedWindow::densityChanged(UINT dpi, const RECT &suggested)
{
    m_dpi = dpi;
    const model::PixelSize client = model::pixels(m_description.client, static_cast<int>(m_dpi));
    const SIZE size = Dpi::windowSize({client.width, client.height}, windowStyle, 0, m_dpi);
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    layOut();
    loadIcons();
    InvalidateRect(m_window, nullptr, TRUE);
}

} // namespace knuffeloor::win32
