/*
 * Reduces an answer key to one verdict, reading the boxes afresh on each call.
 */
#include "answer_key.h"

#include <algorithm>

namespace velurio {

Verdict judge(std::span<const AnswerKeyRow> key)
{
    // all_of holds for no rows, so an empty key gives Right.
    if (std::ranges::all_of(key, [](const AnswerKeyRow& row) { return row.box.text() == QLatin1String(row.right); }))
        return Verdict::Right;
    if (std::ranges::any_of(key, [](const AnswerKeyRow& row) { return row.box.text().isEmpty(); }))
        return Verdict::SomeBoxEmpty;
    return Verdict::SomeBoxWrong;
}

}  // namespace velurio
