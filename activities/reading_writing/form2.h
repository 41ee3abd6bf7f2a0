/*
 * Lays out the R page and pairs each word area with its reply. The constructor hands the pairs to
 * wireAnswers, after which a click on an area puts that area's text into Label3, replacing the
 * last reply.
 */
#pragma once

#include "reading_writing.h"

namespace velurio {

// Reading and writing, page 1: the child clicks the words that begin with R.
class Form2 final : public Screen {
    Q_OBJECT
public:
    Form2();

private:
    // Must stay ahead of the areas: members are initialised in declaration order, and each area is
    // added to this card.
    PictureBox& Picture1 = add<PictureBox>(reading_writing::card({1080, 840, 9645, 6915}, "card_r"));
    // Area places count from the card's corner: 360 here, on a card at 1080, is 1440 across the
    // page.
    Image& Image9 = add<Image>(Picture1, reading_writing::clickArea("Image9", {360, 5640, 1095, 735}));
    Image& Image8 = add<Image>(Picture1, reading_writing::clickArea("Image8", {2520, 5280, 1455, 975}));
    Image& Image7 = add<Image>(Picture1, reading_writing::clickArea("Image7", {4920, 5520, 3855, 735}));
    Image& Image6 = add<Image>(Picture1, reading_writing::clickArea("Image6", {5760, 3840, 2895, 735}));
    Image& Image5 = add<Image>(Picture1, reading_writing::clickArea("Image5", {3000, 3480, 1815, 975}));
    Image& Image4 = add<Image>(Picture1, reading_writing::clickArea("Image4", {4800, 2040, 3015, 735}));
    Image& Image3 = add<Image>(Picture1, reading_writing::clickArea("Image3", {8040, 1080, 1215, 615}));
    Image& Image2 = add<Image>(Picture1, reading_writing::clickArea("Image2", {3960, 840, 1815, 615}));
    Label& Label3 = add<Label>(reading_writing::feedback({4440, 8040, 3735, 1095}, 24, Align::Left));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form2, reading_writing::kBlue));
    Label& Label2 = add<Label>(reading_writing::instruction({1200, 120, 9015, 495}));
    Image& Image1 = add<Image>(Arrow(ScreenId::Form2, "Image1"));

    // The click handlers keep references to these entries, so the array has to be a member and not
    // a local of the constructor.
    const reading_writing::Answers<8> answers_{{
        {Image2, "¡Muy bien!"},  // RUIDO
        {Image3, "Mmm... no."},  // PAZ
        {Image4, "Mmm... no."},  // MADERA
        {Image5, "Mmm... no."},  // CIELO
        {Image6, "¡Muy bien!"},  // ROMBO
        {Image7, "Mmm... no."},  // PANADERÍA
        {Image8, "¡Muy bien!"},  // Rosa
        {Image9, "¡Muy bien!"},  // RÍO
    }};
};

}  // namespace velurio
