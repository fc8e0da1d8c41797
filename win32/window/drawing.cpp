// Painting: the window's background, and each label and picture drawn over
// what lies behind it, since they are transparent; the picture buttons; the
// text box's colours. The windows keep their own colours under any scheme of
// the desktop, dark or high-contrast, as the Qt program's do.
#include "described_window.h"

#include "model/layout.h"
#include "win32/dpi.h"
#include "win32/label.h"
#include "win32/picture_button.h"
#include "win32/window_text.h"

namespace knuffeloor::win32 {

namespace {

using model::ControlKind;

COLORREF colourOf(model::Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

bool drawnHere(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture;
}

} // namespace

void DescribedWindow::eraseBackground(HDC dc)
{
    RECT client;
    GetClientRect(m_window, &client);
    const Brush background(CreateSolidBrush(colourOf(m_description.background)));
    FillRect(dc, &client, background.get());
}

HBRUSH DescribedWindow::textBoxColours(HDC dc)
{
    // Black on white under every scheme of the desktop, as everything else
    // the window draws keeps its colours; a selection keeps the scheme's.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void DescribedWindow::drawItem(const DRAWITEMSTRUCT &item)
{
    const model::Control *c = m_description.byId(static_cast<int>(item.CtlID));
    if (!c)
        return;
    if (item.CtlType == ODT_BUTTON)
        PictureButton::draw(item, m_resources.art().get(c->picture), m_resources.fonts().get(c->font, m_dpi), m_dpi,
                            c->defaultButton);
    else
        drawSurface(item);
}

void DescribedWindow::drawContent(HDC dc, std::size_t index)
{
    const model::Control &c = m_description.controls[index];
    RECT box = pixelRect(index);
    if (c.kind == ControlKind::Picture) {
        const Art &art = m_resources.art().get(c.picture);
        if (c.fit != model::Fit::Stretch) {
            const SIZE own = art.size();
            box.right = box.left + Dpi::scale(own.cx, m_dpi);
            box.bottom = box.top + Dpi::scale(own.cy, m_dpi);
        }
        art.draw(dc, box, m_dpi);
    } else if (c.kind == ControlKind::Label) {
        Label::Look look;
        look.font = m_resources.fonts().get(c.font, m_dpi);
        look.colour = colourOf(c.colour.value_or(model::labelText));
        look.bordered = c.bordered;
        look.dpi = m_dpi;
        Label::draw(dc, box, windowText(m_controls[index]), look);
    }
}

void DescribedWindow::drawSurface(const DRAWITEMSTRUCT &item)
{
    const model::Control *self = m_description.byId(static_cast<int>(item.CtlID));
    const auto index = static_cast<std::size_t>(self - m_description.controls.data());
    const RECT own = pixelRect(index);
    const BufferedDc buffer(item.hDC, item.rcItem);
    const HDC dc = buffer.get();
    // In the window's coordinates: the background, then every label and
    // picture behind this one from the back, then this one, all cut to its box.
    OffsetViewportOrgEx(dc, item.rcItem.left - own.left, item.rcItem.top - own.top, nullptr);
    const Brush background(CreateSolidBrush(colourOf(m_description.background)));
    FillRect(dc, &own, background.get());
    for (std::size_t i = m_description.controls.size(); i-- > index;) {
        RECT overlap;
        const RECT other = pixelRect(i);
        if (drawnHere(m_description.controls[i].kind) && IntersectRect(&overlap, &own, &other))
            drawContent(dc, i);
    }
}

} // namespace knuffeloor::win32
