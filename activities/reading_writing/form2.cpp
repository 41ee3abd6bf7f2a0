/*
 * Connects the page's click areas to Label3 and wires both links.
 */
#include "form2.h"

namespace velurio {

Form2::Form2() : Screen(reading_writing::page(ScreenId::Form2, 1620, 1350))
{
    reading_writing::wireAnswers(answers_, Label3);
    wireLink(Label1);
    wireLink(Image1);
}

}  // namespace velurio
