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
struct AttributesDeleter {
    void operator()(gp::GpImageAttributes *attributes) const { flat::GdipDisposeImageAttributes(attributes); }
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

} // namespace

struct Art::Image {
    BitmapPtr bitmap;
    UINT width = 0;
    UINT height = 0;
};

Art::Art(std::string_view name)
{
    std::wstring resource;
    for (const char c : name)
        resource += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
    const std::wstring names[2] = {resource, resource + L"_2X"};
    for (int i = 0; i < 2; ++i) {
        if (BitmapPtr bitmap = decode(names[i])) {
            auto image = std::make_unique<Image>();
            flat::GdipGetImageWidth(bitmap.get(), &image->width);
            flat::GdipGetImageHeight(bitmap.get(), &image->height);
            image->bitmap = std::move(bitmap);
            m_normal[i] = std::move(image);
        }
    }
    if (m_normal[0])
        m_size = {static_cast<LONG>(m_normal[0]->width), static_cast<LONG>(m_normal[0]->height)};
}

Art::~Art() = default;

const Art::Image *Art::pick(UINT dpi, Look look) const
{
    int i = (dpi * 2 >= 96 * 3 && m_normal[1]) ? 1 : 0;
    if (!m_normal[i])
        return nullptr;
    if (look == Look::Normal)
        return m_normal[i].get();
    if (!m_greyed[i]) {
        auto image = std::make_unique<Image>();
        image->bitmap = greyed(m_normal[i]->bitmap.get());
        image->width = m_normal[i]->width;
        image->height = m_normal[i]->height;
        m_greyed[i] = std::move(image);
    }
    return m_greyed[i]->bitmap ? m_greyed[i].get() : m_normal[i].get();
}

void Art::draw(HDC dc, const RECT &target, UINT dpi, Look look) const
{
    const Image *image = pick(dpi, look);
    if (!image)
        return;
    gp::GpGraphics *rawGraphics = nullptr;
    if (flat::GdipCreateFromHDC(dc, &rawGraphics) != gp::Ok)
        return;
    const std::unique_ptr<gp::GpGraphics, GraphicsDeleter> graphics(rawGraphics);
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    const bool ownSize = width == static_cast<int>(image->width) && height == static_cast<int>(image->height);
    flat::GdipSetInterpolationMode(graphics.get(), ownSize ? gp::InterpolationModeNearestNeighbor
                                                           : gp::InterpolationModeBilinear);
    flat::GdipSetPixelOffsetMode(graphics.get(), gp::PixelOffsetModeHalf);
    flat::GdipSetCompositingQuality(graphics.get(), gp::CompositingQualityHighSpeed);
    // Scaled, the edge pixels are blended with their mirror, not with nothing,
    // so an opaque picture keeps opaque edges.
    gp::GpImageAttributes *rawAttributes = nullptr;
    flat::GdipCreateImageAttributes(&rawAttributes);
    const std::unique_ptr<gp::GpImageAttributes, AttributesDeleter> attributes(rawAttributes);
    if (attributes)
        flat::GdipSetImageAttributesWrapMode(attributes.get(), gp::WrapModeTileFlipXY, 0, FALSE);
    flat::GdipDrawImageRectRectI(graphics.get(), image->bitmap.get(), target.left, target.top, width, height,
                                 0, 0, static_cast<INT>(image->width), static_cast<INT>(image->height),
                                 gp::UnitPixel, attributes.get(), nullptr, nullptr);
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
