/*
 * Draws a push button and turns the space bar or the left mouse button into a click. Both set the
 * shared down_ flag for the sunken look, but a mouse click is decided by Control's press and
 * release handlers, while a space click is decided here.
 */
#include "command_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace velurio {

CommandButton::CommandButton(QWidget* container, const LayoutRow& row)
    : Control(container, row),
      caption_(row.caption),
      font_(toQFont(row.font)),
      fore_(toQColor(row.fore == colours::Standard ? colours::ButtonText : row.fore)),
      back_(toQColor(row.back == colours::Standard ? colours::ButtonFace : row.back))
{
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setDown(bool down)
{
    down_ = down;
    update();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPalette bevel = palette();
    bevel.setColor(QPalette::Button, back_);
    const QBrush face(back_);
    qDrawWinButton(&painter, rect(), bevel, down_, &face);
    painter.setFont(font_);
    painter.setPen(fore_);
    const QRect text = rect().adjusted(3, 3, -3, -3).translated(down_ ? QPoint(1, 1) : QPoint());
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, caption_);
    if (hasFocus()) {
        QPen dots(fore_, 1, Qt::DotLine);
        painter.setPen(dots);
        // drawRect() reaches one pixel past the QRect, hence the 5: at a width of 40 the lines lie
        // at 4 and 35, leaving 4 pixels on each side.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        setDown(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event)
{
    // Needs down_, so a space whose press went elsewhere, or was cut short by losing the focus,
    // does not click. Auto-repeat releases are passed over, giving one click per stroke.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && down_) {
        setDown(false);
        click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CommandButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        setDown(true);
    }
    Control::mousePressEvent(event);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Raised before the base class runs the click handler.
    if (event->button() == Qt::LeftButton)
        setDown(false);
    Control::mouseReleaseEvent(event);
}

void CommandButton::focusOutEvent(QFocusEvent* event)
{
    setDown(false);
    Control::focusOutEvent(event);
}

}  // namespace velurio
