/*
 * Builds the drum page from its member initialisers: each reference member adds one control to the
 * screen and keeps hold of it, and the constructor body then attaches the clicks. The loudspeaker
 * sounds the cue on the page's own device; the button checks what stands in Text1 and answers in
 * Label4 or in a praise box. The initialisers run in declaration order, so moving a member changes
 * the order in which the controls are added.
 */
#pragma once

#include "screens.h"

namespace velurio {

// Sounds, page 1: the drum. The child listens, types the instrument's name and presses
// "Corrección".
class Form11 final : public Screen {
    Q_OBJECT
public:
    Form11();

    MMControl MMControl1;
    // Goes to checkTypedAnswer by non-const reference, so whatever the check stores here outlasts
    // the click.
    QString TypedAnswer;

private:
    // The screen and its labels take the same colour, so a label's box does not stand out from the
    // page.
    static constexpr Colour kBack = 0x00C0FFFF;

    void Image6_Click();
    void Command1_Click();

    CommandButton& Command1 = add<CommandButton>({.name = "Command1",
                                                  .place = {9720, 5640, 1335, 615},
                                                  .caption = QStringLiteral("Corrección"),
                                                  .font = {"Comic Sans MS", 9.75, Bold},
                                                  .back = 0x0080FF80});
    TextBox& Text1 = add<TextBox>({.name = "Text1", .place = {6720, 5640, 2535, 735}, .border = true, .font = {"Comic Sans MS", 14.25}});
    // Has no caption at first; a wrong answer writes the try-again text here and a right one hides
    // the label.
    Label& Label4 = add<Label>({.name = "Label4",
                                .place = {6240, 6720, 2895, 735},
                                .font = {"Comic Sans MS", 12},
                                .fore = 0x00FF0000,
                                .back = kBack});
    // This picture plays the cue when clicked; the three cards below it are given no click handler
    // on this page.
    Image& Image6 = add<Image>({.name = "Image6", .place = {7920, 4320, 975, 765}, .picture = "loudspeaker", .pointer = Pointer::Hand});
    Image& Image5 = add<Image>({.name = "Image5", .place = {7920, 240, 3030, 3810}, .picture = "violin_card"});
    Image& Image4 = add<Image>({.name = "Image4", .place = {4560, 480, 3030, 3810}, .picture = "drum_card"});
    Image& Image3 = add<Image>({.name = "Image3", .place = {1320, 360, 3030, 3810}, .picture = "piano_card"});
    Label& Label3 = add<Label>({.name = "Label3",
                                .place = {1440, 5760, 5055, 615},
                                .caption = QStringLiteral("¿Qué instrumento es? Escribilo aquí:"),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00800000,
                                .back = kBack});
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {1440, 4560, 6255, 615},
                                .caption = QStringLiteral("Hacé click en el ícono para escuchar el sonido:"),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00800000,
                                .back = kBack});
    Image& Image1 = add<Image>(Arrow(ScreenId::Form11, "Image1"));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form11, kBack));
};

}  // namespace velurio
