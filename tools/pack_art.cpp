// Packs the pictures of art/ into C++ source for the Qt program, in a form that
// costs next to nothing to load: each picture as Qt decodes it, turned into a
// colour table and runs of colour indices, row by row. The program then needs
// no image decoder and no image plugin at start-up, and the pixels are the
// very ones Qt's own decoder gives (of an animation, the first frame).
//
// Usage: pack_art OUTPUT.cpp PICTURE...
// Each picture is known by its file name without the extension: "vraag-16",
// "pet@2x". A picture of more than 256 colours cannot be packed and fails the
// build, as does one that does not decode.
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QString>

#include <cstdio>

namespace {

struct Packed {
    QString name;
    int width = 0;
    int height = 0;
    QList<QRgb> colours;
    QByteArray runs; // per row: (count, index) pairs, count 1..255
};

bool pack(const QString &path, Packed &out)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "pack_art: %s: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        return false;
    }
    // pixel() gives unpremultiplied colours; from a premultiplied image they
    // would not be the decoder's own.
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        break;
    default:
        std::fprintf(stderr, "pack_art: %s: decoded as image format %d, which is not packed\n",
                     qPrintable(path), int(image.format()));
        return false;
    }
    out.name = QFileInfo(path).completeBaseName();
    out.width = image.width();
    out.height = image.height();
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        int current = -1;
        const auto flush = [&] {
            if (run > 0) {
                out.runs.append(char(run));
                out.runs.append(char(current));
            }
        };
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (out.colours.size() == 256) {
                    std::fprintf(stderr, "pack_art: %s has more than 256 colours\n",
                                 qPrintable(path));
                    return false;
                }
                found = indexOf.insert(colour, int(out.colours.size()));
                out.colours.append(colour);
            }
            if (*found == current && run < 255) {
                ++run;
                continue;
            }
            flush();
            current = *found;
            run = 1;
        }
        flush();
    }
    return true;
}

QByteArray cIdentifier(const QString &name)
{
    QByteArray id = name.toLatin1();
    for (char &c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '_';
    return id;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp PICTURE...\n", argv[0]);
        return 2;
    }
    QList<Packed> pictures;
    for (int i = 2; i < argc; ++i) {
        Packed packed;
        if (!pack(QFile::decodeName(argv[i]), packed))
            return 1;
        pictures.append(packed);
    }

    QByteArray text = "// Written by tools/pack_art.cpp from the pictures of art/: do not edit.\n"
                      "#include \"qt/art_pixels.h\"\n\n"
                      "namespace knuffeloor {\n\nnamespace {\n";
    for (const Packed &p : std::as_const(pictures)) {
        const QByteArray id = cIdentifier(p.name);
        text += "\nconstexpr QRgb " + id + "_colours[] = {";
        for (qsizetype i = 0; i < p.colours.size(); ++i)
            text += (i % 6 ? " " : "\n    ") + QByteArray("0x") +
                    QByteArray::number(p.colours[i], 16).rightJustified(8, '0') + ',';
        text += "\n};\nconstexpr unsigned char " + id + "_runs[] = {";
        for (qsizetype i = 0; i < p.runs.size(); ++i)
            text += (i % 16 ? " " : "\n    ") + QByteArray::number(quint8(p.runs[i])) + ',';
        text += "\n};\n";
    }
    text += "\nconstexpr PackedArt pictures[] = {\n";
    for (const Packed &p : std::as_const(pictures)) {
        const QByteArray id = cIdentifier(p.name);
        text += "    {\"" + p.name.toLatin1() + "\", " + QByteArray::number(p.width) + ", " +
                QByteArray::number(p.height) + ", " + id + "_colours, " + id + "_runs},\n";
    }
    text += "};\n\n} // namespace\n\n"
            "std::span<const PackedArt> packedArt()\n{\n    return pictures;\n}\n\n"
            "} // namespace knuffeloor\n";

    QFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        std::fprintf(stderr, "pack_art: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
