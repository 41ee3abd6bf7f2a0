#pragma once

#include "board_surface.h"
#include "screens.h"

#include <cstdint>

namespace velurio {

// The drawing board: six buttons scatter random figures in the board's palette over the
// client area, a seventh clears it, and the printer picture prints it.
class Form7 final : public Screen {
    Q_OBJECT
public:
    Form7();
    void Load() override;

    // The board's values: set by the buttons, never shown, never reset.
    float CentreX = 0;
    float CentreY = 0;
    std::int16_t Radius = 0;
    // Wider than the 16 bits that the board at its stored size needs, so that a board
    // enlarged past 32767 twips still holds its corners and ends.
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    std::int16_t ColourIndex = 0;
    std::int16_t FillIndex = 0;

    // What the figures are drawn on, with the board's fill style and fill colour.
    BoardSurface Surface{this};

private:
    enum class Figure { Box, FilledBox, Line };

    static LayoutRow button(const char* name, int top, const char* caption);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Image1_Click();
    void Circles(bool filled);
    void RectanglesAndLines(Figure figure);

    CommandButton& Command7 = add<CommandButton>(button("Command7", 7440, "Borrar todo"));
    CommandButton& Command6 = add<CommandButton>(button("Command6", 6600, "Puntitos"));
    CommandButton& Command5 = add<CommandButton>(button("Command5", 5760, "Líneas rectas"));
    CommandButton& Command4 = add<CommandButton>(button("Command4", 4920, "Rectángulos con relleno"));
    CommandButton& Command3 = add<CommandButton>(button("Command3", 4080, "Rectángulos"));
    CommandButton& Command2 = add<CommandButton>(button("Command2", 3240, "Círculos con relleno"));
    CommandButton& Command1 = add<CommandButton>(button("Command1", 2400, "Círculos"));
    Label& Label4 = add<Label>(BackToMenuLink(ScreenId::Form7, colours::TooltipBackground));
    Label& Label3 = add<Label>({.name = "Label3",
                                .place = {10560, 8400, 1095, 855},
                                .caption = QStringLiteral("¡Imprimí tu dibujo!"),
                                .font = {"Comic Sans MS", 11.25, Bold},
                                .fore = 0x00C00000,
                                .back = colours::TooltipBackground});
    Image& Image1 = add<Image>({.name = "Image1", .place = {9480, 8160, 975, 1065}, .picture = "printer", .stretch = true,
                                .pointer = Pointer::Hand});
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {720, 1080, 7095, 495},
                                .caption = QStringLiteral("Dibujá distintas formas haciendo click en los botones"),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00C00000,
                                .back = colours::TooltipBackground});
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {720, 480, 2295, 615},
                                .caption = QStringLiteral("¡A dibujar!"),
                                .font = {"Comic Sans MS", 18, Bold},
                                .fore = 0x00C00000,
                                .back = colours::TooltipBackground});
};

}  // namespace velurio
