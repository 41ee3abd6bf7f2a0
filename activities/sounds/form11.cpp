/*
 * Wires the drum page: the loudspeaker plays its cue, and the button hands the typed text to the
 * check that the elephant page uses too.
 */
#include "form11.h"

#include "answer_check.h"

namespace velurio {

Form11::Form11()
    : Screen({.id = ScreenId::Form11,
              .caption = QStringLiteral("Velurio- Sonidos"),
              .place = {1545, 1245, 12285, 9600},
              .back = kBack})
{
    setFocusOrder({&Text1, &Command1});
    Image6.onClick = [this] { Image6_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    wireLink(Image1);
    wireLink(Label1);
}

void Form11::Image6_Click()
{
    PlaySoundCue(MMControl1, cues::tambores);
}

void Form11::Command1_Click()
{
    // The word must be given in capitals, because the typed text is raised first: "tambor" is
    // compared as "TAMBOR".
    checkTypedAnswer(TypedAnswer, Text1, QStringLiteral("TAMBOR"), Label4, QStringLiteral("¡Perfecto!"));
}

}  // namespace velurio
