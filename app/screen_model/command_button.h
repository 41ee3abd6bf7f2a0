#pragma once

#include "control.h"

namespace velurio {

// A command button: a raised face in its back colour with a centred caption. It takes the
// keyboard focus; the space bar clicks it when focused. It is never a default button.
class CommandButton : public Control {
    Q_OBJECT
public:
    CommandButton(QWidget* container, const LayoutRow& row);

    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setDown(bool down);

    QString caption_;
    QFont font_;
    QColor fore_;
    QColor back_;
    bool down_ = false;
};

}  // namespace velurio
