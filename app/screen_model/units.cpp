/*
 * Turns the screen tables' colours and fonts into Qt's; a system colour is looked up in the
 * application palette at each call.
 */
#include "units.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace velurio {

QColor toQColor(Colour colour)
{
    if (colour & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (colour & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x12: return palette.color(QPalette::ButtonText);
        case 0x18: return palette.color(QPalette::ToolTipBase);
        // ButtonFace (0x0F) and Standard (0xFF) both end here.
        default: return palette.color(QPalette::Button);
        }
    }
    // Red is the low byte: 0x00FF0000 gives red 0, green 0, blue 255.
    return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

QFont toQFont(const Font& font)
{
    QFont qfont(QString::fromUtf8(font.family));
    // 8.25 points become 11 pixels, 14.25 become 19.
    qfont.setPixelSize(int(std::lround(font.points * 4.0 / 3.0)));
    qfont.setWeight(QFont::Weight(font.weight));
    return qfont;
}

}  // namespace velurio
