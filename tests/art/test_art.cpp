// The pictures of art/, and the windows' pictures as loadArt() gives them:
// the same pixels as Qt's decoder reads from each file.
#include "qt/art.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QtTest>

using knuffeloor::loadArt;

namespace {

// Colours are ARGB with alpha in the top byte. clear is what keyColours puts in place of any pixel
// with zero alpha; coloursOf skips such pixels, so clear never appears in a found colour set.
constexpr QRgb clear = 0x00000000;
constexpr QRgb black = 0xff000000;
constexpr QRgb grey = 0xff808080;
constexpr QRgb silver = 0xffc0c0c0;
constexpr QRgb white = 0xffffffff;
constexpr QRgb red = 0xffff0000;
constexpr QRgb yellow = 0xffffff00;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb magenta = 0xffff00ff;
constexpr QRgb green = 0xff00ff00;
constexpr QRgb olive = 0xff808000;
constexpr QRgb paleYellow = 0xffffffcc;

// The 16 colours of the VGA palette, the only ones an icon may use.
const QList<QRgb> vga = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                         0xff008080, 0xff808080, 0xffc0c0c0, 0xffff0000, 0xff00ff00, 0xffffff00,
                         0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

const QStringList iconNames = {"knuffeloor", "homepage", "status", "vraag", "ok"};
const QStringList bitmapNames = {"eten", "straf", "aaien", "wassen"};

// The three sizes of an icon: 16, 32 and 64 pixels.
QList<QPair<QString, int>> iconFiles(const QString &name)
{
    return {{name + "-16.png", 16}, {name + ".png", 32}, {name + "@2x.png", 64}};
}

QString artFile(const QString &file)
{
    // KNUFFELOOR_ART_DIR must be a quoted string literal supplied to the build, since it is joined
    // to "/" by literal concatenation.
    return QStringLiteral(KNUFFELOOR_ART_DIR "/") + file;
}

QImage load(const QString &file)
{
    QImage image(artFile(file));
    // A file that fails to decode comes back null, so callers can test isNull(). Otherwise every
    // source format is converted to unpremultiplied ARGB32, so pixel() and qAlpha() compare alike
    // whatever the file stored.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QSet<QRgb> coloursOf(const QImage &image)
{
    // Pixels with zero alpha are left out whatever RGB they carry, so the set holds only colours
    // that can be seen; partly transparent pixels count with their alpha included.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                colours.insert(image.pixel(x, y));
    return colours;
}

QString describe(const QSet<QRgb> &colours)
{
    // Sorted so that the failure text reads the same on every run, since QSet iterates in no fixed
    // order.
    QList<QRgb> sorted(colours.begin(), colours.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (QRgb c : sorted)
        names << QString::asprintf("#%08x", c);
    return names.join(' ');
}

} // namespace

// Each test slot with a _data twin runs once per row the twin adds, reading that row's columns
// with QFETCH.
class TestArt : public QObject {
    Q_OBJECT

  private slots:
    void windowsShowTheFilesPixels_data();
    void windowsShowTheFilesPixels();
    void loadsAtItsSize_data();
    void loadsAtItsSize();
    void keyColours_data();
    void keyColours();
    void usesItsColours_data();
    void usesItsColours();
    void iconsAreVgaWithClearPixels_data();
    void iconsAreVgaWithClearPixels();
    void bitmapsAreOpaque_data();
    void bitmapsAreOpaque();
    void petIsASixFrameLoop_data();
    void petIsASixFrameLoop();
};

void TestArt::windowsShowTheFilesPixels_data()
{
    // Each row names a picture and the files loadArt should hold for it, in the order
    // availableSizes() is expected to list them: three for an icon, two for a bitmap, the balloon
    // and the pet.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("files");
    for (const QString &name : iconNames) {
        QStringList files;
        for (const auto &[file, n] : iconFiles(name))
            files << file;
        QTest::newRow(qPrintable(name)) << name << files;
    }
    for (const QString &name : bitmapNames + QStringList{"balloon"})
        QTest::newRow(qPrintable(name)) << name << QStringList{name + ".png", name + "@2x.png"};
    QTest::newRow("pet") << "pet" << QStringList{"pet.gif", "pet@2x.gif"};
}

// Every size the windows carry of a picture is, as a pixmap, the very one Qt's
// decoder makes of its file (of the pet, the first frame): the same pixel
// format, the same bytes. So the windows look as if they read the files.
void TestArt::windowsShowTheFilesPixels()
{
    QFETCH(QString, name);
    QFETCH(QStringList, files);
    const QIcon icon = loadArt(name);
    QList<QSize> sizes;
    for (const QString &file : files) {
        // QImageReader::read() gives only the first image of a file, which for the animated pet is
        // its first frame.
        const QImage decoded = QImageReader(artFile(file)).read();
        QVERIFY2(!decoded.isNull(), qPrintable(file));
        sizes << decoded.size();
        // A round trip through QPixmap gives the format and pixels a pixmap of the decoded image
        // has on this platform, so the check follows whatever conversion the pixmap itself makes.
        const QImage expected = QPixmap::fromImage(decoded).toImage();
        // Asking at exactly the decoded size makes the icon return the entry it holds at that size
        // rather than scale another one.
        const QImage shown = icon.pixmap(decoded.size()).toImage();
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown.format(), expected.format());
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QString::asprintf("%s at %d,%d: #%08x, not #%08x",
                                                       qPrintable(file), x, y, shown.pixel(x, y),
                                                       expected.pixel(x, y))));
    }
    // Besides each pixel matching, loadArt must hold exactly these sizes, in file order, and no
    // others.
    QCOMPARE(icon.availableSizes(), sizes);
}

