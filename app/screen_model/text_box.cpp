#include "text_box.h"

#include <QLineEdit>
#include <limits>

namespace velurio {

TextBox::TextBox(QWidget* container, const ControlSpec& spec) : Control(container, spec), edit_(new QLineEdit(this))
{
    edit_->setGeometry(rect());
    edit_->setMaxLength(std::numeric_limits<int>::max());
    edit_->setFrame(spec.border);
    edit_->setFont(toQFont(spec.font));
    edit_->setAlignment((spec.align == Align::Centre ? Qt::AlignHCenter : spec.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, toQColor(spec.back == colours::Standard ? colours::WindowBackground : spec.back));
    palette.setColor(QPalette::Text, toQColor(spec.fore == colours::Standard ? colours::WindowText : spec.fore));
    edit_->setPalette(palette);
    if (spec.pointer == Pointer::Standard)
        edit_->setCursor(Qt::IBeamCursor);
    else
        edit_->setCursor(cursorFor(spec.pointer));
    edit_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
}

QString TextBox::text() const
{
    return edit_->text();
}

}  // namespace velurio
