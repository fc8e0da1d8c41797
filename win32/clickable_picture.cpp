/*
 * Makes a static picture behave as a button by subclassing it: a press captures the mouse, and the
 * release reports a click only when it lands inside the picture. The press state belongs to each
 * picture's subclass object.
 */
#include "clickable_picture.h"

#include "subclass.h"

#include <windowsx.h>

#include <memory>
#include <utility>

namespace knuffeloor::win32 {

namespace {

class PictureClicks final : public Subclass {
  public:
    explicit PictureClicks(std::function<void()> clicked)
        : m_clicked(std::move(clicked))
    {
    }

  private:
    LRESULT handle(HWND picture, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_NCHITTEST:
            // A static lets the mouse through to its parent; this one takes it.
            return HTCLIENT;
        case WM_LBUTTONDOWN:
        // A double-click message is the second press, so two quick clicks give two clicks.
        case WM_LBUTTONDBLCLK:
            m_pressed = true;
            // Capture sends the release here even after the mouse has left the picture.
            SetCapture(picture);
            return 0;
        case WM_LBUTTONUP: {
            // A release with no press of ours before it is ignored.
            if (!std::exchange(m_pressed, false))
                return 0;
            ReleaseCapture();
            RECT client;
            GetClientRect(picture, &client);
            // Under capture the point can lie outside, so it is checked against the client area.
            if (PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) && m_clicked)
                m_clicked();
            return 0;
        }
        // Losing the capture, whether to this release or to another window, cancels the press.
        case WM_CAPTURECHANGED:
            m_pressed = false;
            return 0;
        default:
            return original(picture, message, wParam, lParam);
        }
    }

    std::function<void()> m_clicked;
    bool m_pressed = false;
};

} // namespace

void ClickablePicture::prepare(HWND picture, std::function<void()> clicked)
{
    Subclass::attach(picture, std::make_unique<PictureClicks>(std::move(clicked)));
}

} // namespace knuffeloor::win32