void TestArt::loadsAtItsSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const QString &name : iconNames)
        for (const auto &[file, n] : iconFiles(name))
            QTest::newRow(qPrintable(file)) << file << QSize(n, n);
    for (const QString &name : bitmapNames) {
        QTest::newRow(qPrintable(name + ".png")) << name + ".png" << QSize(32, 32);
        QTest::newRow(qPrintable(name + "@2x.png")) << name + "@2x.png" << QSize(64, 64);
    }
    QTest::newRow("pet.gif") << "pet.gif" << QSize(108, 117);
    QTest::newRow("pet@2x.gif") << "pet@2x.gif" << QSize(216, 234);
    QTest::newRow("balloon.png") << "balloon.png" << QSize(286, 147);
    QTest::newRow("balloon@2x.png") << "balloon@2x.png" << QSize(572, 294);
}

void TestArt::loadsAtItsSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // load() changes only the pixel format, so the size checked is the file's own.
    const QImage image = load(file);
    QVERIFY2(!image.isNull(), qPrintable(file + " does not load"));
    QCOMPARE(image.size(), size);
}

// A pixel given as a fraction of the picture's width and height, so that one
// row holds for the picture and its double-size twin.
void TestArt::keyColours_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPointF>("where");
    QTest::addColumn<QRgb>("colour");

    // what names the row; base and ext build the file name, with "" or "@2x" placed between them.
    struct Probe {
        const char *what;
        QString base;
        QString ext;
        QPointF where;
        QRgb colour;
    };
    const QList<Probe> probes = {
        {"smiley's face", "knuffeloor", ".png", {0.5, 0.5}, yellow},
        {"smiley's corner", "knuffeloor", ".png", {0.0, 0.0}, clear},
        {"smiley's rim", "knuffeloor", ".png", {0.5, 0.0}, black},
        {"homepage's bar", "homepage", ".png", {0.0, 0.0}, black},
        {"homepage's stem", "homepage", ".png", {0.5, 0.97}, silver},
        {"homepage beside the box", "homepage", ".png", {0.1, 0.6}, clear},
        {"status corner", "status", ".png", {0.98, 0.98}, clear},
        {"vraag corner", "vraag", ".png", {0.0, 0.0}, clear},
        {"tick's bottom-left", "ok", ".png", {0.0, 0.98}, clear},
        {"eten top-left", "eten", ".png", {0.0, 0.0}, silver},
        {"eten bottom-right", "eten", ".png", {0.99, 0.99}, silver},
        {"straf top-left", "straf", ".png", {0.0, 0.0}, silver},
        {"straf bottom-right", "straf", ".png", {0.99, 0.99}, silver},
        {"aaien top-right", "aaien", ".png", {0.99, 0.0}, silver},
        {"aaien bottom-left", "aaien", ".png", {0.0, 0.99}, silver},
        {"wassen top-right", "wassen", ".png", {0.99, 0.0}, silver},
        {"wassen bottom-right", "wassen", ".png", {0.99, 0.99}, silver},
        {"balloon's corner", "balloon", ".png", {0.0, 0.0}, paleYellow},
        {"balloon's far corner", "balloon", ".png", {0.99, 0.99}, paleYellow},
        {"balloon's middle", "balloon", ".png", {0.5, 0.4}, white},
        {"pet's corner", "pet", ".gif", {0.0, 0.0}, clear},
        {"pet's far corner", "pet", ".gif", {0.99, 0.99}, clear},
        {"pet's belly", "pet", ".gif", {0.5, 0.72}, qRgb(251, 251, 3)},
    };
    for (const Probe &p : probes)
        for (const QString suffix : {"", "@2x"}) {
            const QString file = p.base + suffix + p.ext;
            QTest::addRow("%s in %s", p.what, qPrintable(file)) << file << p.where << p.colour;
        }
    QTest::newRow("small smiley's face") << "knuffeloor-16.png" << QPointF(0.5, 0.5) << yellow;
    QTest::newRow("small smiley's corner") << "knuffeloor-16.png" << QPointF(0, 0) << clear;
}

