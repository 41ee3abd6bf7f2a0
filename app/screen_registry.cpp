/*
 * Builds the screen object that belongs to a screen id. startUp hands createScreen to
 * Program::setFactory, which makes this switch the link between the ids and the concrete classes;
 * callers need only the forward-declared Screen.
 */
#include "screen_registry.h"

#include "activities/reading_writing/form2.h"
#include "activities/human_body/form3.h"
#include "activities/reading_writing/form4.h"
#include "activities/reading_writing/form5.h"
#include "drawing/form7.h"
#include "activities/spatial_location/form8.h"
#include "activities/spatial_location/form9.h"
#include "activities/spatial_location/form10.h"
#include "activities/sounds/form11.h"
#include "activities/sounds/form12.h"
#include "activities/counting/form13.h"
#include "activities/sizes_colours/form14.h"
#include "activities/shapes_colours/form15.h"
#include "activities/time_sequences/form16.h"
#include "exit_confirmation.h"
#include "main_menu.h"
#include "title_screen.h"

namespace velurio {

// Each call builds a new object and gives its ownership to the caller, so asking twice for Form2
// gives two separate objects.
std::unique_ptr<Screen> createScreen(ScreenId id)
{
    switch (id) {
    case ScreenId::Form1: return std::make_unique<Form1>();
    case ScreenId::Form2: return std::make_unique<Form2>();
    case ScreenId::Form3: return std::make_unique<Form3>();
    case ScreenId::Form4: return std::make_unique<Form4>();
    case ScreenId::Form5: return std::make_unique<Form5>();
    case ScreenId::Form6: return std::make_unique<Form6>();
    case ScreenId::Form7: return std::make_unique<Form7>();
    case ScreenId::Form8: return std::make_unique<Form8>();
    case ScreenId::Form9: return std::make_unique<Form9>();
    case ScreenId::Form10: return std::make_unique<Form10>();
    case ScreenId::Form11: return std::make_unique<Form11>();
    case ScreenId::Form12: return std::make_unique<Form12>();
    case ScreenId::Form13: return std::make_unique<Form13>();
    case ScreenId::Form14: return std::make_unique<Form14>();
    case ScreenId::Form15: return std::make_unique<Form15>();
    case ScreenId::Form16: return std::make_unique<Form16>();
    case ScreenId::Form17: return std::make_unique<Form17>();
    // Each ScreenId enumerator has a case above, so only a value outside them gets here. With a
    // default present, the usual compiler warning about an unhandled enumerator stays silent: one
    // added without a case would yield null at run time.
    default: return nullptr;
    }
}

}  // namespace velurio
