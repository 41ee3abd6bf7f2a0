// The two exercises judged by an answer key, counting and time sequences: every box checked
// together through real typing and a real click on "Corrección", the feedback and cues that
// answer, the state each screen keeps, its boxes as the child meets them, and the pictures
// that the keys rest on.

#include "support/test_support.h"
#include "activities/counting/form13.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <vector>

using namespace velurio;
using namespace velurio::testing;

namespace {

// What one exercise promises, so that the same test code can run on both screens. Controls are
// held by name and looked up on the live screen; the rest is the expected answer, texts and cues.
struct Exercise {
    ScreenId id;
    std::vector<const char*> boxes;  // left to right, which is also the focus order
    // The key, one digit for each entry of boxes at the same index. Tests index both lists with
    // one column number, so their lengths must agree.
    QStringList right;
    // Name of the label that carries the reminder and the try-again text.
    const char* feedback;
    QString tryAgain;
    QString praise;
    // Window title of the praise box, not of the screen.
    QString title;
    // Name of the picture on the main menu that leads back to this exercise.
    const char* menuPicture;
    // What each answer opens on the screen's sound devices, device and file.
    QStringList praiseCues;
    QStringList tryAgainCues;
    // True where a right answer makes the label invisible and leaves its caption as it was; false
    // where the label stays visible and its caption is emptied once the praise box closes.
    bool praiseHidesFeedback;
};

// One text for both exercises, which is why it stands outside the table.
const QString kReminder = QStringLiteral("Te falta completar algún casillero.");

// The order matters: kCounting and kSequence below are indices into this array, and test rows
// carry those indices instead of the entries themselves.
const std::array<Exercise, 2> kExercises{{
    {ScreenId::Form13,
     {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"},
     {"6", "5", "2", "4", "3", "6"},
     "Label4",
     QStringLiteral("Mmm... revisá bien."),
     QStringLiteral("¡Sobresaliente! ¡Buen trabajo!"),
     QStringLiteral("Matemáticas"),
     "Picture8",
     {"MMControl1 OKAY!.wav"},
     {"MMControl2 wah.wav"},
     true},
    {ScreenId::Form16,
     {"Text1", "Text2", "Text3"},
     {"3", "1", "2"},
     "Label1",
     QStringLiteral("Mmm... no. Probá otra vez."),
     QStringLiteral("¡Excelente, lo lograste!"),
     QStringLiteral("Secuencias temporales"),
     "Picture9",
     {},
     {},
     false},
}};
constexpr int kCounting = 0;
constexpr int kSequence = 1;

// Serves the row names alone; whatever is not kCounting is called sequence.
const char* exerciseName(int exercise)
{
    return exercise == kCounting ? "counting" : "sequence";
}

// The three answers a check can give. Rows store them as int and answerCheck switches on that
// value.
enum Outcome { Praise, Reminder, TryAgain };

// Looks the box up anew on the given screen. The column counts from 0 and must be below the number
// of boxes, since the index is not checked.
TextBox& box(const Screen& screen, const Exercise& exercise, int column)
{
    return control<TextBox>(screen, exercise.boxes[column]);
}

// As a child does: click into the box, clear it, type.
void typeIntoBox(Screen& screen, TextBox& target, const QString& text)
{
    // The click gives the box the focus, so the keys that follow arrive as they would from a
    // child.
    click(screen, pointOf(target));
    // Select and delete first, because typing would otherwise add to the old text. With an empty
    // text this leaves the box empty, which is how tests blank a box again.
    target.edit().selectAll();
    QTest::keyClick(&target.edit(), Qt::Key_Delete);
    typeInto(target.edit(), text);
}

// Types texts[0] into the leftmost box and so on. It runs over the texts, so there may be fewer of
// them than boxes, but not more. An empty entry clears its box.
void fill(Screen& screen, const Exercise& exercise, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column)
        typeIntoBox(screen, box(screen, exercise, column), texts[column]);
}

// Gives the texts untouched, blanks and leading zeros included, so a comparison with what was
// typed would reveal a check that tidies the boxes.
QStringList boxTexts(const Screen& screen, const Exercise& exercise)
{
    QStringList texts;
    for (int column = 0; column < int(exercise.boxes.size()); ++column)
        texts << box(screen, exercise, column).text();
    return texts;
}

// A right answer opens its praise box within this click, so a BoxCloser must already exist when
// the answer may be right; otherwise nobody closes the box.
void pressCorreccion(Screen& screen)
{
    click(screen, pointOf(control(screen, "Command1")));
}

// The cues the screen has opened so far, as "device file".
QStringList cuesOpened(Screen& screen)
{
    QStringList opened;
    // For the other screen the cast gives null and the list stays empty, which is what the empty
    // cue lists of the sequence entry expect.
    if (auto* counting = qobject_cast<Form13*>(&screen)) {
        // The fixed order of this array is the order of the result, whichever device was opened
        // first.
        const std::pair<const char*, const MMControl*> devices[] = {{"MMControl1", &counting->MMControl1},
                                                                    {"MMControl2", &counting->MMControl2}};
        // A device counts as long as it is open, whether or not it still sounds. The folder is cut
        // off, which leaves for instance "MMControl1 OKAY!.wav".
        for (const auto& [name, device] : devices)
            if (device->isOpen())
                opened << QStringLiteral("%1 %2").arg(QLatin1String(name), QFileInfo(device->fileName()).fileName());
    }
    return opened;
}

// A wrong answer that still looks like an answer: for 1 to 6 the result lies in 1 to 6 and differs
// from the input. 3 gives 3 % 6 + 1 = 4, and 6 gives 0 + 1 = 1.
QString anotherDigit(const QString& digit)
{
    return QString::number(digit.toInt() % 6 + 1);
}

// The digit is the index into the list, so it must lie in 0 to 6; "6" gives "seis".
QString inWords(const QString& digit)
{
    static const QStringList words{"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis"};
    return words[digit.toInt()];
}

// Result of inkOf. With nothing above its threshold bounds stays a null rectangle, and callers
// read isValid() as "there is ink".
struct Ink {
    QRect bounds;
    QColor strongest;  // the ink pixel farthest from the ground
};

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white;
// alpha is left out. Pure blue against white gives 255 + 255 + 0 = 510.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// What stands out from the ground inside the image, a margin kept clear of any border.
Ink inkOf(const QImage& image, QRgb ground, int margin)
{
    Ink ink;
    int strongest = 0;
    // The margin is skipped on all four sides: 0 takes in a box's border, 4 looks inside it.
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            const int away = distance(image.pixel(x, y), ground);
            // Faint edge smoothing stays below 90 and so does not widen the bounds. Uniting with a
            // null rectangle gives the other one, so the first ink pixel needs no special case.
            if (away > 90)
                ink.bounds |= QRect(x, y, 1, 1);
            // Has no threshold of its own, so a colour is recorded even where the difference is
            // too weak to count as ink.
            if (away > strongest) {
                strongest = away;
                ink.strongest = QColor(image.pixel(x, y));
            }
        }
    }
    return ink;
}

