/*
 * Shows a picture at natural size or stretched, and lets a drag's source be recognised by its
 * picture.
 */
#include "image.h"

#include <QPainter>

namespace velurio {

Image::Image(QWidget* container, const LayoutRow& row) : Control(container, row), stretch_(row.stretch)
{
    if (row.picture)
        setPicture(Picture::load(QString::fromUtf8(row.picture)));
}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    // A null picture leaves the last size standing; otherwise the picture's size replaces the one
    // from the layout row.
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
    if (stretch_)
        painter.drawPixmap(rect(), picture_.pixmap());
    else
        painter.drawPixmap(0, 0, picture_.pixmap());
}

// Null pictures compare equal, so a comparison against one also matches every source without a
// picture.
Picture pictureOf(const Control& source)
{
    const auto* image = qobject_cast<const Image*>(&source);
    return image ? image->picture() : Picture();
}

}  // namespace velurio
