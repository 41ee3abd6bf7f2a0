/*
 * Runs the snowman page: the button has the three boxes judged against the answer key, and the
 * verdict picks either the praise box or a hint in Label1.
 */
#include "form16.h"

namespace velurio {

// Only the left edge varies, so the boxes stand in one row. Their top, 7080, is just below the
// lowest picture, which ends at 960 + 6090 = 7050.
LayoutRow Form16::stepBox(const char* name, int left)
{
    return {.name = name,
            .place = {left, 7080, 1335, 1200},
            .border = true,
            .font = {"Comic Sans MS", 48},
            .fore = 0x00C00000,
            .back = colours::WindowBackground,
            .align = Align::Centre};
}

Form16::Form16()
    : Screen({.id = ScreenId::Form16,
              .caption = QStringLiteral("Velurio- Secuencias temporales"),
              .place = {1800, 1275, 12285, 9600},
              .back = kBack})
{
    // Follows the boxes from left to right and ends at the button; they are declared in the
    // opposite order.
    setFocusOrder({&Text1, &Text2, &Text3, &Command1});
    Command1.onClick = [this] { Command1_Click(); };
    wireLink(Label3);
}

void Form16::Command1_Click()
{
    switch (judge(AnswerKey)) {
    case Verdict::Right:
        SuccessBox(QStringLiteral("¡Excelente, lo lograste!"), QStringLiteral("Secuencias temporales"));
        // Clears a hint left by an earlier try, which would otherwise still say that something is
        // missing or wrong.
        Label1.setCaption(QString());
        break;
    case Verdict::SomeBoxEmpty:
        Label1.setCaption(QStringLiteral("Te falta completar algún casillero."));
        break;
    case Verdict::SomeBoxWrong:
        Label1.setCaption(QStringLiteral("Mmm... no. Probá otra vez."));
        break;
    }
}

}  // namespace velurio
