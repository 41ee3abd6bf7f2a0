#pragma once
// The controls of a screen. Each is a small widget with only what the screens use; every
// control takes the mouse events it is sent, with or without a handler, so nothing falls
// through to the control behind it.

#include "picture.h"
#include "units.h"

#include <QWidget>
#include <functional>

namespace velurio {

class Screen;

enum class Pointer { Standard, Hand, Pencil };
enum class Align { Left, Centre, Right };

// One row of a screen's layout table. Fields follow the table's columns; a kind reads the
// fields it has and leaves the rest.
struct LayoutRow {
    const char* name = "";
    Twips place{};
    QString caption{};      // label, command button
    const char* picture = nullptr;  // image, picture box: one of the program's pictures
    bool stretch = false;   // image
    bool autoSize = false;  // picture box, label
    bool border = false;    // picture box, text box
    Font font{};
    Colour fore = colours::Standard;
    Colour back = colours::Standard;
    bool transparent = false;  // label
    Align align = Align::Left;
    Pointer pointer = Pointer::Standard;
    bool visible = true;
    bool autoDrag = false;
    const char* dragIcon = nullptr;
};

class Control : public QWidget {
    Q_OBJECT
public:
    Control(QWidget* container, const LayoutRow& row);

    QString name() const { return objectName(); }
    Screen& screen() const;

    // The control's own visibility, whether or not its screen is shown.
    bool visible() const { return !isHidden(); }

    bool autoDrag() const { return autoDrag_; }
    const Picture& dragIcon() const { return dragIcon_; }

    std::function<void()> onClick;
    std::function<void()> onMouseMove;  // a picture box's, where no child covers it
    std::function<void(Control& source)> onDragOver;
    std::function<void(Control& source)> onDragDrop;

    // Gives MouseMove to the control under the pointer, with or without a button held. Qt sends
    // a move with a button held to the control the press went to (null: the screen itself), so
    // then the control is found by the pointer's place.
    static void pointerMoved(const QMouseEvent& event, Control* receiver);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void click();

private:
    bool autoDrag_ = false;
    Picture dragIcon_;
    bool leftPressed_ = false;
};

QCursor cursorFor(Pointer pointer);

}  // namespace velurio
