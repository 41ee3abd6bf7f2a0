#include "label.h"

#include <QPainter>

namespace velurio {

Label::Label(QWidget* container, const ControlSpec& spec)
    : Control(container, spec),
      caption_(spec.caption),
      font_(toQFont(spec.font)),
      fore_(toQColor(spec.fore == colours::Standard ? colours::ButtonText : spec.fore)),
      back_(toQColor(spec.back == colours::Standard ? colours::ButtonFace : spec.back)),
      transparent_(spec.transparent),
      autoSize_(spec.autoSize),
      align_(spec.align)
{
    fitToCaption();
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    fitToCaption();
    update();
}

void Label::fitToCaption()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font_);
    resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), back_);
    if (caption_.isEmpty())
        return;
    painter.setFont(font_);
    painter.setPen(fore_);
    const int horizontal = align_ == Align::Left ? Qt::AlignLeft : align_ == Align::Centre ? Qt::AlignHCenter : Qt::AlignRight;
    painter.drawText(rect(), horizontal | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

}  // namespace velurio
