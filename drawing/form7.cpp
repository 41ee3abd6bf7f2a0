/*
 * Turns clicks into random figures on the surface: it draws random numbers, scales them to the
 * current client area, the palette or the radius limit, and passes them on in twips. Circles share
 * one routine, and boxes and lines another; both keep their values in the board's members and
 * reseed before drawing. The fill style stays on the surface between clicks, so a routine that
 * depends on it sets it first.
 */
#include "form7.h"

#include "board_palette.h"
#include "random_generator.h"

namespace velurio {

namespace {

// The whole part of a product; no product here is negative.
std::int32_t whole(double product)
{
    // Cuts the fraction off: on an area 12285 twips wide, a draw of 0.5 gives 6142.5 and so 6142.
    return std::int32_t(product);
}

}  // namespace

LayoutRow Form7::button(const char* name, int top, const char* caption)
{
    // Buttons share one column and size; tops 840 apart with a height of 615 leave gaps of 225.
    // Captions are decoded as UTF-8 for their accented letters.
    return {.name = name,
            .place = {9840, top, 1575, 615},
            .caption = QString::fromUtf8(caption),
            .font = {"Comic Sans MS", 12},
            .back = 0x00FF80FF,
            .pointer = Pointer::Hand};
}

Form7::Form7()
    : Screen({.id = ScreenId::Form7,
              .caption = QStringLiteral("Velurio- ¡A dibujar!"),
              .place = {1785, 1245, 12285, 9600},
              .back = colours::TooltipBackground})
{
    // Figures cover the labels and the printer picture; the buttons stay in front of them.
    Surface.stackUnder(&Command1);
    setFocusOrder({&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7});
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Image1.onClick = [this] { Image1_Click(); };
    wireLink(Label4);
}

void Form7::Load()
{
    Randomize();
}

// "Círculos"
void Form7::Command1_Click()
{
    Circles(false);
}

// "Círculos con relleno"
void Form7::Command2_Click()
{
    Circles(true);
}

void Form7::Circles(bool filled)
{
    // The draws come in a fixed order: x, y, radius, colour, then fill. Swapping them would give
    // other figures from the same random sequence.
    CentreX = float(whole(Rnd() * Surface.clientWidth()));
    CentreY = float(whole(Rnd() * Surface.clientHeight()));
    Radius = std::int16_t(whole(Rnd() * 1000));
    // A draw from 0 to just under 1 gives an index from 0 to 15, the palette's full range: 0.99
    // makes 15.84, so 15. The array access below checks no bounds.
    ColourIndex = std::int16_t(whole(Rnd() * 16));
    if (filled)
        FillIndex = std::int16_t(whole(Rnd() * 16));
    Randomize();
    if (filled) {
        Surface.setFillStyle(BoardSurface::FillStyle::Solid);
        Surface.setFillColour(BoardPalette[std::size_t(FillIndex)]);
    } else {
        Surface.setFillStyle(BoardSurface::FillStyle::Transparent);
    }
    Surface.Circle(CentreX, CentreY, Radius, BoardPalette[std::size_t(ColourIndex)]);
}

// "Rectángulos"
void Form7::Command3_Click()
{
    RectanglesAndLines(Figure::Box);
}

// "Rectángulos con relleno"
void Form7::Command4_Click()
{
    RectanglesAndLines(Figure::FilledBox);
}

// "Líneas rectas"
void Form7::Command5_Click()
{
    RectanglesAndLines(Figure::Line);
}

void Form7::RectanglesAndLines(Figure figure)
{
    X1 = whole(Rnd() * Surface.clientWidth());
    Y1 = whole(Rnd() * Surface.clientHeight());
    X2 = whole(Rnd() * Surface.clientWidth());
    Y2 = whole(Rnd() * Surface.clientHeight());
    ColourIndex = std::int16_t(whole(Rnd() * 16));
    Randomize();
    const Colour colour = BoardPalette[std::size_t(ColourIndex)];
    switch (figure) {
    case Figure::Box:
        // A filled circle leaves Solid behind on the surface, and Box would then fill its inside
        // with the last fill colour.
        Surface.setFillStyle(BoardSurface::FillStyle::Transparent);
        Surface.Box(X1, Y1, X2, Y2, colour);
        break;
    case Figure::FilledBox:
        Surface.FilledBox(X1, Y1, X2, Y2, colour);
        break;
    case Figure::Line:
        Surface.Line(X1, Y1, X2, Y2, colour);
        break;
    }
}

// "Puntitos": fifty dots, each with values of its own; no reseed, no board value changes.
void Form7::Command6_Click()
{
    for (int dot = 1; dot <= 50; ++dot) {
        const std::int32_t x = whole(Rnd() * Surface.clientWidth());
        const std::int32_t y = whole(Rnd() * Surface.clientHeight());
        const std::int32_t c = whole(Rnd() * 16);
        // Dots can land on the same pixel, so fewer than fifty may show.
        Surface.PSet(x, y, BoardPalette[std::size_t(c)]);
    }
}

// "Borrar todo"
void Form7::Command7_Click()
{
    Surface.Cls();
}

// The printer picture.
void Form7::Image1_Click()
{
    Surface.PrintForm();
}

}  // namespace velurio
