#include "program.h"

#include "auto_drag.h"
#include "screen.h"
#include "../multimedia/mm_control.h"

#include <QApplication>
#include <map>

namespace velurio {

namespace {

struct Screens {
    Program::Factory factory;
    std::function<void()> leaveEventLoop = [] { QCoreApplication::exit(0); };
    std::map<ScreenId, std::unique_ptr<Screen>> created;
};

Screens& screens()
{
    // Never destroyed with the program's statics: when Qt ends the process from inside its
    // event loop (the display went away), no screen may be torn down after the parts of Qt and
    // of the sound control it stands on. The normal end destroys them in destroyAll().
    static Screens* const all = new Screens;
    return *all;
}

}  // namespace

void Program::setFactory(Factory factory)
{
    screens().factory = std::move(factory);
}

Screen* Program::existing(ScreenId id)
{
    auto found = screens().created.find(id);
    return found == screens().created.end() ? nullptr : found->second.get();
}

Screen* Program::Show(ScreenId id)
{
    Screen* screen = existing(id);
    const bool first = screen == nullptr;
    if (first) {
        auto made = screens().factory ? screens().factory(id) : nullptr;
        if (!made)
            return nullptr;
        screen = made.get();
        screens().created[id] = std::move(made);
        screen->Load();
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
    if (first)
        screen->focusFirst();
    return screen;
}

void Program::End()
{
    AutoDrag::cancel();
    MMControl::closeAll();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    screens().leaveEventLoop();
}

void Program::setLeaveEventLoop(std::function<void()> leave)
{
    screens().leaveEventLoop = std::move(leave);
}

void Program::destroyAll()
{
    AutoDrag::cancel();
    screens().created.clear();
}

QString Program::folder()
{
    return QCoreApplication::applicationDirPath();
}

}  // namespace velurio
