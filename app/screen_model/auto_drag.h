#pragma once
// Automatic drag and drop: a press on a control whose automatic drag is on starts a drag at
// once; while the button is held the pointer is the control's drag icon (or an outline of the
// control follows it); the control under the pointer is told DragOver on enter, each move and
// leave; the release drops the control on what lies under the pointer.

#include <QPoint>
#include <QPointer>

class QWidget;

namespace velurio {

class Control;

class AutoDrag {
public:
    static void begin(Control& source, QPoint globalPos);
    static void move(QPoint globalPos);
    static void release(QPoint globalPos);
    // Ends the drag without a drop (a modal box opened, or the source went away).
    static void cancel();

    static bool active();
    static Control* source();

    // The control, or failing that the screen, under a point of the desktop; null outside
    // every screen of the program.
    static QWidget* targetAt(QPoint globalPos);

private:
    static void overTarget(QPoint globalPos);
    static void tellDragOver(Control* target);
    static void finish();
};

}  // namespace velurio
