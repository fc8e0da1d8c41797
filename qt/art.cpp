#include "art.h"

#include "qt/art_pixels.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace knuffeloor {

namespace {

// The packed picture as the pixmap that Qt makes of the decoded file: in the
// format a pixmap keeps it in (premultiplied ARGB where a pixel is not opaque,
// RGB32 where all are), so handing it over converts nothing.
QPixmap unpack(const PackedArt &art)
{
    const bool opaque = std::all_of(art.colours.begin(), art.colours.end(),
                                    [](QRgb c) { return qAlpha(c) == 255; });
    QImage image(art.width, art.height,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    std::array<QRgb, 256> pixelOf{};
    std::transform(art.colours.begin(), art.colours.end(), pixelOf.begin(),
                   [](QRgb c) { return qPremultiply(c); });
    std::size_t at = 0;
    for (int y = 0; y < art.height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < art.width && at + 1 < art.runs.size(); at += 2) {
            const int count = std::min(int(art.runs[at]), art.width - x);
            std::fill_n(row + x, count, pixelOf[art.runs[at + 1]]);
            x += count;
        }
    }
    return QPixmap::fromImage(std::move(image));
}

// A picture in every size that is carried of it, each size unpacked only when
// it is first drawn. So a window at plain density never unpacks the
// double-size images, and a button never the small ones made for title bars.
// Choosing a size, scaling and the greyed look of a disabled button are the
// same as for a plain QIcon: a plain QIcon of the decoded image does them.
class ArtEngine final : public QIconEngine {
  public:
    struct Variant {
        const PackedArt *art;
        QSize size;
        QPixmap pixmap; // null until first drawn
        QIcon icon;     // of pixmap, for scaled and greyed copies: null until needed
    };

    explicit ArtEngine(QList<Variant> variants)
        : m_variants(std::move(variants))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = bestFor(size).size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Variant &variant = bestFor(size);
        if (variant.pixmap.isNull())
            variant.pixmap = unpack(*variant.art);
        // The picture as it is drawn nearly always: handed over as it is. A
        // plain QIcon would also file it in the process-wide QPixmapCache, under
        // a new key for every new pixmap, and the status window, built afresh
        // at each opening, would fill that cache with copies of its pictures.
        if (mode == QIcon::Normal && variant.pixmap.size() == size)
            return variant.pixmap;
        // At a ratio of 1 the plain icon hands over its own copy for this size.
        if (variant.icon.isNull())
            variant.icon = QIcon(variant.pixmap);
        return variant.icon.pixmap(size, 1.0, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const Variant &variant : std::as_const(m_variants))
                sizes.append(variant.size);
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("knuffeloor-art"); }
    QIconEngine *clone() const override { return new ArtEngine(*this); }
    bool isNull() override { return m_variants.isEmpty(); }

  private:
    ArtEngine(const ArtEngine &) = default;

    // As a plain QIcon chooses: the smallest size at least as large as the one
    // asked for, or else the largest.
    Variant &bestFor(QSize size)
    {
        const auto area = [](QSize s) { return qint64(s.width()) * s.height(); };
        const qint64 wanted = area(size);
        Variant *best = &m_variants.front();
        for (Variant &variant : m_variants) {
            const qint64 a = area(variant.size);
            const qint64 b = area(best->size);
            if (a >= wanted ? (b < wanted || a < b) : (b < wanted && a > b))
                best = &variant;
        }
        return *best;
    }

    QList<Variant> m_variants;
};

} // namespace

QIcon loadArt(const QString &name)
{
    // The sizes in the order a plain QIcon would hold them: small, plain, double.
    constexpr std::array<std::string_view, 3> suffixes = {"-16", "", "@2x"};
    const QByteArray latin1 = name.toLatin1();
    const std::string_view wanted(latin1.constData(), std::size_t(latin1.size()));
    std::array<const PackedArt *, suffixes.size()> found{};
    for (const PackedArt &art : packedArt()) {
        if (!art.name.starts_with(wanted))
            continue;
        const auto suffix =
            std::find(suffixes.begin(), suffixes.end(), art.name.substr(wanted.size()));
        if (suffix != suffixes.end())
            found[std::size_t(suffix - suffixes.begin())] = &art;
    }
    QList<ArtEngine::Variant> variants;
    variants.reserve(qsizetype(found.size()));
    for (const PackedArt *art : found)
        if (art)
            variants.append({art, QSize(art->width, art->height), QPixmap(), QIcon()});
    return variants.isEmpty() ? QIcon() : QIcon(new ArtEngine(std::move(variants)));
}

} // namespace knuffeloor
