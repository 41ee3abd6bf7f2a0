/*
 * Joins the four dogs to their answers and the page's two links to their clicks.
 */
#include "form10.h"

namespace velurio {

Form10::Form10() : Screen(spatial::page(ScreenId::Form10, 1545, 1245))
{
    spatial::wireDogs(dogs_, Label3);
    wireLink(Image7);
    wireLink(Label1);
}

}  // namespace velurio
