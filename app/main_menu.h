/*
 * Shows the classroom backdrop and lays a picture box over each of nine places in it. One table,
 * activities_, ties each box to its caption and to the screen it opens, and the constructor wires
 * moves and clicks by walking that table. The boxes name no picture of their own: each gets the
 * piece of the backdrop it covers. The light switch stands outside the table and has its own
 * click, which brings up the exit question.
 */
#pragma once

#include "screens.h"

#include <array>

namespace velurio {

// The main menu: one classroom in which nine activities go on. Moving over an activity shows
// its caption; a click opens it. The light switch asks whether to leave.
class Form1 final : public Screen {
    Q_OBJECT
public:
    Form1();

    // One row of the menu. Its references make it a link to controls owned elsewhere, so it must
    // not outlive the form.
    struct Activity {
        PictureBox& picture;
        Label& caption;
        ScreenId opens;
    };
    // The table cannot be changed through this, but the controls can, since constness does not
    // reach through the rows' references.
    const std::array<Activity, 9>& activities() const { return activities_; }

private:
    // Sets no picture, because the constructor cuts one from the backdrop at this same place.
    // Moving a box therefore changes what it shows as well.
    static LayoutRow activity(const char* name, Twips place);
    // Label1 is the one caption that asks for autoSize, and it has to spell out Align::Centre to
    // reach that argument.
    static LayoutRow caption(const char* name, Twips place, const char* text, Align align = Align::Centre,
                               bool autoSize = false);

    // Finds the caption to show by comparing addresses and hides the other eight. It is wired to
    // the activities alone, so a move over bare backdrop leaves the last caption up.
    void Activity_MouseMove(const Label& shown);
    void Activity_Click(ScreenId opens);
    void Image1_Click();

    // Has to come first: the controls below are added inside it, and its picture is the source of
    // every activity's piece.
    PictureBox& Picture1 = add<PictureBox>({.name = "Picture1", .place = {120, 120, 12255, 9855}, .picture = "classroom", .border = true});
    PictureBox& Picture11 = add<PictureBox>(Picture1, activity("Picture11", {3650, 7050, 1860, 2205}));
    PictureBox& Picture10 = add<PictureBox>(Picture1, activity("Picture10", {212, 5220, 3270, 1470}));
    PictureBox& Picture9 = add<PictureBox>(Picture1, activity("Picture9", {8190, 4860, 3570, 1110}));
    PictureBox& Picture7 = add<PictureBox>(Picture1, activity("Picture7", {9240, 6499, 1875, 2610}));
    PictureBox& Picture6 = add<PictureBox>(Picture1, activity("Picture6", {7030, 2760, 3720, 1635}));
    PictureBox& Picture5 = add<PictureBox>(Picture1, activity("Picture5", {8880, 240, 1500, 2070}));
    PictureBox& Picture4 = add<PictureBox>(Picture1, activity("Picture4", {5122, 4844, 2505, 1785}));
    PictureBox& Picture3 = add<PictureBox>(Picture1, activity("Picture3", {4960, 480, 3030, 1905}));
    // Far beyond the backdrop's right edge: never seen, never reached.
    PictureBox& Picture2 = add<PictureBox>(Picture1, {.name = "Picture2", .place = {49506, 480, 3015, 1820},
                                                      .back = colours::WindowBackground, .pointer = Pointer::Hand});
    PictureBox& Picture8 = add<PictureBox>(Picture1, activity("Picture8", {1950, 1280, 1785, 1770}));
    Image& Image1 = add<Image>(Picture1, {.name = "Image1", .place = {240, 1680, 540, 765}, .picture = "light_switch", .pointer = Pointer::Hand});
    // The captions share the backdrop's top left corner and overlap, which works because one at a
    // time is visible. The lowest, Label8, ends at 240 + 1020 = 1260, just above Picture8 at 1280.
    Label& Label9 = add<Label>(Picture1, caption("Label9", {720, 480, 2475, 540}, "¡A dibujar!"));
    Label& Label8 = add<Label>(Picture1, caption("Label8", {480, 240, 2475, 1020}, "Secuencias temporales"));
    Label& Label7 = add<Label>(Picture1, caption("Label7", {600, 360, 2355, 945}, "Ubicación espacial"));
    Label& Label6 = add<Label>(Picture1, caption("Label6", {1080, 360, 1875, 540}, "Sonidos"));
    Label& Label5 = add<Label>(Picture1, caption("Label5", {480, 360, 3195, 540}, "Matemáticas"));
    Label& Label4 = add<Label>(Picture1, caption("Label4", {240, 480, 3795, 540}, "Tamaños y colores"));
    Label& Label3 = add<Label>(Picture1, caption("Label3", {480, 360, 3075, 540}, "Cuerpo humano"));
    Label& Label2 = add<Label>(Picture1, caption("Label2", {360, 240, 3915, 900}, "Figuras geométricas y colores", Align::Left));
    Label& Label1 = add<Label>(Picture1, caption("Label1", {360, 360, 2655, 420}, "Lectoescritura", Align::Centre, true));

    // The numbers do not run in step: Picture7 goes with Label6 and Picture8 with Label5, and
    // likewise Picture9 with Label8 and Picture10 with Label7. The table stays last, after the
    // controls it binds to, and the handlers keep references to its rows.
    const std::array<Activity, 9> activities_{{
        {Picture3, Label1, ScreenId::Form2},
        {Picture4, Label2, ScreenId::Form15},
        {Picture5, Label3, ScreenId::Form3},
        {Picture6, Label4, ScreenId::Form14},
        {Picture7, Label6, ScreenId::Form11},
        {Picture8, Label5, ScreenId::Form13},
        {Picture9, Label8, ScreenId::Form16},
        {Picture10, Label7, ScreenId::Form8},
        {Picture11, Label9, ScreenId::Form7},
    }};
};

}  // namespace velurio
