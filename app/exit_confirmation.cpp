/*
 * Handles the answers to the exit question: "Sí" starts a timer whose tick ends the program, and
 * "No" or the close button hides the screen.
 */
#include "exit_confirmation.h"

namespace velurio {

Form6::Form6()
    : Screen({.id = ScreenId::Form6,
              .caption = QStringLiteral("Sorvaldo- Salida"),
              .place = {5070, 3840, 4380, 2265},
              .back = 0x00C0FFFF,
              .icon = "exit_icon"})
{
    setFocusOrder({&Command1, &Command2});
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Form6::Command1_Click()
{
    Timer1.setEnabled(true);
    // The device prepares a cue only on a later turn of the event loop, so ending the program
    // right here would leave the goodbye no time to sound.
    PlaySoundCue(MMControl1, cues::adios);
}

void Form6::Command2_Click()
{
    hide();
}

void Form6::Timer1_Timer()
{
    Program::End();
}

// The confirmation's own close button answers as "No" does.
void Form6::CloseButton()
{
    Command2_Click();
}

}  // namespace velurio
