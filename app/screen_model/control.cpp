/*
 * Sets up a control from its layout row and sorts its mouse events into clicks, moves and
 * automatic drags. A left press either starts a drag or arms a click, and later events go to
 * AutoDrag only while this control is the drag's source.
 */
#include "control.h"

#include "auto_drag.h"
#include "pointers.h"
#include "screen.h"

#include <QMouseEvent>
#include <utility>

namespace velurio {

QCursor cursorFor(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Hand: return HandPointer();
    case Pointer::Pencil: return PencilPointer();
    case Pointer::Standard: break;
    }
    return QCursor(Qt::ArrowCursor);
}

Control::Control(QWidget* container, const LayoutRow& row)
    : QWidget(container), autoDrag_(row.autoDrag)
{
    setObjectName(QString::fromUtf8(row.name));
    setGeometry(row.place.toPixels());
    setCursor(cursorFor(row.pointer));
    setFocusPolicy(Qt::NoFocus);
    if (row.dragIcon)
        dragIcon_ = Picture::load(QString::fromUtf8(row.dragIcon));
    // Under a hidden parent, true only lets the control appear together with that parent.
    setVisible(row.visible);
}

Screen& Control::screen() const
{
    return *static_cast<Screen*>(window());
}

void Control::click()
{
    if (onClick)
        onClick();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A drag press leaves leftPressed_ unset, so even if the drag is cancelled while the button is
    // held, the release does not click.
    if (autoDrag_) {
        AutoDrag::begin(*this, event->globalPosition().toPoint());
        return;
    }
    leftPressed_ = true;
}

// The call is virtual, so a CommandButton also goes down on the second press.
void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press in quick succession is a press like any other.
    mousePressEvent(event);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (AutoDrag::source() == this) {
        AutoDrag::move(event->globalPosition().toPoint());
        return;
    }
    pointerMoved(*event, this);
}

void Control::pointerMoved(const QMouseEvent& event, Control* receiver)
{
    Control* under = receiver;
    // With a press on one control and the pointer now over another, the second one's handler runs;
    // over bare screen the cast gives null and none does.
    if (event.buttons() != Qt::NoButton)
        under = qobject_cast<Control*>(AutoDrag::targetAt(event.globalPosition().toPoint()));
    if (under && under->onMouseMove)
        under->onMouseMove();
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (AutoDrag::source() == this) {
        AutoDrag::release(event->globalPosition().toPoint());
        return;
    }
    // Cleared before the handler runs, and also when the release falls outside, which is no click.
    const bool wasPressed = std::exchange(leftPressed_, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        click();
}

}  // namespace velurio
