// Checks the pictures compiled into the program: that each one decodes from its resource path at
// the size the screens lay out for, that the sign pictures look the part (a large light glyph in
// the middle, the colours of the sign's element, no two alike), that each has a partner drawn at
// twice the pixels, and that the screens' loader picks the right one for the screen's scale.

#include "ui/shared/Pictures.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const QStringList kSigns = {"aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
                            "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};

QString signPath(const QString& sign) {
    return QStringLiteral(":/signs/%1.jpg").arg(sign);
}

QImage load(const QString& path) {
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

struct Rgb {
    double r = 0, g = 0, b = 0;
    double mean() const { return (r + g + b) / 3; }
};

Rgb averageColour(const QImage& image) {
    Rgb sum;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum.r += qRed(p);
            sum.g += qGreen(p);
            sum.b += qBlue(p);
        }
    }
    const double n = double(image.width()) * image.height();
    return {sum.r / n, sum.g / n, sum.b / n};
}

// Fire is red-orange, earth green or brown (blue the weakest), air a light sky blue or lavender,
// water a deep blue or teal.
QString elementOf(const Rgb& c) {
    if (c.r > c.g + 40 && c.r > c.b + 40)
        return "fire";
    if (c.b < c.r && c.b < c.g)
        return "earth";
    if (c.b > c.r && c.b >= c.g)
        return c.mean() >= 130 ? "air" : "water";
    return "none";
}

// Bounding box of the glyph: near-white pixels inside the ring the glyph sits in.
QRect glyphBox(const QImage& image, QPoint centre, int radius) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            const int dx = x - centre.x(), dy = y - centre.y();
            if (dx * dx + dy * dy > radius * radius)
                continue;
            const QRgb p = image.pixel(x, y);
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) < 210)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Every picture the screens open, and whatever else the resources hold in their folders, without
// the pictures at twice the pixels and the hot spot's text.
QStringList picturePaths() {
    QStringList paths;
    for (const QString& sign : kSigns)
        paths << signPath(sign);
    paths << ":/pictures/icon.png"
          << ":/pictures/icon-32.png"
          << ":/pictures/vedic-heading.png"
          << ":/pictures/product.png"
          << ":/pictures/lagna-initial.png"
          << ":/pictures/choice-rising.png"
          << ":/pictures/choice-vedic.png"
          << ":/pictures/pointer.png";
    for (const QString& folder : {QStringLiteral(":/signs"), QStringLiteral(":/pictures")}) {
        QDirIterator it(folder, {"*.png", "*.jpg"}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains("@2x"))
                paths << path;
        }
    }
    paths.removeDuplicates();
    paths.sort();
    return paths;
}

QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Mean difference per channel (alpha included, colours premultiplied so that the colour of a
// transparent pixel does not count) of two pictures of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage p = premultiplied(a), q = premultiplied(b);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const QRgb u = p.pixel(x, y), v = q.pixel(x, y);
            sum += std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v)) +
                   std::abs(qBlue(u) - qBlue(v)) + std::abs(qAlpha(u) - qAlpha(v));
        }
    }
    return sum / (4.0 * p.width() * p.height());
}

// Mean squared step between neighbouring pixels: the sharper the edges, the larger. Enlarging a
// picture spreads each edge over more pixels in smaller steps and about halves it.
double edgeEnergy(const QImage& image) {
    const QImage p = premultiplied(image);
    const auto step = [](QRgb u, QRgb v) {
        const double r = qRed(u) - qRed(v), g = qGreen(u) - qGreen(v), b = qBlue(u) - qBlue(v),
                     a = qAlpha(u) - qAlpha(v);
        return r * r + g * g + b * b + a * a;
    };
    double sum = 0;
    for (int y = 0; y + 1 < p.height(); ++y)
        for (int x = 0; x + 1 < p.width(); ++x)
            sum += step(p.pixel(x, y), p.pixel(x + 1, y)) + step(p.pixel(x, y), p.pixel(x, y + 1));
    return sum / (double(p.width()) * p.height());
}

// Writes a picture of SIZE in one COLOUR to PATH, for the loader's tests.
bool writeSolid(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path);
}

