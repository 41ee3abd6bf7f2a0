#pragma once
// The chief header of the program's screens: the screen model, and the actions and elements
// that the screens share.

#include "multimedia/mm_control.h"
#include "screen_model/command_button.h"
#include "screen_model/image.h"
#include "screen_model/label.h"
#include "screen_model/picture_box.h"
#include "screen_model/pointers.h"
#include "screen_model/program.h"
#include "screen_model/screen.h"
#include "screen_model/text_box.h"
#include "screen_model/timer.h"

namespace velurio {

// The seven sound cues, by their stored names; each begins with the path separator.
namespace cues {
inline const QString comienzo = QStringLiteral("\\comienzo.wav");
inline const QString adios = QStringLiteral("\\adios.wav");
inline const QString tambores = QStringLiteral("\\tambores.wav");
inline const QString elefante = QStringLiteral("\\elefante.wav");
inline const QString okay = QStringLiteral("\\OKAY!.wav");
inline const QString wah = QStringLiteral("\\wah.wav");
inline const QString fx90 = QStringLiteral("\\fx 90.wav");
}  // namespace cues

// The program's folder followed by the cue's stored name, whose leading separator (the
// desktop's own) joins the two; empty where the folder cannot be known.
QString SoundCueFile(const QString& storedName);

// Plays a cue on a screen's multimedia control; returns at once while the cue sounds on.
void PlaySoundCue(MMControl& control, const QString& cue);

// The modal praise box; returns when the child closes it, by whichever button.
void SuccessBox(const QString& praise, const QString& title);

// The back-to-menu link of a screen, as the program's table of links gives it; it stands
// opaque in the screen's back colour.
LayoutRow BackToMenuLink(ScreenId screen, Colour screenBack);

// An arrow of a screen, as the program's table of arrows gives it.
LayoutRow Arrow(ScreenId screen, const char* image);

// Wires a back-to-menu link or an arrow: its Click is ShowScreen of the screen its table names.
void wireLink(Control& linkOrArrow);

}  // namespace velurio
