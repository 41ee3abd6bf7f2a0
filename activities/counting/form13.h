#pragma once

#include "activities/answer_key.h"
#include "screens.h"

#include <array>

namespace velurio {

// Counting: a sheet of sewing things in six groups. The child counts each group, writes the
// number in the box under its drawing and presses "Corrección".
class Form13 final : public Screen {
    Q_OBJECT
public:
    Form13();

    MMControl MMControl2;
    MMControl MMControl1;

private:
    static constexpr Colour kBack = 0x00C0FFFF;
    // White and borderless, so that each box merges with the table cell it lies in.
    static LayoutRow countBox(const char* name, int left);

    void Command1_Click();

    CommandButton& Command1 = add<CommandButton>({.name = "Command1",
                                                  .place = {9240, 3840, 1335, 615},
                                                  .caption = QStringLiteral("Corrección"),
                                                  .font = {"Comic Sans MS", 9.75, Bold},
                                                  .back = 0x0080FF80});
    TextBox& Text6 = add<TextBox>(countBox("Text6", 8880));
    TextBox& Text5 = add<TextBox>(countBox("Text5", 7440));
    TextBox& Text4 = add<TextBox>(countBox("Text4", 6000));
    TextBox& Text3 = add<TextBox>(countBox("Text3", 4560));
    TextBox& Text2 = add<TextBox>(countBox("Text2", 3120));
    TextBox& Text1 = add<TextBox>(countBox("Text1", 1680));
    Label& Label4 = add<Label>({.name = "Label4",
                                .place = {8880, 7320, 2655, 1455},
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00C00000,
                                .back = kBack});
    Label& Label3 = add<Label>(BackToMenuLink(ScreenId::Form13, kBack));
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {840, 240, 1815, 495},
                                .caption = QStringLiteral("¡Qué difícil!"),
                                .font = {"Comic Sans MS", 15.75},
                                .fore = 0x00C00000,
                                .back = kBack});
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {840, 720, 9615, 735},
                                .caption = QStringLiteral("Escribí en cada casillero el número de elementos que hay debajo."),
                                .font = {"Comic Sans MS", 15.75},
                                .fore = 0x00C00000,
                                .back = kBack});
    Image& Image1 = add<Image>({.name = "Image1", .place = {120, 600, 11955, 9315}, .picture = "counting_sheet"});

    // Column by column, left to right: the box under each drawing and the size of its group.
    const std::array<AnswerKeyRow, 6> AnswerKey{{
        {Text1, "6"},  // buttons
        {Text2, "5"},  // thimbles
        {Text3, "2"},  // pairs of scissors
        {Text4, "4"},  // needles
        {Text5, "3"},  // tape measures
        {Text6, "6"},  // spools of thread
    }};
};

}  // namespace velurio
