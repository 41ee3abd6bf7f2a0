/*
 * Builds the counting boxes and checks them when Command1 is pressed: judge reads all six through
 * AnswerKey, and its verdict picks the sound cue and the message.
 */
#include "form13.h"

namespace velurio {

LayoutRow Form13::countBox(const char* name, int left)
{
    // The lefts passed in step by 1440, so boxes 1335 wide leave 105 between neighbours.
    return {.name = name,
            .place = {left, 2760, 1335, 735},
            .font = {"Comic Sans MS", 18, Bold},
            .fore = 0x00FF0000,
            .back = 0x00FFFFFF,
            .align = Align::Centre,
            .pointer = Pointer::Pencil};
}

Form13::Form13()
    : Screen({.id = ScreenId::Form13,
              .caption = QStringLiteral("Velurio- Matemáticas"),
              .place = {1800, 1275, 12285, 9600},
              .back = kBack})
{
    // The header creates Command1 first and the boxes from Text6 down, so the left-to-right order
    // is set here.
    setFocusOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Command1});
    Command1.onClick = [this] { Command1_Click(); };
    wireLink(Label3);
}

void Form13::Command1_Click()
{
    switch (judge(AnswerKey)) {
    case Verdict::Right:
        Label4.hide();
        PlaySoundCue(MMControl1, cues::okay);
        SuccessBox(QStringLiteral("¡Sobresaliente! ¡Buen trabajo!"), QStringLiteral("Matemáticas"));
        break;
    // Five right boxes and one blank end here, without a cue.
    case Verdict::SomeBoxEmpty:
        Label4.setCaption(QStringLiteral("Te falta completar algún casillero."));
        break;
    case Verdict::SomeBoxWrong:
        PlaySoundCue(MMControl2, cues::wah);
        Label4.setCaption(QStringLiteral("Mmm... revisá bien."));
        break;
    }
}

}  // namespace velurio
