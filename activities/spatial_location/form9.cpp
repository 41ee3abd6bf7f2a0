/*
 * Joins the four dogs to their answers and the page's three links to their clicks.
 */
#include "form9.h"

namespace velurio {

Form9::Form9() : Screen(spatial::page(ScreenId::Form9, 1785, 1245))
{
    spatial::wireDogs(dogs_, Label3);
    wireLink(Image7);
    wireLink(Image6);
    wireLink(Label1);
}

}  // namespace velurio
