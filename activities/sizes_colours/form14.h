#pragma once

#include "activities/put_away.h"
#include "screens.h"

namespace velurio {

// Sizes and colours: three jars and thirteen candies. The child puts every green candy into
// the medium jar; a green candy vanishes as soon as it is dragged over that jar. The other
// jars and the pink and yellow candies answer with a hint.
class Form14 final : public Screen {
    Q_OBJECT
public:
    Form14();

    MMControl MMControl1;

private:
    static constexpr Colour kBack = 0x00C0FFFF;
    // A candy at its place on the lavender ground: 32 x 32 pixels.
    static LayoutRow candy(const char* name, int left, int top, const char* picture);
    // The green candies drag at a press, their own picture for the pointer.
    static LayoutRow greenCandy(const char* name, int left, int top);

    void Image15_DragOver(const Control& source);
    void Image16_DragOver();
    void Image17_DragOver();
    void Image2_Click();
    void PinkCandy_Click();
    void YellowCandy_Click();

    Label& Label3 = add<Label>(BackToMenuLink(ScreenId::Form14, kBack));
    // The three targets draw nothing: the jars of the picture beneath show through.
    Image& Image17 = add<Image>({.name = "Image17", .place = {2400, 7080, 1335, 1215}});
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {4320, 1080, 6375, 615},
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00C00000,
                                .transparent = true});
    Image& Image16 = add<Image>({.name = "Image16", .place = {2040, 2040, 2295, 2295}});
    Image& Image15 = add<Image>({.name = "Image15", .place = {8280, 4560, 1695, 1815}});
    Image& Image14 = add<Image>(candy("Image14", 4560, 7440, "candy_pink"));
    Image& Image13 = add<Image>(greenCandy("Image13", 6600, 7920));
    Image& Image12 = add<Image>(candy("Image12", 1680, 4920, "candy_pink"));
    Image& Image11 = add<Image>(greenCandy("Image11", 6480, 3840));
    Image& Image10 = add<Image>(greenCandy("Image10", 8880, 1920));
    Image& Image9 = add<Image>(greenCandy("Image9", 5160, 2880));
    Image& Image8 = add<Image>(greenCandy("Image8", 4080, 6000));
    Image& Image7 = add<Image>(candy("Image7", 8520, 3240, "candy_yellow"));
    Image& Image6 = add<Image>(candy("Image6", 6240, 6240, "candy_yellow"));
    Image& Image5 = add<Image>(candy("Image5", 6240, 2040, "candy_pink"));
    Image& Image4 = add<Image>(candy("Image4", 2400, 6000, "candy_yellow"));
    Image& Image3 = add<Image>(candy("Image3", 9000, 7800, "candy_yellow"));
    Image& Image2 = add<Image>(candy("Image2", 4680, 4560, "candy_pink"));
    Image& Image1 = add<Image>({.name = "Image1", .place = {1200, 1080, 9510, 7650}, .picture = "jars"});
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {1080, 480, 8415, 495},
                                .caption = QStringLiteral("Guardá todos los caramelos VERDES en el frasco MEDIANO."),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00800000,
                                .back = kBack});

    // The green candies, in the order in which the medium jar looks for the dragged one.
    const PutAwayPieces GreenCandies{&Image8, &Image9, &Image10, &Image11, &Image13};
};

}  // namespace velurio
