#pragma once

#include <windows.h>

#include <utility>

namespace knuffeloor::win32 {

// A GDI object (font, bitmap, brush) deleted when it goes out of scope.
template <typename Handle> class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle)
        : m_handle(handle)
    {
    }
    ~GdiObject() { reset(); }
    GdiObject(GdiObject &&other) noexcept
        : m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    GdiObject &operator=(GdiObject &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void reset(Handle handle = nullptr)
    {
        if (m_handle)
            DeleteObject(m_handle);
        m_handle = handle;
    }

  private:
    Handle m_handle = nullptr;
};

using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;

// An icon made for the program, destroyed when it goes out of scope.
class Icon {
  public:
    Icon() = default;
    explicit Icon(HICON handle)
        : m_handle(handle)
    {
    }
    ~Icon() { reset(); }
    Icon(const Icon &) = delete;
    Icon &operator=(const Icon &) = delete;

    HICON get() const { return m_handle; }
    HICON release() { return std::exchange(m_handle, nullptr); }
    void reset(HICON handle = nullptr)
    {
        if (m_handle)
            DestroyIcon(m_handle);
        m_handle = handle;
    }

  private:
    HICON m_handle = nullptr;
};

// An object selected into a device context for a scope; the one it replaced
// is put back when the scope ends.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object)
        : m_dc(dc)
        , m_previous(SelectObject(dc, object))
    {
    }
    ~Selection() { SelectObject(m_dc, m_previous); }
    Selection(const Selection &) = delete;
    Selection &operator=(const Selection &) = delete;

  private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// A window's device context, or the screen's for none.
class WindowDc {
  public:
    explicit WindowDc(HWND window = nullptr)
        : m_window(window)
        , m_dc(GetDC(window))
    {
    }
    ~WindowDc() { ReleaseDC(m_window, m_dc); }
    WindowDc(const WindowDc &) = delete;
    WindowDc &operator=(const WindowDc &) = delete;

    HDC get() const { return m_dc; }

  private:
    HWND m_window;
    HDC m_dc;
};

// A memory device context, deleted with its scope.
class MemoryDc {
  public:
    explicit MemoryDc(HDC compatibleWith)
        : m_dc(CreateCompatibleDC(compatibleWith))
    {
    }
    ~MemoryDc() { DeleteDC(m_dc); }
    MemoryDc(const MemoryDc &) = delete;
    MemoryDc &operator=(const MemoryDc &) = delete;

    HDC get() const { return m_dc; }

  private:
    HDC m_dc;
};

// Drawing off screen, then copied in one go, so that a control that paints
// what lies beneath it first does not flicker. Coordinates are those of
// `area` on the target.
class BufferedDc {
  public:
    BufferedDc(HDC target, const RECT &area)
        : m_target(target)
        , m_area(area)
        , m_memory(target)
        , m_bitmap(CreateCompatibleBitmap(target, width(), height()))
        , m_selection(m_memory.get(), m_bitmap.get())
    {
        SetViewportOrgEx(m_memory.get(), -area.left, -area.top, nullptr);
    }
    ~BufferedDc()
    {
        SetViewportOrgEx(m_memory.get(), 0, 0, nullptr);
        BitBlt(m_target, m_area.left, m_area.top, width(), height(), m_memory.get(), 0, 0, SRCCOPY);
    }
    BufferedDc(const BufferedDc &) = delete;
    BufferedDc &operator=(const BufferedDc &) = delete;

    HDC get() const { return m_memory.get(); }

  private:
    int width() const { return m_area.right - m_area.left; }
    int height() const { return m_area.bottom - m_area.top; }

    HDC m_target;
    RECT m_area;
    MemoryDc m_memory;
    Bitmap m_bitmap;
    Selection m_selection; // last: undone first, before the bitmap goes
};

} // namespace knuffeloor::win32