void TestArt::keyColours()
{
    QFETCH(QString, file);
    QFETCH(QPointF, where);
    QFETCH(QRgb, colour);
    const QImage image = load(file);
    QVERIFY(!image.isNull());
    // Fraction times size, truncated: 0.5 of a 32-pixel icon is pixel 16 and of its 64-pixel twin
    // pixel 32; 0.99 of 32 is 31.68, so 31. A fraction of 1.0 would land one past the last pixel,
    // which is why far edges use 0.98 or 0.99.
    const QPoint at(int(where.x() * image.width()), int(where.y() * image.height()));
    const QRgb found = image.pixel(at);
    // Any fully clear pixel counts as clear, whatever colour it carries.
    const QRgb seen = qAlpha(found) == 0 ? clear : found;
    QVERIFY2(seen == colour,
             qPrintable(QString::asprintf("%s at %d,%d is #%08x, not #%08x", qPrintable(file),
                                          at.x(), at.y(), seen, colour)));
}

// The colours each picture is drawn in, and no others.
void TestArt::usesItsColours_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QRgb>>("colours");

    const QList<QPair<QString, QList<QRgb>>> icons = {
        {"knuffeloor", {black, yellow, red}},
        {"homepage", {black, silver, white, grey, red}},
        {"status", {black, grey, magenta, blue, yellow, green, red}},
        {"vraag", {black, grey, silver, white, blue}},
        {"ok", {black}},
    };
    for (const auto &[name, colours] : icons) {
        for (const auto &[file, n] : iconFiles(name)) {
            QList<QRgb> expected = colours;
            // The small smiley and the small tick soften a few pixels to grey.
            if (n == 16 && (name == "knuffeloor" || name == "ok"))
                expected << grey;
            QTest::newRow(qPrintable(file)) << file << expected;
        }
    }
    // peach appears in both aaien and straf, so it is named once and shared by both lists.
    const QRgb peach = qRgb(255, 204, 153);
    const QList<QPair<QString, QList<QRgb>>> bitmaps = {
        {"wassen", {silver, yellow, black, olive, grey}},
        {"aaien", {silver, peach, qRgb(255, 153, 102), black}},
        {"straf", {silver, peach, qRgb(204, 153, 102), black, white}},
        {"eten",
         {silver, black, grey, qRgb(255, 255, 204), qRgb(102, 51, 0), qRgb(0, 136, 0),
          qRgb(0, 153, 0), qRgb(153, 255, 0), qRgb(204, 0, 0), qRgb(255, 204, 0), qRgb(255, 153, 0),
          qRgb(204, 102, 0)}},
    };
    for (const auto &[name, colours] : bitmaps) {
        QTest::newRow(qPrintable(name + ".png")) << name + ".png" << colours;
        QTest::newRow(qPrintable(name + "@2x.png")) << name + "@2x.png" << colours;
    }
    for (const QString file : {"balloon.png", "balloon@2x.png"})
        QTest::newRow(qPrintable(file)) << file << QList<QRgb>{paleYellow, white, black};
}

void TestArt::usesItsColours()
{
    QFETCH(QString, file);
    QFETCH(QList<QRgb>, colours);
    const QImage image = load(file);
    QVERIFY(!image.isNull());
    // Compared as sets, so order and repeats in the expected list do not matter, while a missing
    // colour fails as surely as an extra one.
    const QSet<QRgb> expected(colours.begin(), colours.end());
    const QSet<QRgb> found = coloursOf(image);
    QVERIFY2(
        found == expected,
        qPrintable(
            QString("%1 uses %2\nexpected %3").arg(file, describe(found), describe(expected))));
}

