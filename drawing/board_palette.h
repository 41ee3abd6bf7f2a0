#pragma once
// The drawing board's sixteen colours, by index; every figure takes one of them.

#include "screen_model/units.h"

#include <array>

namespace velurio {

inline constexpr std::array<Colour, 16> BoardPalette{
    0x00000000,  // black
    0x00800000,  // dark blue
    0x00008000,  // dark green
    0x00808000,  // dark cyan
    0x00000080,  // dark red
    0x00800080,  // purple
    0x00008080,  // olive
    0x00C0C0C0,  // light grey
    0x00808080,  // dark grey
    0x00FF0000,  // blue
    0x0000FF00,  // green
    0x00FFFF00,  // cyan
    0x000000FF,  // red
    0x00FF00FF,  // magenta
    0x0000FFFF,  // yellow
    0x00FFFFFF,  // white
};

}  // namespace velurio
