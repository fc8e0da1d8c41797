#pragma once

#include "model/control.h"
#include "win32/gdi.h"
#include "win32/resources.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace knuffeloor::win32 {

// A window built from its description in model/: a fixed-size top-level
// window with a close box and no minimize or maximize box, the background,
// title and icon, and each control a child window whose id is the control's
// (WindowDescription::idOf) and whose place in the z-order is the control's
// place in the table, the first on top. Labels and pictures are drawn here,
// each over what lies beneath it; picture buttons too.
//
// The keyboard is the window's own, not the dialog manager's: Tab follows
// the description's tab order (not the z-order, which is the drawing order),
// Alt with a letter goes to onAccessKey, Enter to onEnter, and Esc does
// nothing.
//
// One job to a file: creation.cpp builds the window and routes its messages,
// controls.cpp makes and finds the controls, naming.cpp tells assistive
// technology their names, layout.cpp places them at the window's density,
// keyboard.cpp moves the focus and handles the keys, drawing.cpp paints.
class DescribedWindow {
  public:
    DescribedWindow(const model::WindowDescription &description, Resources &resources);
    virtual ~DescribedWindow();
    DescribedWindow(const DescribedWindow &) = delete;
    DescribedWindow &operator=(const DescribedWindow &) = delete;

    // None when the window could not be made (see create).
    HWND handle() const { return m_window; }
    void show(int how = SW_SHOWNORMAL);

    // Offered every message of the thread before it is dispatched; true when
    // the window has handled a key of its own.
    bool translateKey(const MSG &message);

    // Tells the user that a window could not be made, in a message box over
    // `owner` (none for the first window).
    static void reportCreationFailure(HWND owner);

  protected:
    static constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

    // Builds the window and its controls, owned by `owner` (none for the
    // main window). Called by the derived class once it is ready for events.
    // When the window or one of its controls cannot be made, nothing is left
    // of it and handle() is none.
    void create(HWND owner);

    const model::WindowDescription &description() const { return m_description; }
    Resources &resources() { return m_resources; }
    HWND control(std::string_view name) const;
    // The control's name, empty for a window that is not one of them.
    std::string_view nameOf(HWND window) const;
    std::string focusedName() const;
    // A control's whole text; what assistive technology calls it follows.
    void setText(std::string_view name, std::string_view utf8);
    UINT dpi() const { return m_dpi; }

    // A Click (a button, a clickable picture) or a change of a text box.
    virtual void onClick(std::string_view control) = 0;
    virtual void onChange(std::string_view /*control*/) {}
    // Alt with a letter, in upper case.
    virtual void onAccessKey(char32_t letter) = 0;
    // Enter: false lets the focused control have it.
    virtual bool onEnter() { return true; }
    // Esc: the windows have no cancel button; the key goes no further.
    virtual void onEscape() {}
    // Every message of the window; the default is the window's own handling.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool registerClass() const;
    std::wstring className() const;

    // controls.cpp
    bool createControls();
    const model::Control *controlOf(HWND window) const;
    void command(WPARAM wParam, LPARAM lParam);

    // naming.cpp
    void nameControls();
    void nameControl(std::size_t index);
    void forgetNames();

    // layout.cpp
    RECT pixelRect(std::size_t index) const;
    void resizeToClient();
    void layOut();
    void loadIcons();
    void densityChanged(UINT dpi, const RECT &suggested);

    // keyboard.cpp
    void initializeKeyboardCues();
    void moveFocus(bool forward);
    void showKeyboardCues(WORD cues);
    void activated(bool active);

    // drawing.cpp
    void eraseBackground(HDC dc);
    static HBRUSH textBoxColours(HDC dc);
    void drawItem(const DRAWITEMSTRUCT &item);
    void drawSurface(const DRAWITEMSTRUCT &item);
    void drawContent(HDC dc, std::size_t index);

    const model::WindowDescription &m_description;
    Resources &m_resources;
    HWND m_window = nullptr;
    std::vector<HWND> m_controls; // in the order of the description
    HWND m_lastFocus = nullptr;
    UINT m_dpi = 96;
    Icon m_icon;      // the title bar's and the task bar's, at the window's density
    Icon m_smallIcon;
};

} // namespace knuffeloor::win32
