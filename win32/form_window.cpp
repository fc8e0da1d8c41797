/*
 * Builds a top-level window from a model::WindowDescription. It registers one class per
 * description, creates each control as a child in description order, and sizes and places them all
 * from the description's rectangles at the window's density, again whenever the density changes.
 * Labels and pictures are painted here, layered from the back into the owner-drawn boxes, while
 * picture buttons are drawn through PictureButton. Tab, Enter and Alt+letter are handled in
 * translateKey. Clicks, changes and access keys go to virtual methods for subclasses.
 */
#include "form_window.h"

#include "dpi.h"
#include "gdi.h"
#include "label.h"
#include "model/geometry.h"
#include "model/text.h"
#include "picture_button.h"
#include "text_box.h"
#include "window_text.h"

namespace knuffeloor::win32 {

namespace {

using model::ControlKind;

// Goes through UTF-16 because wchar_t on Windows holds UTF-16 units, which are copied one to one.
std::wstring wide(std::string_view utf8)
{
    const std::u16string text = model::utf16FromUtf8(utf8);
    return {text.begin(), text.end()};
}

COLORREF colourOf(model::Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// Labels and pictures are painted by this window into the boxes of owner-drawn controls;
// drawSurface skips the other kinds.
bool drawnHere(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Picture;
}

} // namespace

FormWindow::FormWindow(const model::WindowDescription &description, Resources &resources)
    : m_description(description)
    , m_resources(resources)
{
}

FormWindow::~FormWindow()
{
    // m_window is already null when Windows destroyed the window first, because procedure clears
    // it on WM_NCDESTROY.
    if (m_window)
        DestroyWindow(m_window);
}

std::wstring FormWindow::className() const
{
    // One class per description name, so every window built from the same description shares it.
    return L"Knuffeloor." + wide(m_description.name);
}

void FormWindow::registerClass() const
{
    const std::wstring name = className();
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A class that is already registered, as for a window opened a second time, is reused instead
    // of registered again.
    if (GetClassInfoExW(m_resources.instance(), name.c_str(), &existing))
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // procedure routes every message to the FormWindow passed as the creation parameter.
    windowClass.lpfnWndProc = &procedure;
    windowClass.hInstance = m_resources.instance();
    windowClass.hIcon = m_resources.icon();
    windowClass.hIconSm = m_resources.smallIcon();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    RegisterClassExW(&windowClass);
}

void FormWindow::create(HWND owner)
{
    registerClass();
    // The monitor is not known before the window exists, so the first size uses the system
    // density.
    const UINT systemDpi = Dpi::of(nullptr);
    const model::PixelSize client = model::pixels(m_description.client, static_cast<int>(systemDpi));
    const SIZE size = Dpi::windowSize({client.width, client.height}, windowStyle, 0, systemDpi);
    // Placed where Windows puts a new window; sized again below at the density
    // of the monitor it landed on.
    CreateWindowExW(0, className().c_str(), wide(m_description.title).c_str(), windowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, size.cx, size.cy, owner, nullptr, m_resources.instance(), this);
    // m_window is set by procedure on WM_NCCREATE, so it stays null when creation fails.
    if (!m_window)
        return;
    // The icon in the title bar and the task bar, also set on the window
    // itself for the window managers that ask the window rather than its class.
    SendMessageW(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_resources.icon()));
    SendMessageW(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_resources.smallIcon()));
    // Now that the window is on its monitor, it takes that monitor's density and is sized again.
    // The controls are made at zero size, and layOut places them.
    m_dpi = Dpi::of(m_window);
    resizeToClient();
    createControls();
    layOut();

    // Keyboard cues (access-key underlines, focus rectangles) hidden until
    // the keyboard is used, where Windows is set to hide them.
    BOOL cues = TRUE;
    // If the query fails, cues stays TRUE and the cues are shown.
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0);
    if (!cues)
        SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
}

void FormWindow::show(int how)
{
    ShowWindow(m_window, how);
    UpdateWindow(m_window);
}

