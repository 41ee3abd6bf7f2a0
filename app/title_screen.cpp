#include "title_screen.h"

namespace velurio {

Form17::Form17()
    : Screen({.id = ScreenId::Form17,
              .caption = QStringLiteral("Velurio- Orlenda"),
              .place = {1800, 1155, 12285, 9600},
              .back = 0x00FFFFFF})
{
    Image4.onClick = [this] { Image4_Click(); };
}

void Form17::Load()
{
    // The opening cue: the steps of PlaySoundCue on a device never used before, so no "Prev".
    MMControl1.setDeviceType(QStringLiteral("WaveAudio"));
    MMControl1.setFileName(SoundCueFile(cues::comienzo));
    MMControl1.setCommand(QStringLiteral("Open"));
    MMControl1.setCommand(QStringLiteral("Play"));
}

void Form17::Image4_Click()
{
    MMControl1.setCommand(QStringLiteral("Stop"));
    MMControl1.setCommand(QStringLiteral("Close"));
    ShowScreen(ScreenId::Form1);
}

}  // namespace velurio
