/*
 * Asks whether to leave and keeps the goodbye and the end of the program apart. "Sí" enables
 * Timer1 and starts the cue on MMControl1, then returns to the event loop; the tick calls
 * Program::End. "No" and the close button share one path, which only hides the screen.
 */
#pragma once

#include "screens.h"

namespace velurio {

// The exit confirmation: "Sí" plays the goodbye and ends the program at the timer's first
// tick; "No" hides the question.
class Form6 final : public Screen {
    Q_OBJECT
public:
    Form6();

    // The interval is the time the goodbye has to be heard, so a longer cue needs a larger value.
    Timer Timer1{600};
    // A member rather than a local of the click, because the device owns the sound it plays and
    // destroying it would cut the goodbye short.
    MMControl MMControl1;

protected:
    // Goes through Command2_Click, so a change to what "No" does applies to the close button as
    // well.
    void CloseButton() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();

    CommandButton& Command2 = add<CommandButton>({.name = "Command2",
                                                  .place = {2400, 1080, 735, 735},
                                                  .caption = QStringLiteral("No"),
                                                  .font = {"Comic Sans MS", 14.25, Bold},
                                                  .back = 0x0000C000});
    CommandButton& Command1 = add<CommandButton>({.name = "Command1",
                                                  .place = {1200, 1080, 735, 735},
                                                  .caption = QStringLiteral("Sí"),
                                                  .font = {"Comic Sans MS", 14.25, Bold},
                                                  .back = 0x0000C000});
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {600, 360, 3255, 495},
                                .caption = QStringLiteral("¿Seguro querés salir?"),
                                .font = {"Comic Sans MS", 12},
                                .fore = 0x00FF0000,
                                .back = 0x00C0FFFF,
                                .align = Align::Centre});
};

}  // namespace velurio
