/*
 * Connects the elephant page's loudspeaker and button to the cue and the answer check, and builds
 * the style shared by its three animal names.
 */
#include "form12.h"

#include "answer_check.h"

namespace velurio {

LayoutRow Form12::animalName(const char* name, Twips place, const char* text)
{
    return {.name = name,
            .place = place,
            .caption = QString::fromUtf8(text),
            .font = {"Comic Sans MS", 24, Bold},
            .fore = 0x00800000,
            .back = kBack,
            .align = Align::Centre};
}

Form12::Form12()
    : Screen({.id = ScreenId::Form12,
              .caption = QStringLiteral("Velurio- Sonidos"),
              .place = {1545, 1365, 12285, 9600},
              .back = kBack})
{
    // The button is listed before the text box, the reverse of the order in which the two are
    // declared.
    setFocusOrder({&Command1, &Text1});
    Image6.onClick = [this] { Image6_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    wireLink(Image2);
    wireLink(Label1);
}

void Form12::Image6_Click()
{
    PlaySoundCue(MMControl1, cues::elefante);
}

void Form12::Command1_Click()
{
    // Label5 shows this same word on the page, so the two have to change together. "Elefante" is
    // compared as "ELEFANTE".
    checkTypedAnswer(TypedAnswer, Text1, QStringLiteral("ELEFANTE"), Label7, QStringLiteral("¡Excelente!"));
}

}  // namespace velurio
