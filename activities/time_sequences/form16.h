#pragma once

#include "activities/answer_key.h"
#include "screens.h"

#include <array>

namespace velurio {

// Time sequences: three pictures of a snowman's story, out of order. The child writes the
// step of each picture, 1, 2 or 3, in the box under it and presses "Corrección".
class Form16 final : public Screen {
    Q_OBJECT
public:
    Form16();

private:
    static constexpr Colour kBack = 0x00FFFFC0;
    static LayoutRow stepBox(const char* name, int left);

    void Command1_Click();

    CommandButton& Command1 = add<CommandButton>({.name = "Command1",
                                                  .place = {10080, 8640, 1335, 615},
                                                  .caption = QStringLiteral("Corrección"),
                                                  .font = {"Comic Sans MS", 9.75, Bold},
                                                  .back = 0x0080FF80});
    TextBox& Text3 = add<TextBox>(stepBox("Text3", 9000));
    TextBox& Text2 = add<TextBox>(stepBox("Text2", 5280));
    TextBox& Text1 = add<TextBox>(stepBox("Text1", 1800));
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {4560, 8760, 4935, 495},
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00C00000,
                                .back = kBack,
                                .align = Align::Right});
    Label& Label3 = add<Label>(BackToMenuLink(ScreenId::Form16, kBack));
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {960, 240, 10335, 615},
                                .caption = QStringLiteral("Ordená la secuencia escribiendo 1, 2, 3 donde corresponda."),
                                .font = {"Comic Sans MS", 18},
                                .fore = 0x00C00000,
                                .back = kBack});
    Image& Image3 = add<Image>({.name = "Image3", .place = {8040, 960, 3300, 5895}, .picture = "snowman_finished"});
    Image& Image2 = add<Image>({.name = "Image2", .place = {720, 960, 3285, 6090}, .picture = "snowman_melting"});
    Image& Image1 = add<Image>({.name = "Image1", .place = {4320, 960, 3495, 5895}, .picture = "snowman_building"});

    // Left to right, the box under each picture and the step of the story it shows.
    const std::array<AnswerKeyRow, 3> AnswerKey{{
        {Text1, "3"},  // Image2, melting in the sun
        {Text2, "1"},  // Image1, building
        {Text3, "2"},  // Image3, finished, danced around
    }};
};

}  // namespace velurio
