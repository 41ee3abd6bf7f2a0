/*
 * Drives the shapes screen along two paths: a drag over Image15 goes to the shared put-away rule,
 * and a click on a shape listed in ShapeTexts writes its text. Both use Label1, so a drag over the
 * box clears the last shape's text.
 */
#include "form15.h"

namespace velurio {

LayoutRow Form15::shape(const char* name, Twips place, const char* picture)
{
    return {.name = name, .place = place, .picture = picture};
}

LayoutRow Form15::blueTriangle(const char* name, int left, int top)
{
    LayoutRow row = shape(name, {left, top, 765, 645}, "shape_blue_triangle");
    row.autoDrag = true;
    row.dragIcon = "blue_triangle_icon";
    return row;
}

Form15::Form15()
    : Screen({.id = ScreenId::Form15,
              .caption = QStringLiteral("Velurio- Figuras geométricas y colores"),
              .place = {1575, 1395, 12285, 9600},
              .back = kBack})
{
    Image15.onDragOver = [this](Control& source) { Image15_DragOver(source); };
    // Each handler refers to its entry in ShapeTexts, which as a member outlives this loop.
    for (const ShapeText& each : ShapeTexts)
        each.shape.onClick = [this, &each] { Shape_Click(each); };
    wireLink(Label3);
}

void Form15::Image15_DragOver(const Control& source)
{
    PutAwayOnDragOver(Label1, BlueTriangles, source, MMControl1, cues::fx90, QStringLiteral("¡Excelente!"),
                      QStringLiteral("Figuras geométricas y colores"));
}

void Form15::Shape_Click(const ShapeText& clicked)
{
    Label1.setCaption(clicked.text);
}

}  // namespace velurio
