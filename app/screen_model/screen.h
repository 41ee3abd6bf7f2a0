#pragma once
// A screen: one top-level window whose controls keep fixed places and sizes. Its controls are
// added in stored order; the first stored lies in front, within each container.

#include "control.h"
#include "picture_box.h"
#include "screen_id.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace velurio {

struct ScreenRecord {
    ScreenId id;
    QString caption{};
    Twips place{};  // left and top of the client area on the desktop, and its width and height
    Colour back = colours::ButtonFace;
    const char* picture = nullptr;   // drawn at natural size from the top-left, behind every control
    const char* icon = nullptr;      // the program's window icon unless named
};

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const ScreenRecord& record);

    ScreenId id() const { return id_; }

    // Runs once, when the screen is created at its first showing, before it becomes visible.
    virtual void Load() {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    // Text boxes and command buttons take the focus in this order.
    void setFocusOrder(std::initializer_list<Control*> order);
    void focusFirst();

    std::function<void(Control& source)> onDragDrop;

    // Every control of the screen, in stored order, containers before their children.
    const std::vector<Control*>& controls() const { return controls_; }

    // Shows the target screen, then hides this one.
    void ShowScreen(ScreenId target);

protected:
    template <class Kind>
    Kind& add(const LayoutRow& row)
    {
        return stored(new Kind(this, row));
    }

    template <class Kind>
    Kind& add(PictureBox& container, const LayoutRow& row)
    {
        return stored(new Kind(container.inside(), row));
    }

    // The frame's close button: it asks whether to leave, so that a child cannot end the
    // program by accident.
    virtual void CloseButton();

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    template <class Kind>
    Kind& stored(Kind* control)
    {
        // Each control goes behind those stored before it.
        control->lower();
        controls_.push_back(control);
        return *control;
    }

    ScreenId id_;
    QColor back_;
    Picture picture_;
    std::vector<Control*> controls_;
    std::vector<Control*> focusOrder_;
};

}  // namespace velurio
