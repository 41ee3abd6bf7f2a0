#pragma once

#include "control.h"

class QLineEdit;

namespace velurio {

// A text box: one line typed by the child, of at most 32,767 characters.
class TextBox : public Control {
    Q_OBJECT
public:
    TextBox(QWidget* container, const LayoutRow& row);

    QString text() const;
    QLineEdit& edit() const { return *edit_; }

private:
    QLineEdit* edit_;
};

}  // namespace velurio
