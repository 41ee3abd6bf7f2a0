/*
 * Declares the P page's controls and the reply for each area of its card. The order of members
 * matters: the card comes before the areas added to it, and the areas before the answers_ entries
 * that refer to them.
 */
#pragma once

#include "reading_writing.h"

namespace velurio {

// Reading and writing, page 2: the child clicks the things whose name begins with P.
class Form4 final : public Screen {
    Q_OBJECT
public:
    Form4();

private:
    PictureBox& Picture1 = add<PictureBox>(reading_writing::card({1080, 840, 10305, 6825}, "card_p"));
    Image& Image7 = add<Image>(Picture1, reading_writing::clickArea("Image7", {4080, 1200, 1335, 1935}));
    Image& Image6 = add<Image>(Picture1, reading_writing::clickArea("Image6", {7560, 1200, 2175, 2415}));
    Image& Image5 = add<Image>(Picture1, reading_writing::clickArea("Image5", {6600, 5520, 2655, 735}));
    Image& Image4 = add<Image>(Picture1, reading_writing::clickArea("Image4", {4200, 3960, 2295, 1215}));
    Image& Image3 = add<Image>(Picture1, reading_writing::clickArea("Image3", {840, 4920, 2055, 1695}));
    Label& Label3 = add<Label>(reading_writing::feedback({4320, 7920, 4695, 1095}, 21.75, Align::Centre));
    // Both arrows pass the same screen id, so the name is what tells Image2 from Image1.
    Image& Image2 = add<Image>(Arrow(ScreenId::Form4, "Image2"));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form4, reading_writing::kBlue));
    Image& Image1 = add<Image>(Arrow(ScreenId::Form4, "Image1"));
    Label& Label2 = add<Label>(reading_writing::instruction({1080, 240, 9015, 495}));

    // The size must match the rows: with one row too few the build fails, because the missing
    // entry's area reference would have nothing to bind to.
    const reading_writing::Answers<5> answers_{{
        {Image3, "No, probá otra vez."},  // book
        {Image4, "No, probá otra vez."},  // glasses
        {Image5, "¡Perfecto!"},           // loaf of bread
        {Image6, "¡Perfecto!"},           // fishbowl with a fish
        {Image7, "¡Perfecto!"},           // pear
    }};
};

}  // namespace velurio
