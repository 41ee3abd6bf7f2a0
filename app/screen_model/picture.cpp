/*
 * Turns a picture name into a shared pixmap, from a ready-made raster where there is one and
 * otherwise from the SVG. Pixmaps are held in device pixels and carry their ratio, while sizes and
 * cut rectangles are in logical pixels.
 */
#include "picture.h"

#include "raster/svg_raster.h"

#include <QGuiApplication>
#include <QResource>

namespace velurio {

namespace {

qreal desktopPixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The picture as the build rendered it ahead, at a scale of 1 or 2; null at any other.
QImage renderedAhead(const QString& name, qreal scale)
{
    if (scale != 1.0 && scale != 2.0)
        return {};
    const QResource raster(QStringLiteral(":/pictures/%1@%2x.raster").arg(name).arg(int(scale)));
    return raster.isValid() ? decodeRaster(raster.uncompressedData()) : QImage();
}

}  // namespace

QImage renderPicture(const QString& name, qreal scale)
{
    QImage image = renderedAhead(name, scale);
    if (image.isNull())
        image = rasteriseSvg(QStringLiteral(":/pictures/%1.svg").arg(name), scale);
    // Makes sizes read as logical pixels: 64 device pixels at scale 2 count as 32.
    image.setDevicePixelRatio(scale);
    return image;
}

Picture Picture::load(const QString& name)
{
    return fromPixmap(QPixmap::fromImage(renderPicture(name, desktopPixelRatio())));
}

Picture Picture::fromPixmap(const QPixmap& pixmap)
{
    Picture picture;
    picture.pixmap_ = std::make_shared<const QPixmap>(pixmap);
    return picture;
}

Picture Picture::cut(const QRect& rect) const
{
    if (!pixmap_)
        return {};
    // copy() works in device pixels: at a ratio of 1.5, x = 3 and width 5 become 5 and 8.
    const qreal ratio = pixmap_->devicePixelRatio();
    const QRect device(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                       qRound(rect.height() * ratio));
    QPixmap piece = pixmap_->copy(device);
    piece.setDevicePixelRatio(ratio);
    return fromPixmap(piece);
}

// Without a pixmap the size is invalid (-1 by -1), so test isNull() before resizing to it.
QSize Picture::size() const
{
    return pixmap_ ? pixmap_->deviceIndependentSize().toSize() : QSize();
}

const QPixmap& Picture::pixmap() const
{
    static const QPixmap none;
    return pixmap_ ? *pixmap_ : none;
}

}  // namespace velurio
