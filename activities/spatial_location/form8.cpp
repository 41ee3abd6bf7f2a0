/*
 * Joins the four dogs to their answers and the page's two links to their clicks.
 */
#include "form8.h"

namespace velurio {

Form8::Form8() : Screen(spatial::page(ScreenId::Form8, 1785, 1365))
{
    spatial::wireDogs(dogs_, Label3);
    wireLink(Image6);
    wireLink(Label1);
}

}  // namespace velurio