// The six groups below the counting sheet's table, where they lie in the sheet's pixels, and
// the column whose box takes each group's number.
struct SewingGroup {
    // Used in the failure message, not in the counting.
    const char* objects;
    // Built from two corner points, both of which belong to the rectangle: 57 to 172 is 116 pixels
    // wide.
    QRect place;
    int column;
};

// Columns count from 0, like the boxes. The places are in the pixels of the 797 by 621 sheet, the
// size countingBoxesLieInTheSheetsEmptyCells checks; a sheet of another size would need new ones.
const SewingGroup kSewingGroups[] = {
    {"buttons", QRect(QPoint(57, 235), QPoint(172, 298)), 0},
    {"thimbles", QRect(QPoint(267, 305), QPoint(393, 382)), 1},
    {"scissors", QRect(QPoint(395, 212), QPoint(527, 300)), 2},
    {"needles", QRect(QPoint(377, 430), QPoint(510, 500)), 3},
    {"tape measures", QRect(QPoint(592, 318), QPoint(740, 373)), 4},
    {"spools", QRect(QPoint(70, 425), QPoint(217, 505)), 5},
};

// The things drawn on the ground below the table, as a child counts them: each a patch of
// ink that touches no other. Crumbs of edge smoothing are no things.
std::vector<QRect> thingsBelowTheTable(const QImage& sheet, QRgb ground)
{
    // The answer boxes cover rows 144 to 192 of the sheet, so a scan from row 200 down leaves the
    // table's cells out.
    constexpr int kBelowTable = 200;
    // In pixels of area, not of width: a patch of 29 is dropped and one of 30 counts.
    constexpr int kSmallestThing = 30;
    const int width = sheet.width();
    // A lower limit than in inkOf. Raising it could split a pale drawing into several patches,
    // lowering it could join neighbours through their smoothed edges, and either changes the
    // count.
    const auto standsOut = [&](int x, int y) { return distance(sheet.pixel(x, y), ground) > 60; };
    // One flag for each pixel, row after row, at index y * width + x. It covers the whole sheet,
    // so the index needs no offset for the skipped rows.
    std::vector<bool> seen(std::size_t(width * sheet.height()), false);
    std::vector<QRect> things;
    for (int y = kBelowTable; y < sheet.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // An unseen pixel that stands out belongs to a patch not met before, so each arrival
            // past this line starts exactly one new patch.
            if (seen[std::size_t(y * width + x)] || !standsOut(x, y))
                continue;
            QRect bounds;
            int size = 0;
            // Pixels still to be visited. An explicit stack takes the place of recursion, whose
            // depth could grow with the size of the patch.
            std::vector<QPoint> open{{x, y}};
            // Marked when it is pushed, not when it is taken off. Otherwise a pixel could be
            // pushed by several neighbours and counted in size more than once.
            seen[std::size_t(y * width + x)] = true;
            while (!open.empty()) {
                const QPoint at = open.back();
                open.pop_back();
                bounds |= QRect(at, QSize(1, 1));
                ++size;
                // Side neighbours only: two patches that touch just at a corner remain two things.
                for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = at + step;
                    // Must come before the index is formed. At x = -1 the index would name the
                    // last pixel of the row above, and beyond the last row it would leave the
                    // vector.
                    if (next.x() < 0 || next.x() >= width || next.y() < kBelowTable || next.y() >= sheet.height())
                        continue;
                    const std::size_t index = std::size_t(next.y() * width + next.x());
                    if (!seen[index] && standsOut(next.x(), next.y())) {
                        seen[index] = true;
                        open.push_back(next);
                    }
                }
            }
            if (size >= kSmallestThing)
                things.push_back(bounds);
        }
    }
    return things;
}

