/*
 * Sets out the doghouse with four dogs and lists in dogs_ what each dog answers; the constructor
 * passes that table to the shared wiring. Where boxes overlap, the control declared earlier is in
 * front and takes the click, so the members cannot be reordered freely.
 */
#pragma once

#include "spatial_location.h"

namespace velurio {

// Spatial location, page 1: the child clicks the dog that stands on top of the doghouse.
class Form8 final : public Screen {
    Q_OBJECT
public:
    Form8();

private:
    Label& Label3 = add<Label>(spatial::feedback({6720, 6840, 3255, 1455}));
    Image& Image6 = add<Image>(Arrow(ScreenId::Form8, "Image6"));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form8, spatial::kGreen));
    Label& Label2 = add<Label>(spatial::instruction({240, 240, 7335, 855}, "Hacé click sobre el perro que está ARRIBA de la casita."));
    // The right dog comes before the doghouse, so its lower part, from 2280 to 3405, still answers
    // in front of the house.
    Image& Image5 = add<Image>(spatial::dog("Image5", {5640, 1320, 1230, 2085}, "dog_grey"));
    Image& Image4 = add<Image>(spatial::dog("Image4", {3840, 5760, 1560, 1740}, "dog_yellow"));
    Image& Image3 = add<Image>(spatial::dog("Image3", {7320, 4200, 1995, 2250}, "dog_brown"));
    Image& Image1 = add<Image>(spatial::doghouse({3480, 2280, 4830, 3465}));
    // Lies behind the doghouse from 3480 to 4080, which leaves the 1440 twips on its left to
    // answer a click.
    Image& Image2 = add<Image>(spatial::dog("Image2", {2040, 3240, 2040, 2025}, "dog_olive"));

    // Declared last because its rows bind to the images above. The click handlers refer to these
    // rows, so the table has to stay a member.
    const spatial::Dogs dogs_{{
        {Image5, spatial::Right, "¡Muy bien!"},
        {Image2, spatial::Wrong, "Mmm...no, ése está al LADO."},
        {Image3, spatial::Wrong, "No, ese perrito está ADELANTE."},
        {Image4, spatial::Wrong, "No, ése está ADELANTE de la casita."},
    }};
};

}  // namespace velurio
