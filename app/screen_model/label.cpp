/*
 * Draws a caption over an optional background, and with automatic sizing fits the control to the
 * caption whenever that is set.
 */
#include "label.h"

#include <QPainter>

namespace velurio {

Label::Label(QWidget* container, const LayoutRow& row)
    : Control(container, row),
      caption_(row.caption),
      font_(toQFont(row.font)),
      fore_(toQColor(row.fore == colours::Standard ? colours::ButtonText : row.fore)),
      back_(toQColor(row.back == colours::Standard ? colours::ButtonFace : row.back)),
      transparent_(row.transparent),
      autoSize_(row.autoSize),
      align_(row.align)
{
    fitToCaption();
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    fitToCaption();
    // A caption of equal width leaves the size unchanged, so the resize alone would not bring a
    // repaint.
    update();
}

// Measures the caption as one line in the label's own font. The top-left corner stays put, so the
// label grows to the right whatever its alignment.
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
