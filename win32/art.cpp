#include "art.h"

// GDI+'s flat API: the C functions, without its C++ classes.
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cctype>

namespace knuffeloor::win32 {

namespace gp = Gdiplus;
namespace flat = Gdiplus::DllExports;

GdiplusSession::GdiplusSession()
{
    gp::GdiplusStartupInput input;
    gp::GdiplusStartup(&m_token, &input, nullptr);
}

GdiplusSession::~GdiplusSession()
{
    if (m_token)
        gp::GdiplusShutdown(m_token);
}

namespace {

// A GDI+ object disposed with its scope.
struct BitmapDeleter {
    void operator()(gp::GpBitmap *bitmap) const { flat::GdipDisposeImage(bitmap); }
};
using BitmapPtr = std::unique_ptr<gp::GpBitmap, BitmapDeleter>;

struct GraphicsDeleter {
    void operator()(gp::GpGraphics *graphics) const { flat::GdipDeleteGraphics(graphics); }
};

struct StreamReleaser {
    void operator()(IStream *stream) const { stream->Release(); }
};

// The picture's resource decoded, then copied into 32-bit premultiplied pixels
// that GDI+ draws fastest and that no longer need the resource's stream. Of a
// GIF this copy is its first frame, with its transparent palette entry.
BitmapPtr decode(const std::wstring &resource)
{
    HRSRC found = FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found)
        return nullptr;
    const DWORD size = SizeofResource(nullptr, found);
    const void *data = LockResource(LoadResource(nullptr, found));
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!data || !copy)
        return nullptr;
    std::copy_n(static_cast<const char *>(data), size, static_cast<char *>(GlobalLock(copy)));
    GlobalUnlock(copy);
    IStream *rawStream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &rawStream))) {
        GlobalFree(copy);
        return nullptr;
    }
    const std::unique_ptr<IStream, StreamReleaser> stream(rawStream);
    gp::GpBitmap *rawDecoded = nullptr;
    if (flat::GdipCreateBitmapFromStream(stream.get(), &rawDecoded) != gp::Ok)
        return nullptr;
    const BitmapPtr decoded(rawDecoded);
    UINT width = 0, height = 0;
    flat::GdipGetImageWidth(decoded.get(), &width);
    flat::GdipGetImageHeight(decoded.get(), &height);
    gp::GpBitmap *pixels = nullptr;
    if (flat::GdipCloneBitmapAreaI(0, 0, static_cast<INT>(width), static_cast<INT>(height),
                                   PixelFormat32bppPARGB, decoded.get(), &pixels) != gp::Ok)
        return nullptr;
    return BitmapPtr(pixels);
}

// The greyed look of a disabled button's picture: each pixel's grey, lifted
// towards a light grey background, keeping its transparency, as the Qt
// program's buttons show it.
BitmapPtr greyed(gp::GpBitmap *source)
{
    UINT width = 0, height = 0;
    flat::GdipGetImageWidth(source, &width);
    flat::GdipGetImageHeight(source, &height);
    gp::GpBitmap *raw = nullptr;
    if (flat::GdipCloneBitmapAreaI(0, 0, static_cast<INT>(width), static_cast<INT>(height),
                                   PixelFormat32bppARGB, source, &raw) != gp::Ok)
        return nullptr;
    BitmapPtr copy(raw);
    const gp::GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    gp::BitmapData data{};
    if (flat::GdipBitmapLockBits(copy.get(), &all, gp::ImageLockModeRead | gp::ImageLockModeWrite,
                                 PixelFormat32bppARGB, &data) != gp::Ok)
        return nullptr;
    // A light grey background (239): dark pixels go towards it by halves,
    // light ones past it to white.
    constexpr int background = 239;
    constexpr int offset = 130 - background / 3;
    for (UINT y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<BYTE *>(data.Scan0) + static_cast<INT_PTR>(y) * data.Stride;
        for (UINT x = 0; x < width; ++x) {
            BYTE *pixel = row + 4 * x; // blue, green, red, alpha
            const int grey = (pixel[2] * 11 + pixel[1] * 16 + pixel[0] * 5) / 32;
            const int index = grey / 3 + offset;
            const int value = index < 128 ? (background * (index << 1)) >> 8
                                          : std::min(background + ((index - 128) << 1), 255);
            pixel[0] = pixel[1] = pixel[2] = static_cast<BYTE>(value);
        }
    }
    flat::GdipBitmapUnlockBits(copy.get(), &data);
    return copy;
}