QColor colourOf(const QPixmap& pixmap) {
    return pixmap.toImage().pixelColor(0, 0);
}

// The hot spot written beside a pointer picture, "x y"; (-1, -1) when it does not read.
QPoint readHotSpot(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {-1, -1};
    const QStringList fields = QString::fromUtf8(file.readAll()).simplified().split(' ');
    bool okX = false, okY = false;
    const QPoint hot(fields.value(0).toInt(&okX), fields.value(1).toInt(&okY));
    return fields.size() == 2 && okX && okY ? hot : QPoint(-1, -1);
}

double meanAbsoluteDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void signPicture_data();
    void signPicture();
    void signPicturesAllDiffer();
    void otherPicture_data();
    void otherPicture();
    void pointerHotSpotIsOnTheFingertip_data();
    void pointerHotSpotIsOnTheFingertip();
    void pointerHotSpotDoublesWithThePicture();
    void doublePicture_data();
    void doublePicture();
    void doublePathPutsTheMarkBeforeTheExtension_data();
    void doublePathPutsTheMarkBeforeTheExtension();
    void loaderPicksTheSharpestPicture_data();
    void loaderPicksTheSharpestPicture();
    void loaderFallsBack_data();
    void loaderFallsBack();
    void scaledFitsTheLogicalSize_data();
    void scaledFitsTheLogicalSize();
};

void TestPictures::signPicture_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("element");
    const QStringList elements = {"fire", "earth", "air", "water"};
    for (int i = 0; i < kSigns.size(); ++i)
        QTest::newRow(qPrintable(kSigns[i])) << kSigns[i] << elements[i % 4];
}

void TestPictures::signPicture() {
    QFETCH(QString, sign);
    QFETCH(QString, element);

    const QImage image = load(signPath(sign));
    QVERIFY2(!image.isNull(), qPrintable(signPath(sign) + " does not decode"));
    QCOMPARE(image.size(), QSize(200, 200));

    const Rgb average = averageColour(image);
    QCOMPARE(elementOf(average), element);

    // The glyph: large, light, and in the middle of the space above the name.
    const QPoint centre(100, 84);
    const QRect box = glyphBox(image, centre, 64);
    QVERIFY2(box.isValid(), "no light glyph in the middle");
    QVERIFY2(std::max(box.width(), box.height()) >= 80,
             qPrintable(QString("glyph only %1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY2(
        std::abs(box.center().x() - centre.x()) <= 3 &&
            std::abs(box.center().y() - centre.y()) <= 3,
        qPrintable(QString("glyph centred at %1,%2").arg(box.center().x()).arg(box.center().y())));

    // The name along the bottom: light letters in a band that has none of the glyph.
    int lightInBand = 0;
    for (int y = 172; y < 196; ++y)
        for (int x = 0; x < 200; ++x)
            lightInBand += std::min({qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)),
                                     qBlue(image.pixel(x, y))}) >= 200;
    QVERIFY2(lightInBand >= 60,
             qPrintable(QString("name band has %1 light pixels").arg(lightInBand)));
}

void TestPictures::signPicturesAllDiffer() {
    std::vector<QImage> images;
    for (const QString& sign : kSigns) {
        images.push_back(load(signPath(sign)));
        QVERIFY2(!images.back().isNull(), qPrintable(signPath(sign)));
    }
    for (size_t i = 0; i < images.size(); ++i) {
        for (size_t j = i + 1; j < images.size(); ++j) {
            QVERIFY2(images[i] != images[j], qPrintable(kSigns[i] + " equals " + kSigns[j]));
            // Not merely a few pixels apart: each pair must look different.
            const double difference = meanAbsoluteDifference(images[i], images[j]);
            QVERIFY2(difference > 8, qPrintable(QString("%1 and %2 differ by only %3")
                                                    .arg(kSigns[i], kSigns[j])
                                                    .arg(difference)));
        }
    }
}

