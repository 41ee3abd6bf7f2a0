#pragma once
// Twips, colours and fonts as the screen tables give them, and their Qt equivalents.

#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

namespace velurio {

constexpr int kTwipsPerPixel = 15;

// Whole pixels from twips, rounded to the nearest pixel.
constexpr int pixels(int twips) { return (twips * 2 + kTwipsPerPixel) / (2 * kTwipsPerPixel); }

// A place and size in twips: left, top, width, height.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

// 0x00BBGGRR (red in the low byte), or a system colour 0x800000nn.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour WindowBackground = 0x80000005;
inline constexpr Colour WindowText = 0x80000008;
inline constexpr Colour ButtonFace = 0x8000000F;
inline constexpr Colour ButtonText = 0x80000012;
inline constexpr Colour TooltipBackground = 0x80000018;
// "Use the standard colour of this kind of control."
inline constexpr Colour Standard = 0xFFFFFFFF;
}  // namespace colours

QColor toQColor(Colour colour);

enum Weight { Regular = 400, Bold = 700, Black = 900 };

struct Font {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    int weight = Regular;
};

// Pixel-sized, so that the layout does not move with the desktop's dpi: pixels = points * 4 / 3.
QFont toQFont(const Font& font);

}  // namespace velurio
