#include "picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace velurio {

namespace {

qreal desktopPixelRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

}  // namespace

QImage renderPicture(const QString& name, qreal scale)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    const QSize logical = renderer.defaultSize();
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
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
    const qreal ratio = pixmap_->devicePixelRatio();
    const QRect device(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                       qRound(rect.height() * ratio));
    QPixmap piece = pixmap_->copy(device);
    piece.setDevicePixelRatio(ratio);
    return fromPixmap(piece);
}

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
