#pragma once
// What the three spatial-location pages share: their look, the doghouse and the dogs, and
// what a click on a dog answers.

#include "screens.h"

#include <array>

namespace velurio::spatial {

inline constexpr Colour kGreen = 0x00C0FFC0;

inline ScreenRecord page(ScreenId id, int left, int top)
{
    return {.id = id, .caption = QStringLiteral("Velurio- Ubicación espacial"), .place = {left, top, 12285, 9600}, .back = kGreen};
}

inline LayoutRow instruction(Twips place, const char* text)
{
    return {.name = "Label2", .place = place, .caption = QString::fromUtf8(text), .font = {"Comic Sans MS", 14.25}, .fore = 0x00C00000, .back = kGreen};
}

// The page's feedback label, empty until a wrong dog is clicked.
inline LayoutRow feedback(Twips place)
{
    return {.name = "Label3", .place = place, .font = {"Comic Sans MS", 14.25}, .fore = 0x00C00000, .back = kGreen};
}

// The doghouse answers no click, but takes those on whatever lies beneath its box.
inline LayoutRow doghouse(Twips place)
{
    return {.name = "Image1", .place = place, .picture = "doghouse"};
}

inline LayoutRow dog(const char* name, Twips place, const char* picture)
{
    return {.name = name, .place = place, .picture = picture, .pointer = Pointer::Hand};
}

enum Answer { Right, Wrong };

// One dog of a page: the right one brings the page's praise, a wrong one its own hint.
struct Dog {
    Image& control;
    Answer answer;
    const char* text;
};

using Dogs = std::array<Dog, 4>;

inline void Dog_Click(const Dog& dog, Label& feedback)
{
    if (dog.answer == Right)
        SuccessBox(QString::fromUtf8(dog.text), QStringLiteral("Perritos"));
    else
        feedback.setCaption(QString::fromUtf8(dog.text));
}

inline void wireDogs(const Dogs& dogs, Label& feedback)
{
    for (const Dog& each : dogs)
        each.control.onClick = [&each, &feedback] { Dog_Click(each, feedback); };
}

}  // namespace velurio::spatial
