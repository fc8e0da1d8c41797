#pragma once

#include <windows.h>

#include <memory>

namespace knuffeloor::win32 {

// A control of Windows' own with some of its messages handled first by us:
// the one way the program wraps a control's window procedure. The object is
// kept with the control and goes with it; the control's own procedure is put
// back before it is destroyed.
class Subclass {
  public:
    virtual ~Subclass() = default;
    Subclass(const Subclass &) = delete;
    Subclass &operator=(const Subclass &) = delete;

    static void attach(HWND control, std::unique_ptr<Subclass> subclass);

  protected:
    Subclass() = default;
    // Every message of the control; the default passes it on unchanged.
    virtual LRESULT handle(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    // The control's own handling.
    LRESULT original(HWND control, UINT message, WPARAM wParam, LPARAM lParam) const;

  private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_original = nullptr;
};

} // namespace knuffeloor::win32
