/*
 * Declares the screen that starts the opening cue in Load and, on a click of its arrow, stops the
 * cue before it shows Form1.
 */
#pragma once

#include "screens.h"

namespace velurio {

// The title screen: the program's title over a backdrop of handprints, and the opening cue.
class Form17 final : public Screen {
    Q_OBJECT
public:
    Form17();
    void Load() override;

    MMControl MMControl1;

private:
    // Sends Stop and Close to MMControl1 before ShowScreen. The handler that wireLink sets would
    // only show Form1, so the constructor wires this arrow itself.
    void Image4_Click();

    // Members are initialised in declaration order, before the constructor's body runs: Image4
    // exists when its onClick is set, and moving these lines changes the order of the add calls.
    Image& Image4 = add<Image>(Arrow(ScreenId::Form17, "Image4"));
    Label& Label2 = add<Label>({.name = "Label2",
                                .place = {4320, 1560, 3375, 375},
                                .caption = QStringLiteral("www.velurio.example"),
                                .font = {"Comic Sans MS", 14.25},
                                .fore = 0x00008000,
                                .transparent = true});
    Image& Image3 = add<Image>({.name = "Image3", .place = {3720, 3120, 4785, 5850}, .picture = "children_to_school"});
    Image& Image2 = add<Image>({.name = "Image2", .place = {4320, 480, 3315, 975}, .picture = "logo"});
    Label& Label1 = add<Label>({.name = "Label1",
                                .place = {2160, 1920, 8415, 975},
                                .caption = QStringLiteral("Velurio"),
                                .font = {"Comic Sans MS", 36},
                                .fore = 0x00FF0000,
                                .transparent = true});
    Image& Image1 = add<Image>({.name = "Image1", .place = {120, 240, 12000, 9315}, .picture = "handprints"});
};

}  // namespace velurio