void TestPictures::otherPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparentCorners");

    QTest::newRow("icon") << ":/pictures/icon.png" << QSize(256, 256) << true;
    QTest::newRow("small icon") << ":/pictures/icon-32.png" << QSize(32, 32) << true;
    QTest::newRow("vedic heading") << ":/pictures/vedic-heading.png" << QSize(360, 200) << false;
    QTest::newRow("product") << ":/pictures/product.png" << QSize(160, 160) << true;
    QTest::newRow("lagna initial") << ":/pictures/lagna-initial.png" << QSize(200, 200) << true;
    QTest::newRow("choice rising") << ":/pictures/choice-rising.png" << QSize(48, 48) << true;
    QTest::newRow("choice vedic") << ":/pictures/choice-vedic.png" << QSize(48, 48) << true;
    QTest::newRow("pointer") << ":/pictures/pointer.png" << QSize(32, 32) << true;
}

void TestPictures::otherPicture() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, transparentCorners);

    const QImage image = load(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not decode"));
    QCOMPARE(image.size(), size);

    const int w = image.width() - 1, h = image.height() - 1;
    const QList<QPoint> corners = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (const QPoint& corner : corners) {
        const int alpha = qAlpha(image.pixel(corner));
        if (transparentCorners)
            QVERIFY2(alpha == 0, qPrintable(QString("corner %1,%2 has alpha %3")
                                                .arg(corner.x())
                                                .arg(corner.y())
                                                .arg(alpha)));
        else
            QCOMPARE(alpha, 255);
    }
    // Something is drawn: the pixels are not all of one colour.
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y)
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != first;
    QVERIFY(varied);
    if (path != ":/pictures/pointer.png" && path != ":/pictures/choice-rising.png")
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
}

void TestPictures::pointerHotSpotIsOnTheFingertip_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << ":/pictures/pointer.png"
                        << ":/pictures/pointer-hotspot.txt" << 1;
    QTest::newRow("2x") << ":/pictures/pointer@2x.png"
                        << ":/pictures/pointer-hotspot@2x.txt" << 2;
}

void TestPictures::pointerHotSpotIsOnTheFingertip() {
    QFETCH(QString, picture);
    QFETCH(QString, hotSpot);
    QFETCH(int, scale);

    const QPoint hot = readHotSpot(hotSpot);
    QVERIFY2(hot != QPoint(-1, -1), qPrintable(hotSpot + " does not read as \"x y\""));

    const QImage pointer = load(picture);
    QCOMPARE(pointer.size(), QSize(32, 32) * scale);
    QVERIFY(pointer.rect().contains(hot));
    QVERIFY2(qAlpha(pointer.pixel(hot)) > 128, "hot spot is not on the hand");
    // The finger points up and to the left: the hot spot is in the top-left quarter, within a
    // couple of (logical) pixels of the topmost part of the hand.
    QVERIFY(hot.x() < pointer.width() / 2 && hot.y() < pointer.height() / 2);
    int topRow = -1;
    for (int y = 0; y < pointer.height() && topRow < 0; ++y)
        for (int x = 0; x < pointer.width(); ++x)
            if (qAlpha(pointer.pixel(x, y)) > 128) {
                topRow = y;
                break;
            }
    QVERIFY(topRow >= 0);
    QVERIFY2(hot.y() - topRow <= 2 * scale,
             qPrintable(QString("hand starts at row %1").arg(topRow)));
}

void TestPictures::pointerHotSpotDoublesWithThePicture() {
    const QPoint hot = readHotSpot(":/pictures/pointer-hotspot.txt");
    QVERIFY(hot != QPoint(-1, -1));
    QCOMPARE(readHotSpot(":/pictures/pointer-hotspot@2x.txt"), hot * 2);
}

void TestPictures::doublePicture_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : picturePaths())
        QTest::newRow(qPrintable(path)) << path;
}