void TestArt::iconsAreVgaWithClearPixels_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : iconNames)
        for (const auto &[file, n] : iconFiles(name))
            QTest::newRow(qPrintable(file)) << file;
}

// Each pixel of an icon is either clear or one of the 16 VGA colours, fully
// opaque; and the icon has clear pixels for the button face to show through.
void TestArt::iconsAreVgaWithClearPixels()
{
    QFETCH(QString, file);
    const QImage image = load(file);
    QVERIFY(!image.isNull());
    int clearPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Zero alpha counts as clear whatever its RGB; any other alpha must be exactly 255 and
            // the whole ARGB value must be in vga, so a half-transparent edge pixel fails.
            if (qAlpha(c) == 0) {
                ++clearPixels;
                continue;
            }
            QVERIFY2(qAlpha(c) == 255 && vga.contains(c),
                     qPrintable(QString::asprintf("#%08x at %d,%d", c, x, y)));
        }
    QVERIFY(clearPixels > 0);
}

void TestArt::bitmapsAreOpaque_data()
{
    QTest::addColumn<QString>("file");
    // Rows are named by base and suffix without the extension; the file itself is always the .png.
    for (const QString &name : bitmapNames + QStringList{"balloon"})
        for (const QString suffix : {"", "@2x"})
            QTest::newRow(qPrintable(name + suffix)) << name + suffix + ".png";
}

void TestArt::bitmapsAreOpaque()
{
    QFETCH(QString, file);
    const QImage image = load(file);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255, qPrintable(QString("%1,%2").arg(x).arg(y)));
}

void TestArt::petIsASixFrameLoop_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pet.gif") << "pet.gif" << QSize(108, 117);
    QTest::newRow("pet@2x.gif") << "pet@2x.gif" << QSize(216, 234);
}

// Six whole frames of 0.10 s, looping forever, drawn in at most 20 colours;
// the near-white of the transparent entry is never seen, and the frames
// differ (the leaves drift and the eyes move).
void TestArt::petIsASixFrameLoop()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QImageReader reader(artFile(file));
    QVERIFY(reader.supportsAnimation());
    // A loop count of -1 is QImageReader's value for an animation that repeats forever.
    QCOMPARE(reader.imageCount(), 6);
    QCOMPARE(reader.loopCount(), -1);

    QList<QImage> frames;
    QSet<QRgb> colours;
    for (int i = 0; i < 6; ++i) {
        QImage frame = reader.read();
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        // nextImageDelay() is in milliseconds and is asked after each read, so each of the six
        // frames must carry 100, which is 0.10 s.
        QCOMPARE(reader.nextImageDelay(), 100);
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(frame.size(), size);
        const QRect box = frame.rect();
        // All four corners must have zero alpha in every frame, not only in the first one.
        for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QCOMPARE(qAlpha(frame.pixel(corner)), 0);
        colours += coloursOf(frame);
        frames << frame;
    }
    // coloursOf skips zero-alpha pixels, so this colour can turn up only if some pixel carries it
    // with alpha above zero.
    QVERIFY2(!colours.contains(qRgb(251, 251, 251)), "the transparent near-white is visible");
    // The +1 counts the transparent entry, which coloursOf leaves out: for example 19 seen colours
    // plus that entry make the 20 allowed.
    QVERIFY2(colours.size() + 1 <= 20, qPrintable(describe(colours)));
    // Each of these colours must appear in the first frame; the first of them is the belly colour
    // keyColours probes.
    for (QRgb key : {qRgb(251, 251, 3), qRgb(218, 218, 4), qRgb(248, 200, 152), qRgb(218, 170, 116),
                     qRgb(180, 137, 91), qRgb(39, 195, 37)})
        QVERIFY2(coloursOf(frames[0]).contains(key), qPrintable(QString::asprintf("#%08x", key)));
    // Only neighbours are compared, so no frame equals the one before it; the last frame is not
    // compared with the first.
    for (int i = 1; i < 6; ++i)
        QVERIFY2(frames[i] != frames[i - 1], qPrintable(QString("frame %1 repeats").arg(i + 1)));
}

// QTEST_MAIN builds the application object and runs every private slot of TestArt, each one once
// per row of its _data slot.
QTEST_MAIN(TestArt)
#include "test_art.moc"