// The story step a snowman card shows, told by the colours its description gives: bright
// yellow sky and a big orange-red sun as the snowman melts (3), a blue sky while the
// children build it (1), a turquoise sky when it is finished (2). 0 for none of them.
int storyStepShown(const QImage& card)
{
    // The part of the rectangle's pixels that match, from 0 to 1. QRect's bottom() and right() are
    // the last row and column inside it, hence the <= in both loops.
    const auto share = [&](QRect part, auto matches) {
        int count = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                count += matches(card.pixelColor(x, y));
        return double(count) / (part.width() * part.height());
    };
    // The hue is in degrees and Qt gives -1 for greys, black and white, so a colourless pixel
    // falls in none of the ranges below.
    const auto hueIn = [](const QColor& colour, int from, int to) {
        return colour.hsvHue() >= from && colour.hsvHue() <= to;
    };
    // The four hue ranges, 5 to 20, 45 to 60, 160 to 185 and 195 to 215, do not overlap, so one
    // pixel counts for one colour at most. The limits on saturation and value keep out pale and
    // dark shades.
    const auto brightYellow = [&](const QColor& c) { return hueIn(c, 45, 60) && c.hsvSaturationF() > 0.6 && c.valueF() > 0.9; };
    const auto orangeRed = [&](const QColor& c) { return hueIn(c, 5, 20) && c.hsvSaturationF() > 0.7 && c.valueF() > 0.85; };
    const auto skyBlue = [&](const QColor& c) { return hueIn(c, 195, 215) && c.hsvSaturationF() > 0.3 && c.valueF() > 0.85; };
    const auto turquoise = [&](const QColor& c) { return hueIn(c, 160, 185) && c.hsvSaturationF() > 0.15 && c.valueF() > 0.85; };

    // Inside the frame: the transparent margin shows the screen's own pale cyan.
    const QRect inside = card.rect().adjusted(20, 20, -20, -20);
    // The top quarter of what lies inside the frame. A card of 200 by 160 leaves 160 by 120
    // inside, of which 30 rows are taken as sky.
    const QRect sky(inside.topLeft(), QSize(inside.width(), inside.height() / 4));
    const QRect upperHalf(inside.topLeft(), QSize(inside.width(), inside.height() / 2));
    // Looked for in the whole upper half, since the sun may reach below the sky strip; more than 8
    // percent of that area must be orange-red.
    const bool sun = share(upperHalf, orangeRed) > 0.08;
    // The yellow needs a smaller share than the blues below, but the sun has to be there too. The
    // sun rules the other two steps out, so a blue sky with a big sun gives 0.
    if (share(sky, brightYellow) > 0.15 && sun)
        return 3;
    if (share(sky, skyBlue) > 0.5 && !sun)
        return 1;
    if (share(sky, turquoise) > 0.5 && !sun)
        return 2;
    return 0;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for its
// namesake, which then runs once for each row.
class TestAnswerKeys : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test row, not once for the class.
    void init() { useProgramScreens(); }
    // Runs after every row, a failed one too, so that the next row's show() does not meet a screen
    // that still holds typed text or an open cue.
    void cleanup() { Program::destroyAll(); }

    void answerCheck_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("outcome");
        for (int which : {kCounting, kSequence}) {
            const QStringList right = kExercises[which].right;
            const int last = int(right.size()) - 1;
            // Hands back a pointer because a returned QTestData would have to be copied, which its
            // class forbids; the rows below dereference it to stream their values.
            const auto row = [which](const char* name) { return &QTest::addRow("%s: %s", exerciseName(which), name); };
            // Copies the key and alters one box, so each row differs from the right answer just
            // where its name says.
            const auto changed = [&right](int column, const QString& text) {
                QStringList typed = right;
                typed[column] = text;
                return typed;
            };
            // A wrong digit in every box: the counting key 6 5 2 4 3 6 becomes 1 6 3 5 4 1, and
            // the sequence key 3 1 2 becomes 4 2 3.
            QStringList allWrong;
            for (const QString& digit : right)
                allWrong << anotherDigit(digit);

            *row("all right") << which << right << int(Praise);
            *row("all empty") << which << QStringList(right.size(), QString()) << int(Reminder);
            // An empty box outranks wrong ones: the reminder must come even though no digit here
            // is right.
            QStringList oneEmptyRestWrong = allWrong;
            oneEmptyRestWrong[last] = QString();
            *row("one empty, the rest wrong") << which << oneEmptyRestWrong << int(Reminder);
            // The reminder is owed to the empty last box. A blank is not empty, as the later row
            // with a lone blank and the rest right shows: that one is told to try again.
            QStringList blankAndEmpty = changed(0, QStringLiteral(" "));
            blankAndEmpty[last] = QString();
            *row("a lone blank and one empty") << which << blankAndEmpty << int(Reminder);
            *row("all wrong") << which << allWrong << int(TryAgain);
            *row("blank before a digit") << which << changed(0, QStringLiteral(" ") + right[0]) << int(TryAgain);
            *row("blank after a digit") << which << changed(last, right[last] + QStringLiteral(" ")) << int(TryAgain);
            *row("leading zero") << which << changed(1, QStringLiteral("0") + right[1]) << int(TryAgain);
            *row("number in words") << which << changed(0, inWords(right[0])) << int(TryAgain);
            *row("a lone blank, the rest right") << which << changed(last, QStringLiteral(" ")) << int(TryAgain);
            // Goes through the boxes one by one, so a check that overlooked a single box would
            // fail in the row named after it. Counting gets 12 such rows, the sequence 6.
            for (int column = 0; column <= last; ++column) {
                QTest::addRow("%s: box %d empty, the rest right", exerciseName(which), column + 1)
                    << which << changed(column, QString()) << int(Reminder);
                QTest::addRow("%s: box %d wrong, the rest right", exerciseName(which), column + 1)
                    << which << changed(column, anotherDigit(right[column])) << int(TryAgain);
            }
        }
        // The key is 3 1 2 because the pictures do not hang in story order; numbering them from
        // left to right has to be wrong.
        QTest::newRow("sequence: 1, 2, 3 in the order the pictures stand")
            << kSequence << QStringList{"1", "2", "3"} << int(TryAgain);
    }
    void answerCheck()
    {
        QFETCH(int, exercise);
        QFETCH(QStringList, typed);
        QFETCH(int, outcome);
        const Exercise& ex = kExercises[exercise];
        Screen& screen = show(ex.id);
        const Label& feedback = control<Label>(screen, ex.feedback);
        fill(screen, ex, typed);

        // Has to exist before the press, for in the Praise rows the box opens inside it.
        BoxCloser closer;
        QStringList cuesWhileOpen;
        bool feedbackShownWhileOpen = true;
        // Runs while the praise box stands. Cues and label are copied here because the screen may
        // change again once the box closes, before the press returns.
        closer.whileOpen = [&] {
            cuesWhileOpen = cuesOpened(screen);
            feedbackShownWhileOpen = feedback.visible();
        };
        pressCorreccion(screen);

        QCOMPARE(boxTexts(screen, ex), typed);  // the check changes no box
        switch (outcome) {
        case Praise:
            // Exactly one box: none would mean the key was not met, two that the check ran twice.
            QCOMPARE(closer.seen().size(), std::size_t(1));
            QCOMPARE(closer.seen().front().text, ex.praise);
            QCOMPARE(closer.seen().front().title, ex.title);
            // The cue is already sounding and the feedback gone while the box stands.
            QCOMPARE(cuesWhileOpen, ex.praiseCues);
            QCOMPARE(feedbackShownWhileOpen, !ex.praiseHidesFeedback);
            QCOMPARE(feedback.visible(), !ex.praiseHidesFeedback);
            // Empty in both exercises, for different reasons: the counting label was never written
            // to on this fresh screen, and the sequence label is cleared.
            QCOMPARE(feedback.caption(), QString());
            break;
        case Reminder:
            QVERIFY(closer.seen().empty());
            QVERIFY(feedback.visible());
            QCOMPARE(feedback.caption(), kReminder);
            // The reminder is silent: no device is open.
            QCOMPARE(cuesOpened(screen), QStringList());
            break;
        case TryAgain:
            QVERIFY(closer.seen().empty());
            QVERIFY(feedback.visible());
            QCOMPARE(feedback.caption(), ex.tryAgain);
            // Compares with an empty list for the sequence, where try-again has no sound.
            QCOMPARE(cuesOpened(screen), ex.tryAgainCues);
            break;
        }
    }

    // One long run on a single screen, since the point is what an earlier right answer leaves
    // behind: later checks still write the caption, but the label stays hidden.
    void countingFeedbackStaysHiddenAfterARightAnswer()
    {
        const Exercise& ex = kExercises[kCounting];
        auto& screen = static_cast<Form13&>(show(ScreenId::Form13));
        const Label& feedback = control<Label>(screen, "Label4");
        BoxCloser closer;
        // The last box gets 7 where the key has 6, so the first check fails and fills the label.
        fill(screen, ex, {"6", "5", "2", "4", "3", "7"});
        pressCorreccion(screen);
        QCOMPARE(feedback.caption(), ex.tryAgain);
        screen.MMControl2.setCommand(QStringLiteral("Close"));  // so that the next try-again shows anew

        // Box index 5 is the wrong one; the other five keep their digits from fill.
        typeIntoBox(screen, box(screen, ex, 5), QStringLiteral("6"));
        pressCorreccion(screen);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QVERIFY(!feedback.visible());
        QCOMPARE(feedback.caption(), ex.tryAgain);  // hidden, not emptied

        typeIntoBox(screen, box(screen, ex, 3), QStringLiteral("5"));
        pressCorreccion(screen);
        // With the label hidden, the cue shows that the check ran and judged the answer wrong. The
        // device was closed above, so being open now is this check's doing.
        QVERIFY(screen.MMControl2.isOpen());
        QVERIFY(screen.MMControl2.fileName().endsWith(QStringLiteral("/wah.wav")));
        QCOMPARE(feedback.caption(), ex.tryAgain);
        QVERIFY(!feedback.visible());

        // The empty text clears the box, so this check must write the reminder, again into a
        // hidden label.
        typeIntoBox(screen, box(screen, ex, 3), QString());
        pressCorreccion(screen);
        QCOMPARE(feedback.caption(), kReminder);
        QVERIFY(!feedback.visible());

        // Still hidden after a visit to the menu.
        click(screen, pointOf(control(screen, "Label3")));
        // Dereferenced without a test, because the click on Label3 has just brought the menu up.
        Screen& menu = *Program::existing(ScreenId::Form1);
        click(menu, pointOf(control(menu, "Picture8")));
        QVERIFY(screen.isVisible());
        QVERIFY(!feedback.visible());

        // Every right check praises again.
        typeIntoBox(screen, box(screen, ex, 3), QStringLiteral("4"));
        pressCorreccion(screen);
        // The closer has counted since the start of the test, so this second praise makes two.
        QCOMPARE(closer.seen().size(), std::size_t(2));
        QCOMPARE(closer.seen().back().text, ex.praise);
    }

    // Here the order around the praise box matters: the old text still shows while the box stands
    // and goes when it closes, and the label itself remains visible.
    void sequencePraiseClearsTheFeedbackWhenTheBoxCloses()
    {
        const Exercise& ex = kExercises[kSequence];
        Screen& screen = show(ScreenId::Form16);
        const Label& feedback = control<Label>(screen, "Label1");
        // The third box repeats 3 where the key has 2, so that there is a try-again text to clear.
        fill(screen, ex, {"3", "1", "3"});
        pressCorreccion(screen);
        QCOMPARE(feedback.caption(), ex.tryAgain);

        BoxCloser closer;
        QString captionWhileOpen;
        // Reads the caption at the one moment that tells clearing before the box from clearing
        // after it.
        closer.whileOpen = [&] { captionWhileOpen = feedback.caption(); };
        typeIntoBox(screen, box(screen, ex, 2), QStringLiteral("2"));
        pressCorreccion(screen);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(captionWhileOpen, ex.tryAgain);
        QCOMPARE(feedback.caption(), QString());
        QVERIFY(feedback.visible());

        // A wrong check after a right one shows its text again.
        typeIntoBox(screen, box(screen, ex, 0), QStringLiteral("1"));
        pressCorreccion(screen);
        QCOMPARE(feedback.caption(), ex.tryAgain);
        QVERIFY(feedback.visible());

        typeIntoBox(screen, box(screen, ex, 0), QStringLiteral("3"));
        pressCorreccion(screen);
        QCOMPARE(closer.seen().size(), std::size_t(2));
        QCOMPARE(feedback.caption(), QString());
    }

    void stateIsKeptAcrossTheMenu_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::newRow("counting") << kCounting;
        QTest::newRow("sequence") << kSequence;
    }
    void stateIsKeptAcrossTheMenu()
    {
        QFETCH(int, exercise);
        const Exercise& ex = kExercises[exercise];
        Screen& screen = show(ex.id);
        QStringList typed = ex.right;
        // Turns 6 into "06 " and 3 into "03 ". The number is right but the text is not, so the
        // check says try again, and a screen that tidied its boxes on the way would be caught.
        typed[0] = QStringLiteral("0") + typed[0] + QStringLiteral(" ");
        fill(screen, ex, typed);
        pressCorreccion(screen);
        QCOMPARE(control<Label>(screen, ex.feedback).caption(), ex.tryAgain);

        click(screen, pointOf(control(screen, "Label3")));
        Screen& menu = *Program::existing(ScreenId::Form1);
        QVERIFY(menu.isVisible() && !screen.isVisible());
        click(menu, pointOf(control(menu, ex.menuPicture)));
        // Compares addresses: the menu must bring back the very same screen, not a new one filled
        // in alike.
        QCOMPARE(Program::existing(ex.id), &screen);
        QVERIFY(screen.isVisible() && !menu.isVisible());
        QCOMPARE(boxTexts(screen, ex), typed);
        QVERIFY(control<Label>(screen, ex.feedback).visible());
        QCOMPARE(control<Label>(screen, ex.feedback).caption(), ex.tryAgain);
    }

    // Qt Test finds a table by name, so this test needs its own function, which borrows the two
    // exercise rows.
    void keyboardRunsThroughTheBoxesThenCorreccion_data() { stateIsKeptAcrossTheMenu_data(); }
    void keyboardRunsThroughTheBoxesThenCorreccion()
    {
        QFETCH(int, exercise);
        const Exercise& ex = kExercises[exercise];
        Screen& screen = show(ex.id);
        BoxCloser closer;
        for (int column = 0; column < int(ex.boxes.size()); ++column) {
            // On the first pass this also checks that the screen opens with the focus in its first
            // box.
            QCOMPARE(focusedControl(), &box(screen, ex, column));
            type(screen, ex.right[column]);
            key(screen, Qt::Key_Return);  // Enter presses nothing
            key(screen, Qt::Key_Tab);
        }
        // Reached by the Tab typed in the last box.
        QCOMPARE(focusedControl(), &control(screen, "Command1"));
        // The boxes were all right after the last digit, so an Enter that pressed the button would
        // have left a praise box here.
        QVERIFY(closer.seen().empty());
        QCOMPARE(control<Label>(screen, ex.feedback).caption(), QString());
        QCOMPARE(boxTexts(screen, ex), ex.right);
        // From the button, Tab goes round to the first box, and Backtab then leads back across the
        // same join.
        key(screen, Qt::Key_Tab);
        QCOMPARE(focusedControl(), &box(screen, ex, 0));
        key(screen, Qt::Key_Backtab);
        QCOMPARE(focusedControl(), &control(screen, "Command1"));
        key(screen, Qt::Key_Space);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(closer.seen().front().text, ex.praise);
    }

    // Counting boxes are white and borderless with bold blue digits and the pencil; the
    // sequence boxes have a border and large dark blue digits. Both centre what is typed.
    void boxesShowTheirDigits_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("digit");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<int>("pointer");
        QTest::newRow("counting") << kCounting << false << QColor(Qt::white) << QColor(0, 0, 255) << 24 << int(Qt::BitmapCursor);
        // The ground comes from the desktop's palette, because these boxes take the system's
        // colour and not a fixed white.
        QTest::newRow("sequence") << kSequence << true << QGuiApplication::palette().color(QPalette::Base) << QColor(0, 0, 0xC0)
                                  << 64 << int(Qt::IBeamCursor);
    }
    void boxesShowTheirDigits()
    {
        QFETCH(int, exercise);
        QFETCH(bool, border);
        QFETCH(QColor, ground);
        QFETCH(QColor, digit);
        QFETCH(int, fontPixels);
        QFETCH(int, pointer);
        const Exercise& ex = kExercises[exercise];
        Screen& screen = show(ex.id);
        // The screen opens with the focus in the first box, so the second has no caret to be taken
        // for ink in the first picture.
        TextBox& second = box(screen, ex, 1);
        QCOMPARE(int(second.edit().cursor().shape()), pointer);

        const QImage empty = second.grab().toImage();
        // With margin 0 the frame counts as ink, so valid bounds mean that there is a border.
        const Ink edge = inkOf(empty, ground.rgb(), 0);
        QCOMPARE(edge.bounds.isValid(), border);
        // Four pixels in, an empty box must show its plain ground; otherwise the measures below
        // would not be those of the digit.
        QVERIFY(!inkOf(empty, ground.rgb(), 4).bounds.isValid());

        typeIntoBox(screen, second, QStringLiteral("5"));
        click(screen, pointOf(box(screen, ex, 2)));  // the caret goes with the focus
        const Ink ink = inkOf(second.grab().toImage(), ground.rgb(), 4);
        QVERIFY(ink.bounds.isValid());
        QVERIFY2(qAbs(ink.bounds.center().x() - second.width() / 2) <= 3, "centred");
        // A digit is lower than its font's full height: 24 pixels allow 12 to 24, and 64 allow 32
        // to 64.
        QVERIFY2(ink.bounds.height() >= fontPixels / 2 && ink.bounds.height() <= fontPixels, "sized by the font");
        // The strongest pixel stands for the digit's colour, since smoothing mixes the edge pixels
        // with the ground.
        QVERIFY2(distance(ink.strongest.rgb(), digit.rgb()) <= 30, qPrintable(ink.strongest.name()));
    }

    // Each white and borderless box merges with the empty table cell beneath it.
    void countingBoxesLieInTheSheetsEmptyCells()
    {
        Screen& screen = show(ScreenId::Form13);
        const Image& sheet = control<Image>(screen, "Image1");
        const QImage picture = sheet.picture().pixmap().toImage();
        QCOMPARE(picture.size(), QSize(797, 621));
        for (int column = 0; column < 6; ++column) {
            const TextBox& cell = box(screen, kExercises[kCounting], column);
            // Both corners are mapped to the screen and subtracted, which gives the box's place in
            // the sheet wherever the sheet itself lies.
            const QRect place(cell.mapTo(&screen, QPoint(0, 0)) - sheet.mapTo(&screen, QPoint(0, 0)), cell.size());
            // Cells are 96 pixels apart and 89 wide: the first box spans 104 to 192, the next
            // starts at 200, and the last starts at 104 + 480 = 584.
            QCOMPARE(place, QRect(104 + 96 * column, 144, 89, 49));
            // Reads the sheet's own picture, because on the screen the box covers this spot.
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    QVERIFY2(picture.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // The sheet's groups counted as a child counts them, each number typed into the box of
    // its column: the key calls that right. Nothing is drawn outside the six groups.
    void countingKeyIsWhatTheSheetShows()
    {
        const Exercise& ex = kExercises[kCounting];
        Screen& screen = show(ScreenId::Form13);
        const QImage sheet = control<Image>(screen, "Image1").picture().pixmap().toImage();
        std::array<int, 6> counts{};
        // The colour is the sheet's ground, against which a pixel stands out or not.
        for (const QRect& thing : thingsBelowTheTable(sheet, qRgb(255, 255, 189))) {
            const SewingGroup* group = nullptr;
            // The place grown by 6 pixels on each side has to hold the whole thing. The buttons'
            // place becomes 51,229 to 178,304, and a thing that sticks out belongs to no group.
            for (const SewingGroup& each : kSewingGroups)
                if (each.place.adjusted(-6, -6, 6, 6).contains(thing))
                    group = &each;
            QVERIFY2(group, qPrintable(QStringLiteral("a thing at %1,%2 in no group").arg(thing.x()).arg(thing.y())));
            ++counts[std::size_t(group->column)];
        }
        QStringList counted;
        QStringList seen;
        // Only for the message, which on failure reads like "counted 6 buttons, 5 thimbles" and
        // shows which group disagrees with the key.
        for (const SewingGroup& group : kSewingGroups)
            seen << QStringLiteral("%1 %2").arg(counts[std::size_t(group.column)]).arg(QLatin1String(group.objects));
        for (int count : counts)
            counted << QString::number(count);
        fill(screen, ex, counted);
        BoxCloser closer;
        pressCorreccion(screen);
        QVERIFY2(closer.seen().size() == 1, qPrintable(QStringLiteral("counted ") + seen.join(QStringLiteral(", "))));
        QCOMPARE(closer.seen().front().text, ex.praise);
    }

    // Each card as the screen shows it tells its step of the story; those steps, typed into
    // the boxes beneath, are what the key calls right.
    void sequenceKeyIsWhatTheCardsShow()
    {
        const Exercise& ex = kExercises[kSequence];
        Screen& screen = show(ScreenId::Form16);
        // Taken from the screen and before anything is typed, so the cards are judged as
        // displayed, with their order and size on the screen.
        const QImage shown = screen.grab().toImage();
        QStringList steps;
        // Pairs each box with the card over it by position and not by name, so cards that changed
        // places would change the steps typed.
        for (int column = 0; column < int(ex.boxes.size()); ++column) {
            const TextBox& under = box(screen, ex, column);
            const QPoint boxCentre = under.mapTo(&screen, under.rect().center());
            const Image* card = nullptr;
            for (const char* name : {"Image1", "Image2", "Image3"}) {
                const Image& each = control<Image>(screen, name);
                const QRect place(each.mapTo(&screen, QPoint(0, 0)), each.size());
                // The box's centre must lie within the card's width and below its bottom edge.
                if (place.left() <= boxCentre.x() && boxCentre.x() <= place.right() && place.bottom() < boxCentre.y())
                    card = &each;
            }
            QVERIFY2(card, "a box with no picture above it");
            steps << QString::number(storyStepShown(shown.copy(QRect(card->mapTo(&screen, QPoint(0, 0)), card->size()))));
        }
        // A card that matches no step fails here with the steps named, before a 0 is typed and
        // turns into a mere wrong answer.
        QVERIFY2(!steps.contains(QStringLiteral("0")), qPrintable(QStringLiteral("steps seen %1").arg(steps.join(QStringLiteral(", ")))));
        fill(screen, ex, steps);
        BoxCloser closer;
        pressCorreccion(screen);
        QVERIFY2(closer.seen().size() == 1, qPrintable(QStringLiteral("steps seen %1").arg(steps.join(QStringLiteral(", ")))));
        QCOMPARE(closer.seen().front().text, ex.praise);
    }
};

// Supplies main() with an application object and runs the class. The moc include after it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAnswerKeys)
#include "test_answer_keys.moc"
