#pragma once

#include "screens.h"

namespace velurio {

// Every letter replaced by its capital by Unicode's single-character mapping (á to Á, ñ to Ñ,
// ß stays ß); nothing trimmed, removed or folded.
QString capitalised(const QString& text);

// "Corrección" on a sounds page: the typed text, in capitals, against the page's word. Right:
// the feedback label is hidden, then the praise box. Wrong: the try-again text.
void checkTypedAnswer(QString& typedAnswer, const TextBox& text, const QString& expected, Label& feedback,
                      const QString& praise);

}  // namespace velurio
