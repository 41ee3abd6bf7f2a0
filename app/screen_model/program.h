#pragma once
// The program's screens over its whole run: created at their first showing, then only hidden
// and shown until the program ends.

#include "screen_id.h"

#include <QString>
#include <functional>
#include <memory>

namespace velurio {

class Screen;

class Program {
public:
    using Factory = std::function<std::unique_ptr<Screen>(ScreenId)>;

    // Which screen each id is; set once at start.
    static void setFactory(Factory factory);

    // Creates the screen at its first showing (controls, then Load, then visible); makes it
    // visible, in front of the program's other windows and active. Null for a screen the
    // program does not have.
    static Screen* Show(ScreenId id);
    static Screen* existing(ScreenId id);

    // Closes every screen and every sound device at once and leaves the event loop, also
    // from inside a modal box.
    static void End();

    // How End leaves the event loop; tests put something observable in its place.
    static void setLeaveEventLoop(std::function<void()> leave);

    // Destroys every screen; for the end of main and between tests.
    static void destroyAll();

    // The folder that holds the running program, without a closing separator; empty where it
    // cannot be known (its name is not valid UTF-8).
    static QString folder();
};

}  // namespace velurio
