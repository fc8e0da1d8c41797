#include "art.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace knuffeloor {

namespace {

// A picture in every size that is carried of it, each size decoded only when
// it is first drawn. So a window at plain density never decodes the
// double-size images, and a button never the small ones made for title bars.
// Choosing a size, scaling and the greyed look of a disabled button are the
// same as for a plain QIcon: a plain QIcon of the decoded image does them.
class ArtEngine final : public QIconEngine {
  public:
    struct Variant {
        QString path;
        QSize size;
        QPixmap pixmap; // null until first drawn
        QIcon icon;     // of pixmap, for scaled and greyed copies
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
        if (variant.pixmap.isNull()) {
            // QImageReader reads the first image of a file only, so an animated
            // GIF gives its first frame and the pet stands still.
            QImageReader reader(variant.path);
            variant.pixmap = QPixmap::fromImage(reader.read());
            variant.icon = QIcon(variant.pixmap);
        }
        // The picture as it is drawn nearly always: handed over as it is. A
        // plain QIcon would also file it in the process-wide QPixmapCache, under
        // a new key for every new pixmap, and the status window, built afresh
        // at each opening, would fill that cache with copies of its pictures.
        if (mode == QIcon::Normal && variant.pixmap.size() == size)
            return variant.pixmap;
        // At a ratio of 1 the plain icon hands over its own copy for this size.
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
    QList<ArtEngine::Variant> variants;
    for (const QString &variant : {QStringLiteral("-16"), QString(), QStringLiteral("@2x")}) {
        for (const char *suffix : {"png", "gif"}) {
            const QString path =
                QStringLiteral(":/art/%1%2.%3").arg(name, variant, QLatin1String(suffix));
            if (!QFile::exists(path))
                continue;
            // Only the header is read here.
            const QSize size = QImageReader(path).size();
            if (size.isValid())
                variants.append({path, size, QPixmap(), QIcon()});
            break;
        }
    }
    return variants.isEmpty() ? QIcon() : QIcon(new ArtEngine(std::move(variants)));
}

} // namespace knuffeloor
