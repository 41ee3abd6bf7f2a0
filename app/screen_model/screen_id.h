#pragma once

namespace velurio {

// The program's screens. Form18, the credits screen, is opened by no screen and not built.
enum class ScreenId {
    Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9,
    Form10, Form11, Form12, Form13, Form14, Form15, Form16, Form17,
};

}  // namespace velurio
