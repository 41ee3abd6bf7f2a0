/*
 * Lays out three animals with their names above a loudspeaker, a text box and a button, adding
 * each control as its reference member is initialised. The constructor then attaches the clicks:
 * one plays the cue on the page's own device, the other checks the typed text and answers in
 * Label7 or in a praise box. Declaration order is the order of adding, and it matters where boxes
 * overlap, as a name does with its picture.
 */
#pragma once

#include "screens.h"

namespace velurio {

// Sounds, page 2: the elephant. Three animals with their names; the child listens, types the
// animal's name and presses "Corrección".
class Form12 final : public Screen {
    Q_OBJECT
public:
    Form12();

    MMControl MMControl1;
    QString TypedAnswer;

private:
    static constexpr Colour kBack = 0x00C0FFC0;
    // Runs inside the member initialisers below, before the constructor body. Being static, it
    // cannot lean on a control that has not been added yet; kBack is a constant and is ready by
    // then.
    static LayoutRow animalName(const char* name, Twips place, const char* text);

    void Image6_Click();
    void Command1_Click();

    TextBox& Text1 = add<TextBox>({.name = "Text1", .place = {6720, 5640, 2535, 735}, .border = true, .font = {"Comic Sans MS", 14.25}});
    CommandButton& Command1 = add<CommandButton>({.name = "Command1",
                                                  .place = {9720, 5640, 1335, 615},
                                                  .caption = QStringLiteral("Corrección"),
                                                  .font = {"Comic Sans MS", 9.75, Bold},
                                                  .back = 0x0080FF80});
    // Starts without a caption, as it speaks only after a wrong answer; a right one hides it.
    Label& Label7 = add<Label>({.name = "Label7",
                                .place = {6360, 6960, 2895, 735},
                                .font = {"Comic Sans MS", 12},
                                .fore = 0x00FF0000,
                                .back = kBack});
    // The names are declared ahead of the pictures, so that a name lies over its picture where the
    // two meet.
    Label& Label6 = add<Label>(animalName("Label6", {8520, 3240, 1935, 735}, "PATO"));
    Label& Label5 = add<Label>(animalName("Label5", {4800, 3240, 2895, 735}, "ELEFANTE"));
    Label& Label4 = add<Label>(animalName("Label4", {1800, 3240, 1935, 735}, "RANA"));
    Image& Image2 = add<Image>(Arrow(ScreenId::Form12, "Image2"));
    Label& Label1 = add<Label>(BackToMenuLink(ScreenId::Form12, kBack));
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {1440, 4560, 6255, 615},
                                .caption = QStringLiteral("Hacé click en el botón para escuchar el sonido:"),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00800000,
                                .back = kBack});
    Label& Label3 = add<Label>({.name = "Label3",
                                .place = {2400, 5760, 4095, 615},
                                .caption = QStringLiteral("¿Qué animal es? Escribilo aquí:"),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00800000,
                                .back = kBack});
    // The lower edge is at 720 + 2730 = 3450, while the name in Label5 begins at 3240, so the two
    // share a band 210 twips high.
    Image& Image3 = add<Image>({.name = "Image3", .place = {4560, 720, 3405, 2730}, .picture = "elephant", .stretch = true});
    Image& Image4 = add<Image>({.name = "Image4", .place = {8520, 720, 2025, 2535}, .picture = "duck", .stretch = true});
    // Reaches 840 + 3825 = 4665 to the right, 105 twips past the left edge of the elephant's box
    // at 4560.
    Image& Image5 = add<Image>({.name = "Image5", .place = {840, 720, 3825, 2385}, .picture = "frog", .stretch = true});
    Image& Image6 = add<Image>({.name = "Image6", .place = {7920, 4320, 975, 765}, .picture = "loudspeaker", .pointer = Pointer::Hand});
};

}  // namespace velurio
