/*
 * Connects the card's five areas to Label3, then wires three links.
 */
#include "form4.h"

namespace velurio {

Form4::Form4() : Screen(reading_writing::page(ScreenId::Form4, 1620, 1470))
{
    reading_writing::wireAnswers(answers_, Label3);
    wireLink(Image2);
    wireLink(Label1);
    wireLink(Image1);
}

}  // namespace velurio
