#pragma once

namespace velurio {

// What the program sets up before its first screen: the desktop's own words on standard
// buttons, stand-ins for the fonts the screens name, and which screen each id is.
void startUp();

}  // namespace velurio
