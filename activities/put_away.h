#pragma once
// The rule of a put-away target: a piece dragged over it vanishes at once, before any drop,
// and the last one brings the task-done cue and the praise box.

#include "screens.h"

#include <array>

namespace velurio {

// A screen's put-away pieces, in the order in which the target looks for the dragged one.
using PutAwayPieces = std::array<Image*, 5>;

// On every DragOver of the target, whatever the pointer's position and the drag's phase.
void PutAwayOnDragOver(Label& feedbackLabel, const PutAwayPieces& pieces, const Control& source,
                       MMControl& device, const QString& cue, const QString& praise, const QString& title);

}  // namespace velurio
