#include "put_away.h"

#include <algorithm>

namespace velurio {

void PutAwayOnDragOver(Label& feedbackLabel, const PutAwayPieces& pieces, const Control& source,
                       MMControl& device, const QString& cue, const QString& praise, const QString& title)
{
    // 1. Whatever hint the label showed is gone.
    feedbackLabel.setCaption(QString());

    // 2. The dragged piece is the first whose very picture the source holds; the pieces look
    //    alike, so only the picture object tells them apart.
    const Picture dragged = pictureOf(source);
    for (Image* piece : pieces) {
        if (!dragged.isNull() && piece->picture() == dragged) {
            piece->hide();
            break;
        }
    }

    // 3. Done when no piece is left on the screen.
    if (std::any_of(pieces.begin(), pieces.end(), [](const Image* piece) { return piece->visible(); }))
        return;

    // 4. The cue sounds on while the praise box stands.
    PlaySoundCue(device, cue);
    SuccessBox(praise, title);
}

}  // namespace velurio
