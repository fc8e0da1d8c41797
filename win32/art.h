#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace knuffeloor::win32 {

// GDI+ for the program's life: it decodes the PNG and GIF pictures that
// knuffeloor.exe carries and draws them with their transparency.
class GdiplusSession {
  public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession &) = delete;
    GdiplusSession &operator=(const GdiplusSession &) = delete;

  private:
    ULONG_PTR m_token = 0;
};

// One picture of the windows (art/<name>.png, the pet a GIF), decoded from
// the program's resources at 1x or 2x, whichever is drawn. Of the GIF only
// the first frame is kept, its palette entry 0 transparent.
class Art {
  public:
    // `name` is the picture's base name in the window description ("eten").
    explicit Art(std::string_view name);
    ~Art();
    Art(const Art &) = delete;
    Art &operator=(const Art &) = delete;

    // The size at 96 dpi, in pixels.
    SIZE size() const;

    enum class Look { Normal, Disabled };
    // Draws the picture into `target`, scaled to fit it: the 2x picture from
    // 1.5x up (`dpi` says), smoothly when the size differs from the image's.
    // Disabled, the picture is drawn greyed, as for a disabled button.
    void draw(HDC dc, const RECT &target, UINT dpi, Look look = Look::Normal) const;

  private:
    struct Image;
    const Image *normal(int scale) const;
    const Image *pick(UINT dpi, Look look) const;

    std::wstring m_resource;
    mutable bool m_decoded[2] = {false, false};
    mutable std::unique_ptr<Image> m_normal[2];
    mutable std::unique_ptr<Image> m_greyed[2];
    struct Scaled {
        const Image *from;
        std::unique_ptr<Image> image;
    };
    mutable std::vector<Scaled> m_scaled;
};

// A cache of the pictures, each decoded once.
class ArtCache {
  public:
    const Art &get(std::string_view name);

  private:
    std::vector<std::pair<std::string, std::unique_ptr<Art>>> m_art;
};

} // namespace knuffeloor::win32
