/*
 * Places four dogs around the doghouse and pairs each with its answer in dogs_, which the
 * constructor hands to the shared click wiring. Controls declared earlier lie above later ones, so
 * the order of the members decides which box takes a click where two overlap.
 */
#pragma once

#include "spatial_location.h"

namespace velurio {

// Spatial location, page 3: the child clicks the dog beside the doghouse.
class Form10 final : public Screen {
    Q_OBJECT
public:
    Form10();

private:
    // Declared before the doghouse, so it stays in front and clickable where the boxes overlap,
    // from 2160 down to 3420.
    Image& Image4 = add<Image>(spatial::dog("Image4", {5280, 1680, 1560, 1740}, "dog_yellow"));
    Image& Image1 = add<Image>(spatial::doghouse({3240, 2160, 4830, 3465}));
    Image& Image3 = add<Image>(spatial::dog("Image3", {120, 5040, 1995, 2250}, "dog_brown"));
    Label& Label3 = add<Label>(spatial::feedback({6480, 6720, 3255, 1455}));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form10, spatial::kGreen));
    Label& Label2 = add<Label>(spatial::instruction(
        {480, 480, 8655, 855}, "Excelente. Ahora encontrá al perro que está AL LADO de la casita, y hacé click sobre él."));
    Image& Image5 = add<Image>(spatial::dog("Image5", {4320, 6720, 1230, 2085}, "dog_grey"));
    // The house's box ends at 3240 + 4830 = 8070, so it covers the first 150 twips of this dog,
    // which begins at 7920.
    Image& Image2 = add<Image>(spatial::dog("Image2", {7920, 3720, 2040, 2025}, "dog_olive"));
    Image& Image7 = add<Image>(Arrow(ScreenId::Form10, "Image7"));

    // Must follow the images it refers to, and must live as long as the page: the click handlers
    // keep references to these rows.
    const spatial::Dogs dogs_{{
        {Image2, spatial::Right, "¡Bravo, lo lograste!"},
        {Image4, spatial::Wrong, "No, ese perrito está ARRIBA de la casa."},
        {Image3, spatial::Wrong, "Mmm... seguí buscando"},
        {Image5, spatial::Wrong, "No, ése no es..."},
    }};
};

}  // namespace velurio
