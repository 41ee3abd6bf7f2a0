#pragma once

#include "activities/put_away.h"
#include "screens.h"

#include <array>

namespace velurio {

// Shapes and colours: an open box, a kneeling girl and thirteen flat shapes. The child puts
// every blue triangle into the box; a triangle vanishes as soon as it is dragged over it.
// The other shapes answer a click with their shape and colour.
class Form15 final : public Screen {
    Q_OBJECT
public:
    Form15();

    MMControl MMControl1;

private:
    static constexpr Colour kBack = 0x00C0FFC0;
    // A shape whose picture is exactly its control's size.
    static LayoutRow shape(const char* name, Twips place, const char* picture);
    // The blue triangles drag at a press, with the blue-triangle icon for the pointer.
    static LayoutRow blueTriangle(const char* name, int left, int top);

    struct ShapeText {
        Image& shape;
        QString text;
    };

    void Image15_DragOver(const Control& source);
    void Shape_Click(const ShapeText& clicked);

    Image& Image1 = add<Image>({.name = "Image1", .place = {4440, 1200, 2685, 3120}, .picture = "kneeling_girl"});
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {960, 360, 7335, 495},
                                .caption = QStringLiteral("Guardá todos los TRIÁNGULOS AZULES en la caja."),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00800000,
                                .back = kBack});
    Image& Image2 = add<Image>(shape("Image2", {8160, 4680, 795, 750}, "shape_light_blue_pentagon"));
    Image& Image3 = add<Image>(shape("Image3", {8880, 7200, 1080, 930}, "shape_pink_triangle"));
    Image& Image4 = add<Image>(shape("Image4", {3480, 5520, 705, 705}, "shape_pink_square"));
    Image& Image5 = add<Image>(shape("Image5", {9480, 4080, 1575, 360}, "shape_green_rectangle"));
    Image& Image6 = add<Image>(shape("Image6", {6720, 5760, 1050, 885}, "shape_green_triangle"));
    Image& Image7 = add<Image>(shape("Image7", {8040, 2760, 750, 750}, "shape_pink_circle"));
    Image& Image8 = add<Image>(blueTriangle("Image8", 1680, 6720));
    Image& Image9 = add<Image>(blueTriangle("Image9", 10200, 6000));
    Image& Image10 = add<Image>(blueTriangle("Image10", 9600, 1680));
    Image& Image11 = add<Image>(blueTriangle("Image11", 5400, 4920));
    Image& Image12 = add<Image>(shape("Image12", {1200, 4440, 825, 825}, "shape_green_square"));
    Image& Image13 = add<Image>(blueTriangle("Image13", 5880, 7200));
    Image& Image14 = add<Image>(shape("Image14", {3840, 7080, 675, 705}, "shape_yellow_circle"));
    Image& Image15 = add<Image>({.name = "Image15", .place = {1560, 1680, 2985, 2865}, .picture = "open_box"});
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {4680, 8640, 6015, 615},
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00C00000,
                                .transparent = true});
    Label& Label3 = add<Label>(BackToMenuLink(ScreenId::Form15, kBack));

    // The blue triangles, in the order in which the box looks for the dragged one.
    const PutAwayPieces BlueTriangles{&Image8, &Image9, &Image10, &Image11, &Image13};

    const std::array<ShapeText, 8> ShapeTexts{{
        {Image2, QStringLiteral("Ése es un PENTÁGONO CELESTE.")},
        {Image3, QStringLiteral("Ése es un TRIÁNGULO ROSA.")},
        {Image4, QStringLiteral("Ése es un CUADRADO ROSA.")},
        {Image5, QStringLiteral("Ése es un RECTÁNGULO VERDE")},
        {Image6, QStringLiteral("Ése es un TRIÁNGULO VERDE")},
        {Image7, QStringLiteral("Ése es un CÍRCULO ROSA.")},
        {Image12, QStringLiteral("Ése es un CUADRADO VERDE")},
        {Image14, QStringLiteral("Ése es un CÍRCULO AMARILLO.")},
    }};
};

}  // namespace velurio
