#pragma once

#include "spatial_location.h"

namespace velurio {

// Spatial location, page 2: the child clicks the dog behind the doghouse. The house, stored
// just before that dog, covers it; it answers only in the strip left of the house's box.
class Form9 final : public Screen {
    Q_OBJECT
public:
    Form9();

private:
    Image& Image7 = add<Image>(Arrow(ScreenId::Form9, "Image7"));
    Image& Image2 = add<Image>(spatial::dog("Image2", {8400, 4440, 2040, 2025}, "dog_olive"));
    Image& Image4 = add<Image>(spatial::dog("Image4", {4800, 4440, 1560, 1740}, "dog_yellow"));
    Image& Image5 = add<Image>(spatial::dog("Image5", {1320, 5160, 1230, 2085}, "dog_grey"));
    Label& Label2 = add<Label>(spatial::instruction(
        {480, 360, 8655, 855}, "Muy bien, ahora hacé click sobre el perro que está DETRÁS de la casita. ¿Podés encontrarlo?"));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form9, spatial::kGreen));
    Image& Image6 = add<Image>(Arrow(ScreenId::Form9, "Image6"));
    Label& Label3 = add<Label>(spatial::feedback({6720, 6840, 3255, 1455}));
    Image& Image1 = add<Image>(spatial::doghouse({3480, 2280, 4830, 3465}));
    Image& Image3 = add<Image>(spatial::dog("Image3", {3120, 3120, 1995, 2250}, "dog_brown"));

    const spatial::Dogs dogs_{{
        {Image3, spatial::Right, "¡Excelente, lo encontraste!"},
        {Image2, spatial::Wrong, "No, ese perrito está al LADO."},
        {Image4, spatial::Wrong, "Mmm... seguí buscando."},
        {Image5, spatial::Wrong, "No, ése no es."},
    }};
};

}  // namespace velurio
