#pragma once
// The one way a picture's SVG becomes pixels, at build time and at run time alike, so that a
// picture rendered ahead is exactly the picture rendered on the spot.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velurio {

// The SVG file drawn at its own size times the scale, premultiplied, on a transparent ground.
QImage rasteriseSvg(const QString& svgFile, qreal scale);

// A raster file: a short header, then the pixels as rasteriseSvg gives them.
QByteArray encodeRaster(const QImage& image);
// The image a raster file holds, over the file's own data; null when the data is no raster
// file.
QImage decodeRaster(const QByteArray& data);

}  // namespace velurio