void FormWindow::resizeToClient()
{
    const model::PixelSize client = model::pixels(m_description.client, static_cast<int>(m_dpi));
    const SIZE size = Dpi::windowSize({client.width, client.height}, windowStyle, 0, m_dpi);
    // The size is the description's client size in pixels at m_dpi, plus the frame that
    // Dpi::windowSize adds at that density.
    SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::createControls()
{
    const auto controls = m_description.controls;
    // m_controls runs parallel to the description's controls: index i holds the window of control
    // i, which control(), controlOf() and pixelRect() rely on.
    m_controls.assign(controls.size(), nullptr);
    // Starting from HWND_TOP, the z-order ends in description order with the first control in
    // front; drawSurface relies on this to paint from the back.
    HWND above = HWND_TOP;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const model::Control &c = controls[i];
        // WM_COMMAND and WM_DRAWITEM carry this id back, and byId maps it to the control.
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_description.idOf(c.name)));
        const DWORD disabled = c.enabledAtStart ? 0 : WS_DISABLED;
        HWND child = nullptr;
        switch (c.kind) {
        case ControlKind::PictureButton:
            child = CreateWindowExW(0, L"Button", wide(c.text).c_str(), PictureButton::style | disabled, 0, 0, 0, 0,
                                    m_window, id, m_resources.instance(), nullptr);
            PictureButton::prepare(child);
            break;
        case ControlKind::TextBox:
            child = CreateWindowExW(TextBox::exStyle, L"Edit", wide(c.text).c_str(), TextBox::style | disabled, 0,
                                    0, 0, 0, m_window, id, m_resources.instance(), nullptr);
            // Clicks on the text box itself are reported under its name.
            TextBox::prepare(child, [this, name = c.name] { onClick(name); });
            break;
        case ControlKind::Label:
            child = CreateWindowExW(0, L"Static", wide(c.text).c_str(), Label::style | disabled, 0, 0, 0, 0, m_window,
                                    id, m_resources.instance(), nullptr);
            break;
        case ControlKind::Picture:
            // A picture's window text is its accessible name. Decoration lets
            // the mouse through; the others report their clicks.
            child = CreateWindowExW(0, L"Static", wide(c.accessibleName).c_str(),
                                    Label::style | (c.decoration ? 0 : SS_NOTIFY) | disabled, 0, 0, 0, 0, m_window, id,
                                    m_resources.instance(), nullptr);
            break;
        }
        m_controls[i] = child;
        // Front to back: each control goes just behind the one before it.
        SetWindowPos(child, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        above = child;
    }

    // A second pass, made once every child exists, because a text box's label may come after it in
    // the list.
    Accessibility &accessibility = m_resources.accessibility();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const model::Control &c = controls[i];
        if (c.kind == ControlKind::Picture) {
            if (c.decoration)
                accessibility.hide(m_controls[i]);
            else
                accessibility.setGraphic(m_controls[i]);
        } else if (c.kind == ControlKind::TextBox) {
            // Named by the label before it in the tab order ("Type een vraag:").
            for (const model::Control &label : controls)
                if (label.kind == ControlKind::Label && label.tabIndex == c.tabIndex - 1) {
                    std::wstring name;
                    // Ampersands mark access keys and are dropped from the name: "&Vraag" becomes
                    // "Vraag".
                    for (const wchar_t ch : wide(label.text))
                        if (ch != L'&')
                            name += ch;
                    accessibility.setName(m_controls[i], name);
                }
        }
    }
}

RECT FormWindow::pixelRect(std::size_t index) const
{
    // RECT wants right and bottom edges, so the pixel width and height are added to the left and
    // top.
    const model::PixelRect r = model::pixels(m_description.controls[index].rect, static_cast<int>(m_dpi));
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

void FormWindow::layOut()
{
    const auto controls = m_description.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const RECT r = pixelRect(i);
        // TRUE repaints at the new place, since layOut also runs after a density change.
        MoveWindow(m_controls[i], r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        // Controls without a font family keep their default font. The others get the cached font
        // for m_dpi, so a new density brings a new font.
        if (!controls[i].font.family.empty())
            SendMessageW(m_controls[i], WM_SETFONT,
                         reinterpret_cast<WPARAM>(m_resources.fonts().get(controls[i].font, m_dpi)), TRUE);
    }
}

HWND FormWindow::control(std::string_view name) const
{
    const model::Control *c = m_description.find(name);
    // The pointer difference is the control's index in the description, and therefore in
    // m_controls. An unknown name gives null.
    return c ? m_controls[static_cast<std::size_t>(c - m_description.controls.data())] : nullptr;
}

const model::Control *FormWindow::controlOf(HWND window) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] == window)
            return &m_description.controls[i];
    return nullptr;
}

std::string_view FormWindow::nameOf(HWND window) const
{
    // A null focus, or a window that is not a control, gives an empty name.
    const model::Control *c = window ? controlOf(window) : nullptr;
    return c ? c->name : std::string_view();
}

std::string FormWindow::focusedName() const
{
    return std::string(nameOf(GetFocus()));
}

void FormWindow::setText(std::string_view name, std::string_view utf8)
{
    if (HWND child = control(name)) {
        SetWindowTextW(child, wide(utf8).c_str());
        // FALSE asks for no erase, because drawSurface fills the box itself.
        InvalidateRect(child, nullptr, FALSE);
    }
}

