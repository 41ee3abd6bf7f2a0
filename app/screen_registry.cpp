#include "screen_registry.h"

#include "title_screen.h"

namespace velurio {

std::unique_ptr<Screen> createScreen(ScreenId id)
{
    switch (id) {
    case ScreenId::Form17: return std::make_unique<Form17>();
    default: return nullptr;
    }
}

}  // namespace velurio
