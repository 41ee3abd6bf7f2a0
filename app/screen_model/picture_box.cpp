/*
 * Paints a back colour, a picture and an optional border, and keeps an inner widget fitted within
 * that border to hold and clip the child controls.
 */
#include "picture_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace velurio {

PictureBox::PictureBox(QWidget* container, const LayoutRow& row)
    : Control(container, row),
      back_(toQColor(row.back == colours::Standard ? colours::ButtonFace : row.back)),
      border_(row.border),
      autoSize_(row.autoSize),
      inside_(new QWidget(this))
{
    // Mouse events over the inside that no child covers belong to the box itself.
    inside_->setMouseTracking(true);
    // Qt sends moves without a button held only to widgets that track the mouse, so both need it
    // for onMouseMove to run then.
    setMouseTracking(true);
    // Set here because the base constructor placed the box before inside_ existed. A bordered box
    // of 100 x 60 gets an inside of 96 x 56 at (2, 2).
    inside_->setGeometry(rect().adjusted(borderWidth(), borderWidth(), -borderWidth(), -borderWidth()));
    if (row.picture)
        setPicture(Picture::load(QString::fromUtf8(row.picture)));
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() + QSize(2 * borderWidth(), 2 * borderWidth()));
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    inside_->setGeometry(rect().adjusted(borderWidth(), borderWidth(), -borderWidth(), -borderWidth()));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = inside_->geometry();
    painter.fillRect(inner, back_);
    if (!picture_.isNull()) {
        painter.setClipRect(inner);
        painter.drawPixmap(inner.topLeft(), picture_.pixmap());
        painter.setClipping(false);
    }
    if (border_)
        qDrawWinPanel(&painter, rect(), palette(), true);
}

}  // namespace velurio
