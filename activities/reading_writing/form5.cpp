/*
 * Connects the card's six areas to Label3 and wires both links.
 */
#include "form5.h"

namespace velurio {

Form5::Form5() : Screen(reading_writing::page(ScreenId::Form5, 1725, 1470))
{
    reading_writing::wireAnswers(answers_, Label3);
    wireLink(Label1);
    wireLink(Image2);
}

}  // namespace velurio
