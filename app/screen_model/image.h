#pragma once

#include "control.h"

namespace velurio {

// An image: its picture at natural size (the control takes the picture's size) or stretched
// to the control's rectangle. Without a picture it draws nothing and still takes the mouse.
class Image : public Control {
    Q_OBJECT
public:
    Image(QWidget* container, const LayoutRow& row);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool stretch_ = false;
};

// The picture of a drag's source, to recognise it by; a control that is no image has none.
Picture pictureOf(const Control& source);

}  // namespace velurio
