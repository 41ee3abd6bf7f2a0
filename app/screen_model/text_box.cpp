#include "text_box.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace velurio {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// A line break never enters the box: a pasted text keeps its first line, as the desktop's
// single-line boxes do, and the text around it stays.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& caret) const override
    {
        for (;;) {
            const auto lineBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak);
            if (lineBreak == input.cend())
                return Acceptable;
            // The box held no break before, so this one came with the text just put in,
            // which ends at the caret.
            const int cut = int(lineBreak - input.cbegin());
            const int end = caret > cut ? caret : int(input.size());
            input.remove(cut, end - cut);
            caret = cut;
        }
    }
};

}  // namespace

TextBox::TextBox(QWidget* container, const LayoutRow& row) : Control(container, row), edit_(new QLineEdit(this))
{
    edit_->setGeometry(rect());
    edit_->setMaxLength(32767);  // the usual limit of a single-line box
    edit_->setValidator(new OneLine(edit_));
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
