/*
 * Holds what several screens share: sounding a cue, the modal praise box, and the back-to-menu
 * links and arrows. Two constant tables say where each link and arrow stands and how it looks.
 * BackToMenuLink and Arrow turn a table row into the LayoutRow a control is built from; wireLink
 * later finds the same row again by screen id and control name, and sets the click.
 */
#include "screens.h"

#include "screen_model/auto_drag.h"

#include <QDir>
#include <QMessageBox>
#include <array>

namespace velurio {

QString SoundCueFile(const QString& storedName)
{
    // Where the program's folder cannot be known, no cue has a file: nothing outside the
    // folder is ever looked up in its place.
    const QString folder = Program::folder();
    if (folder.isEmpty())
        return {};
    // The stored name's leading backslash is dropped and the system's own separator put in:
    // "\adios.wav" in the folder /opt/app becomes /opt/app/adios.wav on Linux.
    return folder + QDir::separator() + storedName.mid(1);
}

void PlaySoundCue(MMControl& control, const QString& cue)
{
    control.setCommand(QStringLiteral("Prev"));
    control.setDeviceType(QStringLiteral("WaveAudio"));
    // Where the folder is unknown this sets an empty name, and Open and Play are still sent.
    control.setFileName(SoundCueFile(cue));
    control.setCommand(QStringLiteral("Open"));
    control.setCommand(QStringLiteral("Play"));
}

void SuccessBox(const QString& praise, const QString& title)
{
    // A box that opens during a drag ends that drag without a drop.
    AutoDrag::cancel();
    QMessageBox box(QMessageBox::Warning, title, praise, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape or the window's close button counts as Cancel. The result of exec is dropped, so
    // either button just lets the caller go on.
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

namespace {

struct LinkRow {
    ScreenId screen;
    const char* label;
    Twips place;
    Colour fore;
    bool bold;
};

constexpr Colour kMagenta = 0x00FF00FF;
constexpr Colour kViolet = 0x00C000C0;

// linkRow returns the first match, so a second row for the same screen would never be used. Form1,
// Form6 and Form17 have no row.
constexpr std::array<LinkRow, 14> kBackToMenuLinks{{
    {ScreenId::Form2, "Label1", {1080, 8040, 2295, 855}, kMagenta, true},
    {ScreenId::Form3, "Label1", {8280, 9000, 3615, 495}, kMagenta, false},
    {ScreenId::Form4, "Label1", {1680, 7920, 2295, 855}, kMagenta, true},
    {ScreenId::Form5, "Label1", {1320, 8040, 2295, 855}, kMagenta, true},
    {ScreenId::Form7, "Label4", {480, 8880, 3375, 615}, kViolet, false},
    {ScreenId::Form8, "Label1", {360, 8760, 3615, 495}, kViolet, false},
    {ScreenId::Form9, "Label1", {120, 8520, 3615, 495}, kViolet, false},
    {ScreenId::Form10, "Label1", {120, 8640, 3615, 495}, kViolet, false},
    {ScreenId::Form11, "Label1", {960, 8520, 3615, 495}, kViolet, true},
    {ScreenId::Form12, "Label1", {600, 8520, 3615, 495}, kViolet, true},
    {ScreenId::Form13, "Label3", {360, 8880, 3615, 495}, kViolet, true},
    {ScreenId::Form14, "Label3", {960, 8880, 3615, 495}, kViolet, true},
    {ScreenId::Form15, "Label3", {360, 8760, 3615, 495}, kViolet, true},
    {ScreenId::Form16, "Label3", {360, 8760, 3615, 495}, kViolet, true},
}};

struct ArrowRow {
    ScreenId screen;
    const char* image;
    bool forward;
    int left;
    int top;
    ScreenId shows;
};

// A row is found by screen and image name together: Form4 and Form9 have two arrows each, and
// names such as Image1 recur on several screens.
constexpr std::array<ArrowRow, 11> kArrows{{
    {ScreenId::Form17, "Image4", true, 11040, 8520, ScreenId::Form1},
    {ScreenId::Form2, "Image1", true, 10080, 8040, ScreenId::Form4},
    {ScreenId::Form4, "Image2", false, 9480, 7920, ScreenId::Form2},
    {ScreenId::Form4, "Image1", true, 10440, 7920, ScreenId::Form5},
    {ScreenId::Form5, "Image2", false, 9840, 8040, ScreenId::Form4},
    {ScreenId::Form8, "Image6", true, 11040, 8520, ScreenId::Form9},
    {ScreenId::Form9, "Image7", false, 9720, 8280, ScreenId::Form8},
    {ScreenId::Form9, "Image6", true, 10800, 8280, ScreenId::Form10},
    {ScreenId::Form10, "Image7", false, 10920, 8400, ScreenId::Form9},
    {ScreenId::Form11, "Image1", true, 11160, 8400, ScreenId::Form12},
    {ScreenId::Form12, "Image2", false, 10800, 8280, ScreenId::Form11},
}};

// Each screen has one back-to-menu link.
const LinkRow* linkRow(ScreenId screen)
{
    for (const LinkRow& row : kBackToMenuLinks)
        if (row.screen == screen)
            return &row;
    return nullptr;
}

const ArrowRow* arrowRow(ScreenId screen, const QString& name)
{
    for (const ArrowRow& row : kArrows)
        if (row.screen == screen && name == QLatin1String(row.image))
            return &row;
    return nullptr;
}

}  // namespace

LayoutRow BackToMenuLink(ScreenId screen, Colour screenBack)
{
    const LinkRow* row = linkRow(screen);
    // A screen without a row gets a default LayoutRow, with no error raised.
    if (!row)
        return {};
    return {.name = row->label,
            .place = row->place,
            .caption = QStringLiteral("Volver al menú principal"),
            .font = {"Comic Sans MS", 14.25, row->bold ? Bold : Regular},
            .fore = row->fore,
            .back = screenBack,
            .align = Align::Centre,
            .pointer = Pointer::Hand};
}

LayoutRow Arrow(ScreenId screen, const char* image)
{
    const ArrowRow* row = arrowRow(screen, QString::fromUtf8(image));
    if (!row)
        return {};
    // The arrows share one size, 630 by 615 twips, which is 42 by 41 pixels; only the corner and
    // the picture come from the row.
    return {.name = row->image,
            .place = {row->left, row->top, 630, 615},
            .picture = row->forward ? "forward_arrow" : "back_arrow",
            .pointer = Pointer::Hand};
}

// The control must bear the name its table row gives, or it is not recognised and keeps whatever
// onClick it had. On Form9, Image6 leads to Form10, Image7 to Form8 and Label1 to Form1.
void wireLink(Control& linkOrArrow)
{
    Screen& screen = linkOrArrow.screen();
    ScreenId target;
    if (const LinkRow* link = linkRow(screen.id()); link && linkOrArrow.name() == QLatin1String(link->label))
        target = ScreenId::Form1;
    else if (const ArrowRow* arrow = arrowRow(screen.id(), linkOrArrow.name()))
        target = arrow->shows;
    else
        return;
    // The handler holds the screen by reference and the target by value, so it must not be called
    // once the screen is gone.
    linkOrArrow.onClick = [&screen, target] { screen.ShowScreen(target); };
}

}  // namespace velurio
