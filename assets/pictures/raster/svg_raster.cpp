/*
 * Draws an SVG into pixels and turns such images into raster file data and back. encodeRaster and
 * decodeRaster must agree on the layout: four magic bytes, width and height as little-endian
 * 32-bit numbers, then the rows at four bytes a pixel.
 */
#include "svg_raster.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstring>

namespace velurio {

namespace {

constexpr char kMagic[4] = {'V', 'L', 'R', '1'};
constexpr int kHeaderSize = 12;
constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

}  // namespace

QImage rasteriseSvg(const QString& svgFile, qreal scale)
{
    QSvgRenderer renderer(svgFile);
    QImage image(renderer.defaultSize() * scale, kFormat);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

QByteArray encodeRaster(const QImage& image)
{
    const QImage pixels = image.convertToFormat(kFormat);
    QByteArray data(kHeaderSize, '\0');
    std::memcpy(data.data(), kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(quint32(pixels.width()), data.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), data.data() + 8);
    // Copied row by row, so that exactly width * 4 bytes of each line are written, the stride
    // decodeRaster gives its image.
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return data;
}

QImage decodeRaster(const QByteArray& data)
{
    if (data.size() < kHeaderSize || std::memcmp(data.constData(), kMagic, sizeof kMagic) != 0)
        return {};
    const int width = int(qFromLittleEndian<quint32>(data.constData() + 4));
    const int height = int(qFromLittleEndian<quint32>(data.constData() + 8));
    // The size must match exactly: a 2 by 3 image needs 12 + 24 = 36 bytes. A stored width or
    // height beyond the int range turns negative and is refused.
    if (width <= 0 || height <= 0 || data.size() != kHeaderSize + qsizetype(width) * height * 4)
        return {};
    // The pixels are read where they lie; the image keeps the data for as long as it needs it.
    auto* held = new QByteArray(data);
    // The heap copy shares the caller's bytes and is deleted by the cleanup function once no image
    // uses them. Since the pixels are passed as const, QImage makes its own copy before a write.
    return QImage(reinterpret_cast<const uchar*>(held->constData() + kHeaderSize), width, height, qsizetype(width) * 4,
                  kFormat, [](void* info) { delete static_cast<QByteArray*>(info); }, held);
}

}  // namespace velurio
