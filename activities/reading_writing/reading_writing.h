#pragma once
// What the three reading-and-writing pages share: their look, the card with its click areas,
// and what a click on an area answers.

#include "screens.h"

#include <array>
#include <cstddef>

namespace velurio::reading_writing {

inline constexpr Colour kBlue = 0x00FF0000;

inline ScreenRecord page(ScreenId id, int left, int top)
{
    return {.id = id, .caption = QStringLiteral("Velurio- Lectoescritura"), .place = {left, top, 12285, 9600}, .back = kBlue};
}

// The card fills its box, so neither of the box's colours shows.
inline LayoutRow card(Twips place, const char* picture)
{
    return {.name = "Picture1",
            .place = place,
            .picture = picture,
            .autoSize = true,
            .fore = colours::WindowText,
            .back = colours::WindowBackground};
}

// A click area draws nothing: the card shows through, yet the area takes every click on its
// rectangle and shows its own pointer there.
inline LayoutRow clickArea(const char* name, Twips place, Pointer pointer = Pointer::Hand)
{
    return {.name = name, .place = place, .pointer = pointer};
}

// The same instruction on every page, the pages of objects included; two blanks before "inicial".
inline LayoutRow instruction(Twips place)
{
    return {.name = "Label2",
            .place = place,
            .caption = QStringLiteral("Hacé click sobre las palabras que comienzan con la  inicial indicada."),
            .font = {"Comic Sans MS", 14.25},
            .fore = 0x00C0FFFF,
            .back = kBlue};
}

// The page's feedback label, empty until the first click on an area.
inline LayoutRow feedback(Twips place, double points, Align align)
{
    return {.name = "Label3", .place = place, .font = {"Comic Sans MS", points, Bold}, .fore = 0x00FFFFFF, .back = kBlue, .align = align};
}

// One click area of a card and the fixed text it writes; whether the word or object is right
// shows only in that text.
struct Answer {
    Image& area;
    const char* text;
};

template <std::size_t N>
using Answers = std::array<Answer, N>;

inline void ClickArea_Click(const Answer& answer, Label& feedback)
{
    feedback.setCaption(QString::fromUtf8(answer.text));
}

template <std::size_t N>
void wireAnswers(const Answers<N>& answers, Label& feedback)
{
    for (const Answer& each : answers)
        each.area.onClick = [&each, &feedback] { ClickArea_Click(each, feedback); };
}

}  // namespace velurio::reading_writing
