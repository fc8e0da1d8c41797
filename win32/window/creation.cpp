// The window's life: its class, its creation and destruction, and the
// routing of its messages to the file that handles each.
#include "described_window.h"

#include "model/geometry.h"
#include "win32/dpi.h"
#include "win32/window_text.h"

namespace knuffeloor::win32 {

DescribedWindow::DescribedWindow(const model::WindowDescription &description, Resources &resources)
    : m_description(description)
    , m_resources(resources)
{
}

DescribedWindow::~DescribedWindow()
{
    if (m_window)
        DestroyWindow(m_window);
}

std::wstring DescribedWindow::className() const
{
    return L"Knuffeloor." + wide(m_description.name);
}

bool DescribedWindow::registerClass() const
{
    const std::wstring name = className();
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(m_resources.instance(), name.c_str(), &existing))
        return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &procedure;
    windowClass.hInstance = m_resources.instance();
    windowClass.hIcon = m_resources.icon();
    windowClass.hIconSm = m_resources.smallIcon();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    return RegisterClassExW(&windowClass) != 0;
}

void DescribedWindow::create(HWND owner)
{
    if (!registerClass())
        return;
    const UINT systemDpi = Dpi::of(nullptr);
    const model::PixelSize client = model::pixels(m_description.client, static_cast<int>(systemDpi));
    const SIZE size = Dpi::windowSize({client.width, client.height}, windowStyle, 0, systemDpi);
    // Placed where Windows puts a new window; sized again below at the density
    // of the monitor it landed on. The window procedure keeps the handle.
    CreateWindowExW(0, className().c_str(), wide(m_description.title).c_str(), windowStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, size.cx, size.cy, owner, nullptr, m_resources.instance(), this);
    if (!m_window)
        return;
    m_dpi = Dpi::of(m_window);
    loadIcons();
    resizeToClient();
    if (!createControls()) {
        // Half a window would be no use: it goes, and handle() says so.
        DestroyWindow(m_window);
        m_controls.clear();
        return;
    }
    nameControls();
    layOut();
    initializeKeyboardCues();
}

void DescribedWindow::reportCreationFailure(HWND owner)
{
    // A request to quit that is waiting (the main window's end posts one)
    // would close the box at once; it is passed on after it.
    MSG quit;
    const bool quitting = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    MessageBoxW(owner, L"Knuffeloor kan zijn venster niet openen.", L"Knuffeloor", MB_OK | MB_ICONERROR);
    if (quitting)
        PostQuitMessage(static_cast<int>(quit.wParam));
}

void DescribedWindow::show(int how)
{
    ShowWindow(m_window, how);
    UpdateWindow(m_window);
}

LRESULT DescribedWindow::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT DescribedWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        eraseBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_CTLCOLOREDIT:
        return reinterpret_cast<LRESULT>(textBoxColours(reinterpret_cast<HDC>(wParam)));
    case WM_DRAWITEM:
        drawItem(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    case WM_COMMAND:
        command(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DPICHANGED:
        densityChanged(LOWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_DESTROY:
        forgetNames();
        break;
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

LRESULT CALLBACK DescribedWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<DescribedWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<DescribedWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->handleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
    }
    return result;
}

} // namespace knuffeloor::win32
