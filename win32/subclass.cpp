/*
 * Replaces a control's window procedure with one shared procedure that finds the control's
 * Subclass object through a window property and hands it each message. On WM_NCDESTROY, a window's
 * last message, it puts the original procedure back, removes the property, deletes the object and
 * lets the original procedure finish.
 */
#include "subclass.h"

namespace knuffeloor::win32 {

namespace {

constexpr wchar_t property[] = L"Knuffeloor.Subclass";

} // namespace

void Subclass::attach(HWND control, std::unique_ptr<Subclass> subclass)
{
    if (!control)
        return;
    Subclass *kept = subclass.release();
    // The property is set before the procedure is swapped, because the shared procedure looks the
    // object up on the first message it gets.
    SetPropW(control, property, kept);
    kept->m_original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure)));
}

LRESULT Subclass::handle(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return original(control, message, wParam, lParam);
}

LRESULT Subclass::original(HWND control, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return CallWindowProcW(m_original, control, message, wParam, lParam);
}

LRESULT CALLBACK Subclass::procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *subclass = static_cast<Subclass *>(GetPropW(control, property));
    if (message != WM_NCDESTROY)
        return subclass->handle(control, message, wParam, lParam);
    const WNDPROC own = subclass->m_original;
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    RemovePropW(control, property);
    delete subclass;
    return CallWindowProcW(own, control, message, wParam, lParam);
}

} // namespace knuffeloor::win32
