/*
 * Handles the candies and the three jars. A drag over Image15 goes to the shared put-away rule
 * with the green candies, while the other two jars and the clicked candies just write a hint. All
 * of them use Label1, so each message replaces the one before.
 */
#include "form14.h"

namespace velurio {

LayoutRow Form14::candy(const char* name, int left, int top, const char* picture)
{
    return {.name = name, .place = {left, top, 480, 480}, .picture = picture};
}

LayoutRow Form14::greenCandy(const char* name, int left, int top)
{
    LayoutRow row = candy(name, left, top, "candy_green");
    row.autoDrag = true;
    row.dragIcon = "candy_green";
    return row;
}

Form14::Form14()
    : Screen({.id = ScreenId::Form14,
              .caption = QStringLiteral("Velurio- Tamaños y colores"),
              .place = {1695, 1275, 12285, 9600},
              .back = kBack})
{
    Image15.onDragOver = [this](Control& source) { Image15_DragOver(source); };
    // The source is ignored: whichever candy is dragged, the hint is the same and the candy stays.
    Image16.onDragOver = [this](Control&) { Image16_DragOver(); };
    Image17.onDragOver = [this](Control&) { Image17_DragOver(); };
    // Image2 is pink too, but its own handler writes the text without a full stop.
    Image2.onClick = [this] { Image2_Click(); };
    for (Image* pink : {&Image5, &Image12, &Image14})
        pink->onClick = [this] { PinkCandy_Click(); };
    // The green candies are in neither list, so they get no click handler here.
    for (Image* yellow : {&Image3, &Image4, &Image6, &Image7})
        yellow->onClick = [this] { YellowCandy_Click(); };
    wireLink(Label3);
}

void Form14::Image15_DragOver(const Control& source)
{
    // With four green candies already hidden, hiding the fifth brings the cue and the praise box
    // within this same call.
    PutAwayOnDragOver(Label1, GreenCandies, source, MMControl1, cues::fx90,
                      QStringLiteral("¡Bravo, muy bien hecho!"), QStringLiteral("Tamaños y colores"));
}

void Form14::Image16_DragOver()
{
    Label1.setCaption(QStringLiteral("Éste es el frasco GRANDE. Probá con otro."));
}

void Form14::Image17_DragOver()
{
    Label1.setCaption(QStringLiteral("Éste es el frasco CHICO. Probá con otro."));
}

void Form14::Image2_Click()
{
    Label1.setCaption(QStringLiteral("Ese caramelo es ROSA"));
}

void Form14::PinkCandy_Click()
{
    Label1.setCaption(QStringLiteral("Ese caramelo es ROSA."));
}

void Form14::YellowCandy_Click()
{
    Label1.setCaption(QStringLiteral("Ese caramelo es AMARILLO."));
}

}  // namespace velurio
