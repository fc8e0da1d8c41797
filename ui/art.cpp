#include "art.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace knuffeloor {

QIcon loadArt(const QString &name, const QString &suffix)
{
    QIcon icon;
    for (const QString &variant : {QStringLiteral("-16"), QString(), QStringLiteral("@2x")}) {
        // QImageReader reads the first image of a file only, so an animated
        // GIF gives its first frame and the pet stands still.
        QImageReader reader(QStringLiteral(":/art/%1%2.%3").arg(name, variant, suffix));
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace knuffeloor