void FormWindow::moveFocus(bool forward)
{
    std::vector<HWND> order;
    // Only enabled, visible controls take part, in the description's tab order.
    m_description.forEachInTabOrder([&](const model::Control &c) {
        HWND child = control(c.name);
        if (IsWindowEnabled(child) && IsWindowVisible(child))
            order.push_back(child);
    });
    if (order.empty())
        return;
    const HWND focus = GetFocus();
    // When the focus is on none of them, Tab starts at the first and Shift+Tab at the last.
    std::size_t next = forward ? 0 : order.size() - 1;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == focus)
            next = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    SetFocus(order[next]);
    // As in a dialog, a text box reached with Tab has its whole text selected.
    if (controlOf(order[next])->kind == ControlKind::TextBox)
        SendMessageW(order[next], EM_SETSEL, 0, -1);
}

void FormWindow::showKeyboardCues(WORD cues)
{
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
}

bool FormWindow::translateKey(const MSG &message)
{
    // Only keys for this window or its children are handled. True tells the caller the message was
    // used up and must not be translated or dispatched.
    if (!m_window || (message.hwnd != m_window && !IsChild(m_window, message.hwnd)))
        return false;
    const bool control = GetKeyState(VK_CONTROL) & 0x8000;
    switch (message.message) {
    case WM_SYSKEYDOWN: {
        // Alt alone shows the underlines and then goes on to normal handling.
        if (message.wParam == VK_MENU) {
            showKeyboardCues(UISF_HIDEACCEL);
            return false;
        }
        const auto key = static_cast<wchar_t>(message.wParam);
        const bool letterOrDigit = (key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9');
        // Alt together with Ctrl, as AltGr sends it, is left alone so that the characters it types
        // still arrive.
        if (!letterOrDigit || control)
            return false;
        // Windows' own handling sees the key (so that letting Alt go does not
        // open the system menu), but it is never turned into a character,
        // which would beep for want of a menu.
        DispatchMessageW(&message);
        showKeyboardCues(UISF_HIDEACCEL | UISF_HIDEFOCUS);
        onAccessKey(key);
        return true;
    }
    case WM_KEYDOWN:
        // Keys pressed with Ctrl or Alt pass through untouched.
        if (control || (GetKeyState(VK_MENU) & 0x8000))
            return false;
        switch (message.wParam) {
        case VK_TAB:
            showKeyboardCues(UISF_HIDEFOCUS);
            moveFocus(!(GetKeyState(VK_SHIFT) & 0x8000));
            return true;
        case VK_RETURN:
            // The subclass decides whether Enter was used up.
            return onEnter();
        case VK_ESCAPE:
            return true; // no cancel button
        default:
            return false;
        }
    default:
        return false;
    }
}

void FormWindow::drawContent(HDC dc, std::size_t index)
{
    const model::Control &c = m_description.controls[index];
    RECT box = pixelRect(index);
    if (c.kind == ControlKind::Picture) {
        const Art &art = m_resources.art().get(c.picture);
        // Unless stretched, the picture keeps its own size from the box's top-left corner: a
        // 32-pixel picture at 144 dpi takes 48 pixels.
        if (c.fit != model::Fit::Stretch) {
            const SIZE own = art.size();
            box.right = box.left + Dpi::scale(own.cx, m_dpi);
            box.bottom = box.top + Dpi::scale(own.cy, m_dpi);
        }
        art.draw(dc, box, m_dpi);
    } else if (c.kind == ControlKind::Label) {
        Label::Look look;
        look.font = m_resources.fonts().get(c.font, m_dpi);
        // A label without a colour of its own takes the system's window-text colour.
        look.colour = c.colour ? colourOf(*c.colour) : GetSysColor(COLOR_WINDOWTEXT);
        look.bordered = c.bordered;
        // The label's UI state, set through WM_CHANGEUISTATE, decides whether underlines show.
        look.hideAccessKeys = SendMessageW(m_controls[index], WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL;
        look.dpi = m_dpi;
        Label::draw(dc, box, windowText(m_controls[index]), look);
    }
}

void FormWindow::drawSurface(const DRAWITEMSTRUCT &item)
{
    // Ids unknown to the description are ignored.
    const model::Control *self = m_description.byId(static_cast<int>(item.CtlID));
    if (!self)
        return;
    const auto index = static_cast<std::size_t>(self - m_description.controls.data());
    const RECT own = pixelRect(index);
    const BufferedDc buffer(item.hDC, item.rcItem);
    const HDC dc = buffer.get();
    // In the window's coordinates: the background, then every label and
    // picture behind this one from the back, then this one, all cut to its box.
    OffsetViewportOrgEx(dc, item.rcItem.left - own.left, item.rcItem.top - own.top, nullptr);
    // After the viewport shift, `own` (in window coordinates) lands on the control's box: with
    // own.left 40 and rcItem.left 0, every point moves 40 pixels left.
    const Brush background(CreateSolidBrush(colourOf(m_description.background)));
    FillRect(dc, &own, background.get());
    // Counts down from the last control to this one: with five controls and index 2, i runs 4, 3,
    // 2. Later controls lie further back, so overlaps are painted back to front and controls in
    // front of this one are left out.
    for (std::size_t i = m_description.controls.size(); i-- > index;) {
        RECT overlap;
        const RECT other = pixelRect(i);
        if (drawnHere(m_description.controls[i].kind) && IntersectRect(&overlap, &own, &other))
            drawContent(dc, i);
    }
}

LRESULT FormWindow::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Returning 1 tells Windows the background is erased, here in the description's colour.
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(m_window, &client);
        const Brush background(CreateSolidBrush(colourOf(m_description.background)));
        FillRect(reinterpret_cast<HDC>(wParam), &client, background.get());
        return 1;
    }
    case WM_DRAWITEM: {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        const model::Control *c = m_description.byId(static_cast<int>(item.CtlID));
        if (!c)
            break;
        // Picture buttons are drawn by PictureButton with their art and font; every other
        // owner-drawn control goes through drawSurface.
        if (item.CtlType == ODT_BUTTON)
            PictureButton::draw(item, m_resources.art().get(c->picture), m_resources.fonts().get(c->font, m_dpi),
                                m_dpi, c->defaultButton);
        else
            drawSurface(item);
        return TRUE;
    }
    case WM_COMMAND: {
        const model::Control *c = m_description.byId(LOWORD(wParam));
        // A null lParam marks a menu or accelerator command rather than a notification from a
        // control.
        if (!c || reinterpret_cast<HWND>(lParam) == nullptr)
            break;
        const WORD code = HIWORD(wParam);
        if (c->kind == ControlKind::PictureButton && code == BN_CLICKED)
            onClick(c->name);
        else if (c->kind == ControlKind::Picture && (code == STN_CLICKED || code == STN_DBLCLK))
            onClick(c->name);
        else if (c->kind == ControlKind::TextBox && code == EN_CHANGE)
            onChange(c->name);
        return 0;
    }
    case WM_UPDATEUISTATE: {
        // The labels draw their access-key underlines by the window's cues.
        const LRESULT result = defaultHandling(message, wParam, lParam);
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            if (m_description.controls[i].kind == ControlKind::Label)
                InvalidateRect(m_controls[i], nullptr, FALSE);
        return result;
    }
    case WM_ACTIVATE:
        // The focus goes back where it was when the window was left, and at
        // first to the first control in tab order.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Only a focus inside this window is remembered.
            if (HWND focus = GetFocus(); focus && IsChild(m_window, focus))
                m_lastFocus = focus;
        } else {
            HWND target = m_lastFocus;
            // If the remembered control was disabled meanwhile, the first enabled control in tab
            // order gets the focus.
            if (!target || !IsWindowEnabled(target)) {
                target = nullptr;
                m_description.forEachInTabOrder([&](const model::Control &c) {
                    if (!target && IsWindowEnabled(control(c.name)))
                        target = control(c.name);
                });
            }
            if (target)
                SetFocus(target);
        }
        // Returning 0 without default handling keeps DefWindowProc from giving the focus to the
        // window itself.
        return 0;
    case WM_DPICHANGED: {
        // LOWORD is the horizontal density, which Windows keeps equal to the vertical one.
        m_dpi = LOWORD(wParam);
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        const model::PixelSize client = model::pixels(m_description.client, static_cast<int>(m_dpi));
        const SIZE size = Dpi::windowSize({client.width, client.height}, windowStyle, 0, m_dpi);
        // Windows' suggested position is kept, but the size is computed again from the description
        // so that the client area matches it exactly at the new density.
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        layOut();
        // TRUE also erases, so the background is filled at the new size.
        InvalidateRect(m_window, nullptr, TRUE);
        return 0;
    }
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE is the first message that carries the creation parameter. The object is stored
    // in the window's user data for every later message.
    if (message == WM_NCCREATE) {
        auto *self = static_cast<FormWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<FormWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, get default handling.
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->handleMessage(message, wParam, lParam);
    // After WM_NCDESTROY the handle is gone, so the user data is cleared and m_window nulled, and
    // the destructor does not destroy the window again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
    }
    return result;
}

} // namespace knuffeloor::win32
