#pragma once

#include "control.h"

namespace velurio {

// A label: its caption drawn from the top edge, each line placed left, centred or right,
// wrapping at blanks; opaque in its back colour or transparent.
class Label : public Control {
    Q_OBJECT
public:
    Label(QWidget* container, const LayoutRow& row);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToCaption();

    QString caption_;
    QFont font_;
    QColor fore_;
    QColor back_;
    bool transparent_ = false;
    bool autoSize_ = false;
    Align align_ = Align::Left;
};

}  // namespace velurio