// Each picture has a partner drawn at twice the pixels, laid out like it and sharper than the
// picture merely enlarged.
void TestPictures::doublePicture() {
    QFETCH(QString, path);

    const QImage one(path);
    QVERIFY2(!one.isNull(), qPrintable(path + " does not decode"));
    const QString twicePath = Pictures::doublePath(path);
    const QImage twice(twicePath);
    QVERIFY2(!twice.isNull(), qPrintable(twicePath + " is missing or does not decode"));
    QCOMPARE(twice.size(), one.size() * 2);
    QCOMPARE(twice.hasAlphaChannel(), one.hasAlphaChannel());
    // Never a palette: Qt 6.4 crashes scaling an indexed image smoothly.
    QVERIFY(one.format() != QImage::Format_Indexed8);
    QVERIFY(twice.format() != QImage::Format_Indexed8);

    // The same layout: both shrunk to half the small one's size (where the small icons'
    // sharpening and the finer edges no longer count), they hardly differ (by 4 at most), while
    // another of the pictures differs by 7 or more, and most moved by two pixels by 9 or more.
    const auto shrunk = [half = one.size() / 2](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32)
            .scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double difference = meanDifference(shrunk(twice), shrunk(one));
    QVERIFY2(difference < 5, qPrintable(QString("shrunk, they differ by %1").arg(difference)));

    // Drawn afresh: its edges are steeper than those of the small picture enlarged. Drawn pictures
    // come out about 2.6 to 3.3 times as sharp; enlarging with Lanczos, Catmull-Rom or Mitchell
    // reaches 1.1 to 1.8.
    const QImage enlarged =
        one.convertToFormat(QImage::Format_ARGB32)
            .scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharper = edgeEnergy(twice) / edgeEnergy(enlarged);
    QVERIFY2(sharper > 2.2, qPrintable(QString("only %1 times as sharp as the small picture "
                                               "enlarged")
                                           .arg(sharper)));
}

void TestPictures::doublePathPutsTheMarkBeforeTheExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("resource") << ":/pictures/product.png"
                              << ":/pictures/product@2x.png";
    QTest::newRow("sign") << ":/signs/aries.jpg"
                          << ":/signs/aries@2x.jpg";
    QTest::newRow("two dots") << "/tmp/a.b.png"
                              << "/tmp/a.b@2x.png";
    QTest::newRow("dotted folder") << "/tmp/v1.2/banner"
                                   << "/tmp/v1.2/banner@2x";
    QTest::newRow("no extension") << ":/pictures/banner"
                                  << ":/pictures/banner@2x";
    QTest::newRow("hidden file") << "/tmp/.banner"
                                 << "/tmp/.banner@2x";
}

void TestPictures::doublePathPutsTheMarkBeforeTheExtension() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Pictures::doublePath(path), expected);
}

void TestPictures::loaderPicksTheSharpestPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("sharp");
    for (const QString& path : {QStringLiteral(":/pictures/product.png"),
                                QStringLiteral(":/pictures/vedic-heading.png"), signPath("leo")}) {
        QTest::addRow("%s at 1", qPrintable(path)) << path << qreal(1) << false;
        QTest::addRow("%s at 1.25", qPrintable(path)) << path << qreal(1.25) << true;
        QTest::addRow("%s at 1.5", qPrintable(path)) << path << qreal(1.5) << true;
        QTest::addRow("%s at 2", qPrintable(path)) << path << qreal(2) << true;
        QTest::addRow("%s at 3", qPrintable(path)) << path << qreal(3) << true;
    }
    QTest::newRow("below 1") << ":/pictures/product.png" << qreal(0.5) << false;
}

// Above a ratio of 1 the loader gives the picture drawn at twice the pixels, marked with a ratio
// of 2, so that it shows at the same logical size as the small one.
void TestPictures::loaderPicksTheSharpestPicture() {
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    QFETCH(bool, sharp);

    const QImage one(path);
    QVERIFY(!one.isNull());
    const QPixmap pixmap = Pictures::load(path, ratio);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), sharp ? 2.0 : 1.0);
    QCOMPARE(pixmap.size(), one.size() * (sharp ? 2 : 1));
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(one.size()));
    const QImage expected(sharp ? Pictures::doublePath(path) : path);
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestPictures::loaderFallsBack_data() {
    QTest::addColumn<bool>("writeOne");
    QTest::addColumn<QString>("twice"); // what is at the @2x name: "", "picture" or "garbage"
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("colour"); // invalid: no picture at all
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("expectedRatio");

    const QColor red(Qt::red), blue(Qt::blue);
    QTest::newRow("no 2x, at 2") << true << "" << qreal(2) << red << QSize(10, 6) << 1.0;
    QTest::newRow("no 2x, at 1") << true << "" << qreal(1) << red << QSize(10, 6) << 1.0;
    QTest::newRow("2x unreadable") << true << "garbage" << qreal(2) << red << QSize(10, 6) << 1.0;
    QTest::newRow("2x there, at 2")
        << true << "picture" << qreal(2) << blue << QSize(20, 12) << 2.0;
    QTest::newRow("2x there, at 1") << true << "picture" << qreal(1) << red << QSize(10, 6) << 1.0;
    QTest::newRow("neither") << false << "" << qreal(2) << QColor() << QSize() << 0.0;
}