// The picture scaled to `width` x `height` by bilinear interpolation of its
// premultiplied pixels, sampled at the centres of the target's pixels, with
// 8-bit weights applied along each row and then down the columns; edges
// repeat. This is how the Qt program scales a picture, to within one level,
// so both draw the balloon alike.
BitmapPtr scaled(gp::GpBitmap *source, UINT sourceWidth, UINT sourceHeight, int width, int height)
{
    const gp::GpRect all(0, 0, static_cast<INT>(sourceWidth), static_cast<INT>(sourceHeight));
    gp::BitmapData in{};
    if (flat::GdipBitmapLockBits(source, &all, gp::ImageLockModeRead, PixelFormat32bppPARGB, &in) != gp::Ok)
        return nullptr;
    gp::GpBitmap *raw = nullptr;
    flat::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &raw);
    BitmapPtr result(raw);
    const gp::GpRect target(0, 0, width, height);
    gp::BitmapData out{};
    if (!result ||
        flat::GdipBitmapLockBits(result.get(), &target, gp::ImageLockModeWrite, PixelFormat32bppPARGB, &out) != gp::Ok) {
        flat::GdipBitmapUnlockBits(source, &in);
        return nullptr;
    }
    constexpr int one = 1 << 16;
    const auto sample = [](int position, int count, int step, int &first, int &second) {
        const int fixed = position * step + step / 2 - one / 2;
        first = std::clamp(fixed >> 16, 0, count - 1);
        second = std::clamp((fixed >> 16) + 1, 0, count - 1);
        return (fixed & 0xffff) >> 8;
    };
    const int w = static_cast<int>(sourceWidth);
    const int h = static_cast<int>(sourceHeight);
    const int stepX = static_cast<int>((static_cast<long long>(w) << 16) / width);
    const int stepY = static_cast<int>((static_cast<long long>(h) << 16) / height);
    const auto pixel = [&](int x, int y) {
        return reinterpret_cast<const BYTE *>(in.Scan0) + static_cast<INT_PTR>(y) * in.Stride + 4 * x;
    };
    for (int y = 0; y < height; ++y) {
        int y1 = 0, y2 = 0;
        const int dy = sample(y, h, stepY, y1, y2);
        BYTE *row = reinterpret_cast<BYTE *>(out.Scan0) + static_cast<INT_PTR>(y) * out.Stride;
        for (int x = 0; x < width; ++x) {
            int x1 = 0, x2 = 0;
            const int dx = sample(x, w, stepX, x1, x2);
            const BYTE *tl = pixel(x1, y1), *tr = pixel(x2, y1), *bl = pixel(x1, y2), *br = pixel(x2, y2);
            for (int c = 0; c < 4; ++c) {
                const int top = (tl[c] * (256 - dx) + tr[c] * dx) >> 8;
                const int bottom = (bl[c] * (256 - dx) + br[c] * dx) >> 8;
                row[4 * x + c] = static_cast<BYTE>((top * (256 - dy) + bottom * dy) >> 8);
            }
        }
    }
    flat::GdipBitmapUnlockBits(result.get(), &out);
    flat::GdipBitmapUnlockBits(source, &in);
    return result;
}

} // namespace

struct Art::Image {
    BitmapPtr bitmap;
    UINT width = 0;
    UINT height = 0;
};

