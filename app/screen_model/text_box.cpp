#include "text_box.h"

#include <QLineEdit>
#include <limits>

namespace velurio {

TextBox::TextBox(QWidget* container, const LayoutRow& row) : Control(container, row), edit_(new QLineEdit(this))
{
    edit_->setGeometry(rect());
    edit_->setMaxLength(std::numeric_limits<int>::max());
    edit_->setFrame(row.border);
    edit_->setFont(toQFont(row.font));
    edit_->setAlignment((row.align == Align::Centre ? Qt::AlignHCenter : row.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, toQColor(row.back == colours::Standard ? colours::WindowBackground : row.back));
    palette.setColor(QPalette::Text, toQColor(row.fore == colours::Standard ? colours::WindowText : row.fore));
    edit_->setPalette(palette);
    if (row.pointer == Pointer::Standard)
        edit_->setCursor(Qt::IBeamCursor);
    else
        edit_->setCursor(cursorFor(row.pointer));
    edit_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
}

QString TextBox::text() const
{
    return edit_->text();
}

}  // namespace velurio
