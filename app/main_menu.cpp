#include "main_menu.h"

namespace velurio {

LayoutRow Form1::activity(const char* name, Twips place)
{
    return {.name = name, .place = place, .autoSize = true, .back = colours::WindowBackground, .pointer = Pointer::Hand};
}

// The shared caption style: a light yellow tag with dark blue letters, hidden until the pointer
// passes over its activity; it drags as an outline and opens nothing.
LayoutRow Form1::caption(const char* name, Twips place, const char* text, Align align, bool autoSize)
{
    return {.name = name,
            .place = place,
            .caption = QString::fromUtf8(text),
            .autoSize = autoSize,
            .font = {"Bodoni MT Black", 18, Black},
            .fore = 0x00C00000,
            .back = 0x00C0FFFF,
            .align = align,
            .visible = false,
            .autoDrag = true};
}

Form1::Form1()
    : Screen({.id = ScreenId::Form1, .caption = QStringLiteral("Velurio- Orlenda"), .place = {1635, 1230, 12285, 9600}})
{
    // Each activity is the rectangle of the backdrop that its box covers, its own picture object.
    for (const Activity& each : activities_) {
        const QRect box = each.picture.geometry();
        each.picture.setPicture(Picture1.picture().cut(QRect(box.topLeft(), box.size())));
        each.picture.onMouseMove = [this, &each] { Activity_MouseMove(each.caption); };
        each.picture.onClick = [this, &each] { Activity_Click(each.opens); };
    }
    Picture2.setPicture(Picture3.picture());
    Image1.onClick = [this] { Image1_Click(); };
}

void Form1::Activity_MouseMove(const Label& shown)
{
    for (const Activity& each : activities_)
        each.caption.setVisible(&each.caption == &shown);
}

void Form1::Activity_Click(ScreenId opens)
{
    ShowScreen(opens);
}

void Form1::Image1_Click()
{
    Program::Show(ScreenId::Form6);
}

}  // namespace velurio