Art::Art(std::string_view name)
{
    for (const char c : name)
        m_resource += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
}

Art::~Art() = default;

const Art::Image *Art::normal(int scale) const
{
    // Decoded when first drawn: a window at 1x never decodes the 2x pictures.
    if (!m_decoded[scale]) {
        m_decoded[scale] = true;
        if (BitmapPtr bitmap = decode(scale == 0 ? m_resource : m_resource + L"_2X")) {
            auto image = std::make_unique<Image>();
            flat::GdipGetImageWidth(bitmap.get(), &image->width);
            flat::GdipGetImageHeight(bitmap.get(), &image->height);
            image->bitmap = std::move(bitmap);
            m_normal[scale] = std::move(image);
        }
    }
    return m_normal[scale].get();
}

SIZE Art::size() const
{
    // The 2x picture is twice the size of the 1x one, pixel for pixel.
    if (m_decoded[1] && m_normal[1])
        return {static_cast<LONG>(m_normal[1]->width / 2), static_cast<LONG>(m_normal[1]->height / 2)};
    const Image *image = normal(0);
    return image ? SIZE{static_cast<LONG>(image->width), static_cast<LONG>(image->height)} : SIZE{};
}

const Art::Image *Art::pick(UINT dpi, Look look) const
{
    int i = dpi * 2 >= 96 * 3 ? 1 : 0;
    if (i == 1 && !normal(1))
        i = 0;
    const Image *chosen = normal(i);
    if (!chosen || look == Look::Normal)
        return chosen;
    if (!m_greyed[i]) {
        auto image = std::make_unique<Image>();
        image->bitmap = greyed(chosen->bitmap.get());
        image->width = chosen->width;
        image->height = chosen->height;
        m_greyed[i] = std::move(image);
    }
    return m_greyed[i]->bitmap ? m_greyed[i].get() : chosen;
}

void Art::draw(HDC dc, const RECT &target, UINT dpi, Look look) const
{
    const Image *image = pick(dpi, look);
    if (!image)
        return;
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    if (width <= 0 || height <= 0)
        return;
    if (width != static_cast<int>(image->width) || height != static_cast<int>(image->height)) {
        // Scaled once for each size and look, then drawn pixel for pixel.
        const Image *found = nullptr;
        for (const Scaled &s : m_scaled)
            if (s.from == image && s.image->width == static_cast<UINT>(width) &&
                s.image->height == static_cast<UINT>(height))
                found = s.image.get();
        if (!found) {
            auto made = std::make_unique<Image>();
            made->bitmap = scaled(image->bitmap.get(), image->width, image->height, width, height);
            made->width = static_cast<UINT>(width);
            made->height = static_cast<UINT>(height);
            if (!made->bitmap)
                return;
            found = made.get();
            m_scaled.push_back({image, std::move(made)});
        }
        image = found;
    }
    gp::GpGraphics *rawGraphics = nullptr;
    if (flat::GdipCreateFromHDC(dc, &rawGraphics) != gp::Ok)
        return;
    const std::unique_ptr<gp::GpGraphics, GraphicsDeleter> graphics(rawGraphics);
    flat::GdipSetInterpolationMode(graphics.get(), gp::InterpolationModeNearestNeighbor);
    flat::GdipSetPixelOffsetMode(graphics.get(), gp::PixelOffsetModeHalf);
    flat::GdipSetCompositingQuality(graphics.get(), gp::CompositingQualityHighSpeed);
    flat::GdipDrawImageRectRectI(graphics.get(), image->bitmap.get(), target.left, target.top, width, height,
                                 0, 0, width, height, gp::UnitPixel, nullptr, nullptr, nullptr);
}

const Art &ArtCache::get(std::string_view name)
{
    for (const auto &[key, art] : m_art)
        if (key == name)
            return *art;
    m_art.emplace_back(std::string(name), std::make_unique<Art>(name));
    return *m_art.back().second;
}

} // namespace knuffeloor::win32
