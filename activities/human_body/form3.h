#pragma once

#include "screens.h"

#include <array>

namespace velurio {

// The human body puzzle: eight pieces of a boy lie on the left; the child drags each onto its
// place on his grey silhouette. A piece dropped on its own target shows there and leaves the
// left half; the eighth brings the praise box. The controls themselves are the puzzle's state.
class Form3 final : public Screen {
    Q_OBJECT
public:
    Form3();

private:
    // A piece and the target that takes it.
    struct Pair {
        Image& piece;
        Image& target;
    };

    static LayoutRow target(const char* name, Twips place);
    static LayoutRow piece(const char* name, Twips place, const char* picture);
    static Picture boardWithSilhouette(const std::array<Pair, 8>& pairs);

    void Target_DragDrop(const Pair& pair, Control& source);
    void CompletionTest();

    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form3, 0x00FFFF80));
    Image& Image24 = add<Image>(target("Image24", {8040, 3300, 1065, 585}));
    Image& Image20 = add<Image>(target("Image20", {5740, 3700, 1635, 1800}));
    Image& Image18 = add<Image>(target("Image18", {7170, 3300, 2715, 2550}));
    Image& Image16 = add<Image>(target("Image16", {7440, 5520, 2235, 1320}));
    Image& Image14 = add<Image>(target("Image14", {8930, 6520, 1200, 2055}));
    Image& Image12 = add<Image>(target("Image12", {7275, 6645, 1035, 2070}));
    Image& Image10 = add<Image>(target("Image10", {7080, 720, 2760, 2730}));
    Image& Image8 = add<Image>(piece("Image8", {240, 1800, 2760, 2730}, "puzzle_head"));
    Image& Image7 = add<Image>(piece("Image7", {1440, 8160, 1065, 585}, "puzzle_neck"));
    Image& Image6 = add<Image>(piece("Image6", {2760, 5880, 2715, 2550}, "puzzle_tshirt"));
    Image& Image5 = add<Image>(piece("Image5", {360, 6600, 1995, 1200}, "puzzle_arm_stretched"));
    Image& Image4 = add<Image>(piece("Image4", {360, 4680, 1635, 1800}, "puzzle_arm_hanging"));
    Image& Image3 = add<Image>(piece("Image3", {3000, 4320, 2235, 1320}, "puzzle_shorts"));
    Image& Image2 = add<Image>(piece("Image2", {3240, 2160, 1200, 2055}, "puzzle_leg_foot_right"));
    Image& Image1 = add<Image>(piece("Image1", {4320, 1440, 1035, 2070}, "puzzle_leg_foot_left"));
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {480, 360, 4695, 1215},
                                .caption = QStringLiteral("Arrastrá y completá las partes del nene hasta formar la figura."),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00C00000,
                                .back = 0x00FFFF80});
    Image& Image21 = add<Image>(target("Image21", {9760, 2910, 1995, 1200}));

    // In the order in which the completion test takes them.
    const std::array<Pair, 8> pairs_{{
        {Image8, Image10},
        {Image1, Image12},
        {Image2, Image14},
        {Image3, Image16},
        {Image6, Image18},
        {Image4, Image20},
        {Image5, Image21},
        {Image7, Image24},
    }};
};

}  // namespace velurio
