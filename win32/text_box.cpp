#include "text_box.h"

#include <utility>

namespace knuffeloor::win32 {

namespace {

constexpr wchar_t property[] = L"Knuffeloor.TextBox";

} // namespace

void TextBox::prepare(HWND edit, std::function<void()> clicked)
{
    // The most an EDIT control holds; the question box has no limit of its own.
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    auto *box = new TextBox;
    box->m_clicked = std::move(clicked);
    SetPropW(edit, property, box);
    box->m_original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure)));
}

LRESULT CALLBACK TextBox::procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *box = static_cast<TextBox *>(GetPropW(edit, property));
    const WNDPROC original = box->m_original;
    switch (message) {
    case WM_CHAR:
        // Enter asks the question (the window sees the key first); a single
        // line box would otherwise beep at it.
        if (wParam == L'\r' || wParam == L'\n')
            return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        box->m_pressed = true;
        break;
    case WM_LBUTTONUP: {
        // The edit places its caret and lets the mouse go first; then the
        // click, whose handler may select the whole text.
        const LRESULT result = CallWindowProcW(original, edit, message, wParam, lParam);
        if (std::exchange(box->m_pressed, false) && box->m_clicked)
            box->m_clicked();
        return result;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(edit, property);
        delete box;
        return CallWindowProcW(original, edit, message, wParam, lParam);
    default:
        break;
    }
    return CallWindowProcW(original, edit, message, wParam, lParam);
}

} // namespace knuffeloor::win32
