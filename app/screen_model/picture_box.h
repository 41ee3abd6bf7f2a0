#pragma once

#include "control.h"

namespace velurio {

// A picture box: its picture at natural size from the inner top-left corner, never scaled,
// over its back colour; an optional sunken border; it holds child controls, cut off at its
// inner edges.
class PictureBox : public Control {
    Q_OBJECT
public:
    PictureBox(QWidget* container, const LayoutRow& row);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    // Where the box's children live: its inside, within the border.
    QWidget* inside() const { return inside_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int borderWidth() const { return border_ ? 2 : 0; }

    Picture picture_;
    QColor back_;
    bool border_ = false;
    bool autoSize_ = false;
    QWidget* inside_ = nullptr;
};

}  // namespace velurio
