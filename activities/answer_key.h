#pragma once

#include "screens.h"

#include <span>

namespace velurio {

// One row of an exercise's answer key: a box and the text it must hold.
struct AnswerKeyRow {
    const TextBox& box;
    const char* right;
};

enum class Verdict { Right, SomeBoxEmpty, SomeBoxWrong };

// All boxes together, each as typed against its right text, character by character: a blank
// or a leading zero makes a box wrong, a lone blank makes it filled. Any empty box outweighs
// wrong ones.
Verdict judge(std::span<const AnswerKeyRow> key);

}  // namespace velurio
