#pragma once

#include "screen_model/screen_id.h"

#include <memory>

namespace velurio {

class Screen;

// A new screen of the given id; null for a screen the program does not have yet.
std::unique_ptr<Screen> createScreen(ScreenId id);

}  // namespace velurio