void TestPictures::loaderFallsBack() {
    QFETCH(bool, writeOne);
    QFETCH(QString, twice);
    QFETCH(qreal, ratio);
    QFETCH(QColor, colour);
    QFETCH(QSize, size);
    QFETCH(qreal, expectedRatio);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("picture.png");
    if (writeOne)
        QVERIFY(writeSolid(path, {10, 6}, Qt::red));
    if (twice == "picture")
        QVERIFY(writeSolid(dir.filePath("picture@2x.png"), {20, 12}, Qt::blue));
    if (twice == "garbage") {
        QFile file(dir.filePath("picture@2x.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("not a picture") > 0);
    }

    const QPixmap pixmap = Pictures::load(path, ratio);
    if (!colour.isValid()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    QVERIFY(!pixmap.isNull());
    QCOMPARE(colourOf(pixmap), colour);
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(pixmap.devicePixelRatio(), expectedRatio);
}

void TestPictures::scaledFitsTheLogicalSize_data() {
    QTest::addColumn<bool>("withTwice");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("device");
    QTest::addColumn<QColor>("colour");

    const QColor red(Qt::red), blue(Qt::blue);
    // A 48 x 48 picture beside its 96 x 96 partner, as the choice band's icons.
    QTest::newRow("at 1") << true << QSize(56, 56) << qreal(1) << QSize(56, 56) << red;
    QTest::newRow("at 2") << true << QSize(56, 56) << qreal(2) << QSize(112, 112) << blue;
    QTest::newRow("at 1.5") << true << QSize(56, 56) << qreal(1.5) << QSize(84, 84) << blue;
    QTest::newRow("at 1.25, rounded")
        << true << QSize(58, 58) << qreal(1.25) << QSize(73, 73) << blue;
    QTest::newRow("own size at 2") << true << QSize(48, 48) << qreal(2) << QSize(96, 96) << blue;
    QTest::newRow("keeps proportions")
        << true << QSize(100, 50) << qreal(2) << QSize(100, 100) << blue;
    QTest::newRow("no 2x, at 2") << false << QSize(56, 56) << qreal(2) << QSize(112, 112) << red;
    QTest::newRow("empty size") << true << QSize(0, 56) << qreal(2) << QSize() << QColor();
}

void TestPictures::scaledFitsTheLogicalSize() {
    QFETCH(bool, withTwice);
    QFETCH(QSize, logical);
    QFETCH(qreal, ratio);
    QFETCH(QSize, device);
    QFETCH(QColor, colour);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("icon.png");
    QVERIFY(writeSolid(path, {48, 48}, Qt::red));
    if (withTwice)
        QVERIFY(writeSolid(dir.filePath("icon@2x.png"), {96, 96}, Qt::blue));

    const QPixmap pixmap = Pictures::scaled(path, logical, ratio);
    if (!colour.isValid()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), device);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(colourOf(pixmap), colour);
    // Shown at the logical size asked for, or within it where the proportions differ.
    const QSizeF shown = pixmap.deviceIndependentSize();
    QVERIFY(shown.width() <= logical.width() + 0.5 && shown.height() <= logical.height() + 0.5);
    QVERIFY(qAbs(shown.width() - logical.width()) < 1 ||
            qAbs(shown.height() - logical.height()) < 1);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
