/*
 * Sets out the M page: a card with six click areas, and the reply that each one writes into Label3
 * once the constructor has wired them. Replies are plain text per area, so their wording can
 * differ from one to the next without touching any handler.
 */
#pragma once

#include "reading_writing.h"

namespace velurio {

// Reading and writing, page 3: the child clicks the things whose name begins with M. Over the
// scissors the pointer is the pencil.
class Form5 final : public Screen {
    Q_OBJECT
public:
    Form5();

private:
    PictureBox& Picture1 = add<PictureBox>(reading_writing::card({1080, 720, 9540, 7050}, "card_m"));
    // Control names do not carry over between pages: Image1 is a click area here but the arrow on
    // Form2.
    Image& Image1 = add<Image>(Picture1, reading_writing::clickArea("Image1", {3960, 5520, 1455, 975}));
    // The pointer is passed because clickArea would otherwise give the hand.
    Image& Image3 = add<Image>(Picture1, reading_writing::clickArea("Image3", {360, 4440, 2055, 1695}, Pointer::Pencil));
    Image& Image4 = add<Image>(Picture1, reading_writing::clickArea("Image4", {4080, 3360, 1455, 1215}));
    Image& Image5 = add<Image>(Picture1, reading_writing::clickArea("Image5", {7680, 5040, 1215, 1215}));
    Image& Image6 = add<Image>(Picture1, reading_writing::clickArea("Image6", {7080, 1560, 1455, 2295}));
    Image& Image7 = add<Image>(Picture1, reading_writing::clickArea("Image7", {4560, 1080, 1335, 1335}));
    Label& Label3 = add<Label>(reading_writing::feedback({4560, 7920, 3735, 1095}, 18, Align::Left));
    Label& Label2 = add<Label>(reading_writing::instruction({0, 0, 9015, 495}));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form5, reading_writing::kBlue));
    Image& Image2 = add<Image>(Arrow(ScreenId::Form5, "Image2"));

    // After the scissors, a click on the butterfly replaces "Mmm...no." with "¡Muy bien!".
    const reading_writing::Answers<6> answers_{{
        {Image1, "¡Perfecto!"},          // bow
        {Image3, "Mmm...no."},           // scissors
        {Image4, "¡Muy bien!"},          // butterfly
        {Image5, "¡Exacto!"},            // apple
        {Image6, "No, probá otra vez"},  // wristwatch
        {Image7, "No, probá otra vez"},  // ladybird
    }};
};

}  // namespace velurio
