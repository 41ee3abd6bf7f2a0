/*
 * Keeps a single drag in one static record. begin() fills it and shows an override cursor or an
 * outline, move() shifts the outline and tells controls the pointer has left or is over, and
 * release() and cancel() both pass through finish(), which undoes the display and clears the
 * record. Handlers run amid these steps and may end the drag, so the state is tested again after
 * them.
 */
#include "auto_drag.h"

#include "control.h"
#include "screen.h"

#include <QApplication>
#include <QPainter>

namespace velurio {

// The outline of the dragged control's rectangle, following the pointer over the source's
// screen. It lies above every control and never takes the mouse.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* screen) : QWidget(screen)
    {
        // childAt() skips such a widget, so targetAt() finds the control beneath the outline.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(Qt::black, 2, Qt::DotLine);
        painter.setPen(pen);
        // The 2-pixel pen straddles the path, so the rectangle is drawn 1 pixel in: at a width of
        // 20 the strokes cover 0 to 2 and 18 to 20.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

namespace {

struct DragState {
    QPointer<Control> source;
    QPointer<Control> over;
    QPointer<DragOutline> outline;
    QPoint grabOffset;  // from the pointer to the outline's top-left corner
    bool cursorOverridden = false;
};

DragState& state()
{
    static DragState drag;
    return drag;
}

// The hit may be the plain inside of a picture box, so this climbs to the nearest control,
// stopping at the window.
Control* controlUnder(QWidget* widget)
{
    while (widget && !widget->isWindow()) {
        if (auto* control = qobject_cast<Control*>(widget))
            return control;
        widget = widget->parentWidget();
    }
    return nullptr;
}

}  // namespace

QWidget* AutoDrag::targetAt(QPoint globalPos)
{
    auto* screen = qobject_cast<Screen*>(QApplication::topLevelAt(globalPos));
    if (!screen)
        return nullptr;
    QWidget* hit = screen->childAt(screen->mapFromGlobal(globalPos));
    if (Control* control = controlUnder(hit))
        return control;
    return screen;
}

bool AutoDrag::active()
{
    return !state().source.isNull();
}

Control* AutoDrag::source()
{
    return state().source;
}

void AutoDrag::begin(Control& source, QPoint globalPos)
{
    cancel();
    DragState& drag = state();
    drag.source = &source;
    if (!source.dragIcon().isNull()) {
        const QPixmap& icon = source.dragIcon().pixmap();
        const QSize size = source.dragIcon().size();
        QApplication::setOverrideCursor(QCursor(icon, size.width() / 2, size.height() / 2));
        drag.cursorOverridden = true;
    } else {
        QWidget* screen = source.window();
        drag.outline = new DragOutline(screen);
        const QPoint topLeft = source.mapTo(screen, QPoint(0, 0));
        // For a control at (100, 50) pressed at (110, 65) the offset is (-10, -15); a pointer at
        // (210, 165) then puts the outline at (200, 150).
        drag.grabOffset = topLeft - screen->mapFromGlobal(globalPos);
        drag.outline->setGeometry(QRect(topLeft, source.size()));
        drag.outline->show();
        drag.outline->raise();
    }
}

void AutoDrag::move(QPoint globalPos)
{
    DragState& drag = state();
    if (!drag.source)
        return;
    if (drag.outline) {
        QWidget* screen = drag.outline->parentWidget();
        drag.outline->move(screen->mapFromGlobal(globalPos) + drag.grabOffset);
    }
    overTarget(globalPos);
}

void AutoDrag::overTarget(QPoint globalPos)
{
    DragState& drag = state();
    Control* target = qobject_cast<Control*>(targetAt(globalPos));
    if (target != drag.over) {
        QPointer<Control> left = drag.over;
        // Recorded before the handler runs: if that ends the drag, the cleared record must not be
        // given a target again.
        drag.over = target;
        if (left)
            tellDragOver(left);
        if (!active())
            return;
    }
    if (target)
        tellDragOver(target);
}

void AutoDrag::tellDragOver(Control* target)
{
    DragState& drag = state();
    if (target->onDragOver)
        target->onDragOver(*drag.source);
    // A drag whose source a handler has hidden ends once that handler returns.
    if (drag.source && drag.source->isHidden())
        cancel();
}

void AutoDrag::release(QPoint globalPos)
{
    DragState& drag = state();
    if (!drag.source)
        return;
    // finish() clears the record, so the source is kept here. Finishing first means the drop
    // handler sees no active drag.
    QPointer<Control> source = drag.source;
    finish();
    QWidget* target = targetAt(globalPos);
    if (auto* control = qobject_cast<Control*>(target)) {
        // A control without a handler swallows the drop; it is not passed on to the screen.
        if (control->onDragDrop)
            control->onDragDrop(*source);
    } else if (auto* screen = qobject_cast<Screen*>(target)) {
        if (screen->onDragDrop)
            screen->onDragDrop(*source);
    }
}

void AutoDrag::cancel()
{
    finish();
}

void AutoDrag::finish()
{
    DragState& drag = state();
    // Override cursors form a stack, so only one pushed by begin() may be popped.
    if (drag.cursorOverridden)
        QApplication::restoreOverrideCursor();
    delete drag.outline;
    drag = DragState{};
}

}  // namespace velurio
