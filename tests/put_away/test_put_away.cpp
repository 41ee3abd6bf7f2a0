// The two put-away screens through real drags: the green candies go into the medium jar, the
// blue triangles into the box. A piece vanishes the moment it is dragged over its target, and
// the last one brings the cue and one praise box. What the two share is tested once, on both.

#include "support/test_support.h"
#include "activities/shapes_colours/form15.h"
#include "activities/sizes_colours/form14.h"
#include "screen_model/auto_drag.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

using namespace velurio;
using namespace velurio::testing;

namespace {

// A control that is no piece, with the text that a click on it writes into the feedback label.
struct ClickText {
    const char* control;
    const char* text;
};

// All that the shared tests need to know about one screen, except its layout table, which is
// picked by id. The test data carries an index into kExercises instead of the struct, so a column
// can stay a plain int. On both screens the target is Image15, the feedback label is Label1 and
// the way back is Label3, which is why those names are not fields here.
struct Exercise {
    const char* name;
    ScreenId id;
    const char* caption;
    QRect geometry;  // the client area on the desktop
    Colour back;
    const char* menuPicture;
    const char* instruction;
    std::array<const char*, 5> pieces;  // in the order in which the target looks for the dragged one
    const char* dragIcon;
    const char* praise;
    const char* title;
    // Compared character by character, so a missing full stop is part of the expectation. The list
    // may not be empty: clickFirstText() takes the front entry and keepsItsStateForTheRun() the
    // back one, and those two texts have to differ for its label checks to tell them apart.
    std::vector<ClickText> texts;
};

const Exercise kSizes{
    "sizes", ScreenId::Form14, "Velurio- Tamaños y colores", QRect(113, 85, 819, 640), 0x00C0FFFF, "Picture6",
    "Guardá todos los caramelos VERDES en el frasco MEDIANO.",
    {"Image8", "Image9", "Image10", "Image11", "Image13"}, "candy_green",
    "¡Bravo, muy bien hecho!", "Tamaños y colores",
    {{"Image2", "Ese caramelo es ROSA"},
     {"Image5", "Ese caramelo es ROSA."},
     {"Image12", "Ese caramelo es ROSA."},
     {"Image14", "Ese caramelo es ROSA."},
     {"Image3", "Ese caramelo es AMARILLO."},
     {"Image4", "Ese caramelo es AMARILLO."},
     {"Image6", "Ese caramelo es AMARILLO."},
     {"Image7", "Ese caramelo es AMARILLO."}}};

// The pieces have the same five control names as on the other screen; pictures, places and click
// texts differ. Of Image2 to Image14, the ones that are not pieces have a click text, on both
// screens.
const Exercise kShapes{
    "shapes", ScreenId::Form15, "Velurio- Figuras geométricas y colores", QRect(105, 93, 819, 640), 0x00C0FFC0,
    "Picture4", "Guardá todos los TRIÁNGULOS AZULES en la caja.",
    {"Image8", "Image9", "Image10", "Image11", "Image13"}, "blue_triangle_icon",
    "¡Excelente!", "Figuras geométricas y colores",
    {{"Image2", "Ése es un PENTÁGONO CELESTE."},
     {"Image3", "Ése es un TRIÁNGULO ROSA."},
     {"Image4", "Ése es un CUADRADO ROSA."},
     {"Image5", "Ése es un RECTÁNGULO VERDE"},
     {"Image6", "Ése es un TRIÁNGULO VERDE"},
     {"Image7", "Ése es un CÍRCULO ROSA."},
     {"Image12", "Ése es un CUADRADO VERDE"},
     {"Image14", "Ése es un CÍRCULO AMARILLO."}}};

// The order is fixed by the rows of overlaps_data() and dragPaths_data(), which write 0 for sizes
// and 1 for shapes as plain numbers. Swapping the two entries would run those rows on the wrong
// screen.
const std::array<const Exercise*, 2> kExercises{&kSizes, &kShapes};

// One expected control. The place is left, top, width, height in twips, 15 to the pixel. A null
// picture means that an Image must have none; for a label the field is not looked at.
struct Row {
    const char* name;
    Twips place;
    const char* picture;
};

// Rows stand in the order of screen.controls(), front to back. Image1, the picture of the jars,
// comes after the candies and after the three areas without a picture, Image15 to Image17, so a
// drag over a jar meets its area and not the picture beneath.
const std::vector<Row> kSizesLayout{
    {"Label3", {960, 8880, 3615, 495}, nullptr},     {"Image17", {2400, 7080, 1335, 1215}, nullptr},
    {"Label1", {4320, 1080, 6375, 615}, nullptr},    {"Image16", {2040, 2040, 2295, 2295}, nullptr},
    {"Image15", {8280, 4560, 1695, 1815}, nullptr},  {"Image14", {4560, 7440, 480, 480}, "candy_pink"},
    {"Image13", {6600, 7920, 480, 480}, "candy_green"}, {"Image12", {1680, 4920, 480, 480}, "candy_pink"},
    {"Image11", {6480, 3840, 480, 480}, "candy_green"}, {"Image10", {8880, 1920, 480, 480}, "candy_green"},
    {"Image9", {5160, 2880, 480, 480}, "candy_green"},  {"Image8", {4080, 6000, 480, 480}, "candy_green"},
    {"Image7", {8520, 3240, 480, 480}, "candy_yellow"}, {"Image6", {6240, 6240, 480, 480}, "candy_yellow"},
    {"Image5", {6240, 2040, 480, 480}, "candy_pink"},   {"Image4", {2400, 6000, 480, 480}, "candy_yellow"},
    {"Image3", {9000, 7800, 480, 480}, "candy_yellow"}, {"Image2", {4680, 4560, 480, 480}, "candy_pink"},
    {"Image1", {1200, 1080, 9510, 7650}, "jars"},       {"Label2", {1080, 480, 8415, 495}, nullptr},
};

// Image1 and Image12 stand before Image15, so where they overlap the box they are the ones a drag
// meets. dragPaths() relies on that order.
const std::vector<Row> kShapesLayout{
    {"Image1", {4440, 1200, 2685, 3120}, "kneeling_girl"},
    {"Label2", {960, 360, 7335, 495}, nullptr},
    {"Image2", {8160, 4680, 795, 750}, "shape_light_blue_pentagon"},
    {"Image3", {8880, 7200, 1080, 930}, "shape_pink_triangle"},
    {"Image4", {3480, 5520, 705, 705}, "shape_pink_square"},
    {"Image5", {9480, 4080, 1575, 360}, "shape_green_rectangle"},
    {"Image6", {6720, 5760, 1050, 885}, "shape_green_triangle"},
    {"Image7", {8040, 2760, 750, 750}, "shape_pink_circle"},
    {"Image8", {1680, 6720, 765, 645}, "shape_blue_triangle"},
    {"Image9", {10200, 6000, 765, 645}, "shape_blue_triangle"},
    {"Image10", {9600, 1680, 765, 645}, "shape_blue_triangle"},
    {"Image11", {5400, 4920, 765, 645}, "shape_blue_triangle"},
    {"Image12", {1200, 4440, 825, 825}, "shape_green_square"},
    {"Image13", {5880, 7200, 765, 645}, "shape_blue_triangle"},
    {"Image14", {3840, 7080, 675, 705}, "shape_yellow_circle"},
    {"Image15", {1560, 1680, 2985, 2865}, "open_box"},
    {"Label1", {4680, 8640, 6015, 615}, nullptr},
    {"Label3", {360, 8760, 3615, 495}, nullptr},
};

const Exercise& exerciseAt(int index)
{
    return *kExercises[std::size_t(index)];
}

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

Screen& open(const Exercise& ex)
{
    return show(ex.id);
}

// Each form class has an MMControl1 member of its own, so the id decides the cast. A screen that
// is not Form14 is taken for Form15; calling this with the menu, for instance, would be an invalid
// cast.
MMControl& deviceOf(Screen& screen)
{
    if (screen.id() == ScreenId::Form14)
        return static_cast<Form14&>(screen).MMControl1;
    return static_cast<Form15&>(screen).MMControl1;
}

Label& feedback(const Screen& screen)
{
    return control<Label>(screen, "Label1");
}

// The index counts in the candidate order of ex.pieces, not in the order of the layout table:
// index 4 is Image13 on both screens.
Image& piece(const Screen& screen, const Exercise& ex, int index)
{
    return control<Image>(screen, ex.pieces[std::size_t(index)]);
}

// One letter a piece, in candidate order: V visible, - put away.
QString pieces(const Screen& screen, const Exercise& ex)
{
    QString letters;
    for (int i = 0; i < 5; ++i)
        letters += piece(screen, ex, i).visible() ? 'V' : '-';
    return letters;
}

// The expected counterpart of pieces(): allBut({0, 3}) gives "-VV-V" and allBut({}) gives "VVVVV".
// The indexes must lie in 0 to 4, the length of the string.
QString allBut(std::initializer_list<int> putAway)
{
    QString letters(5, 'V');
    for (int i : putAway)
        letters[i] = '-';
    return letters;
}

// QImage takes two images as equal only if their formats match too, so this and rendered() bring
// both sides of a comparison to the same format. What is left to differ is size and pixels.
QImage content(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The expected side of a picture comparison, drawn afresh from the picture's name at scale 1.0.
QImage rendered(const char* picture)
{
    return renderPicture(utf8(picture), 1.0).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A point of the screen: a control's centre, or with "A&B" the middle of the strip where two
// controls' rectangles overlap.
QPoint stop(const Screen& screen, const QString& where)
{
    // Without an '&' the split gives one part and the plain centre is used below. For
    // "Image1&Image15" the strip is 7 by 176 pixels from (296, 112), and its centre is (299, 199).
    const QStringList both = where.split('&');
    if (both.size() == 2) {
        const QRect strip = control(screen, both[0].toUtf8().constData()).geometry() &
                            control(screen, both[1].toUtf8().constData()).geometry();
        // An empty strip means a wrong name pair in a test table. Stopping the run is better than
        // moving the mouse to the centre of a rectangle that does not exist.
        if (strip.isEmpty())
            qFatal("no overlap");
        return strip.center();
    }
    return pointOf(control(screen, where.toUtf8().constData()));
}

// On the shapes screen this is about (203, 207), well clear of the girl, who starts at x = 296,
// and of the green square, which starts at y = 296. A move to it therefore meets the box itself.
QPoint onTarget(const Screen& screen)
{
    return stop(screen, QStringLiteral("Image15"));
}

// Press on a piece and keep the button held.
void grab(Screen& screen, const Control& piece)
{
    // The press alone is expected to start the drag; pieceVanishesOverTheTargetWhileHeld() checks
    // AutoDrag::active() right after this, before any move.
    press(screen, pointOf(piece));
}

// A whole put-away: press, one move onto the target, release there.
void putAway(Screen& screen, const Control& piece)
{
    grab(screen, piece);
    // The piece goes on this move, not on the release. With the fifth piece the move also brings
    // the praise box, so a test that puts all five away has a BoxCloser in place beforehand.
    moveTo(screen, onTarget(screen));
    release(screen, onTarget(screen));
}

// The first click text of the screen, clicked, so that a later change of the label shows.
QString clickFirstText(Screen& screen, const Exercise& ex)
{
    // Putting a piece away empties the label, and an untouched label is empty as well. Writing a
    // text first is what gives a later check for an empty caption its meaning.
    click(screen, pointOf(control(screen, ex.texts.front().control)));
    return utf8(ex.texts.front().text);
}

}  // namespace

// Qt Test runs the private slots, pairing each test with the slot of the same name plus _data. The
// two static helpers stand outside the slots section, so they are shared by the _data slots
// without being run as tests.
class TestPutAway : public QObject {
    Q_OBJECT

    static void eachExercise()
    {
        QTest::addColumn<int>("exercise");
        for (int i = 0; i < int(kExercises.size()); ++i)
            QTest::newRow(exerciseAt(i).name) << i;
    }

    // Ten rows, two screens with five pieces. The piece names are the same on both screens, so the
    // row name begins with the exercise to stay distinct.
    static void eachPiece()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("piece");
        for (int i = 0; i < int(kExercises.size()); ++i)
            for (int p = 0; p < 5; ++p)
                QTest::addRow("%s %s", exerciseAt(i).name, exerciseAt(i).pieces[std::size_t(p)]) << i << p;
    }

private slots:
    // Qt Test calls init() and cleanup() around every data row. Screens keep their pieces and
    // label while the program runs, so without destroying them one row would start with what the
    // row before had put away.
    void init() { useProgramScreens(); }
    void cleanup() { Program::destroyAll(); }

    void layoutInStoredOrder_data() { eachExercise(); }
    void layoutInStoredOrder()
    {
        QFETCH(int, exercise);
        const Exercise& ex = exerciseAt(exercise);
        // The layout tables are not part of Exercise, so the choice is made here by id.
        const std::vector<Row>& rows = ex.id == ScreenId::Form14 ? kSizesLayout : kShapesLayout;
        Screen& screen = open(ex);
        QCOMPARE(screen.windowTitle(), utf8(ex.caption));
        QCOMPARE(screen.geometry(), ex.geometry);
        // No control of either table reaches this corner: the leftmost starts 24 pixels in, and
        // the topmost 24 pixels down. The pixel is therefore bare ground.
        QCOMPARE(screen.grab().toImage().pixelColor(5, 5), toQColor(ex.back));
        // A failed QCOMPARE leaves the test, so the loop below can index both lists with the same
        // i. It also catches an additional control, which a walk over the rows alone would miss.
        QCOMPARE(screen.controls().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Control* each = screen.controls()[i];
            QCOMPARE(each->name(), utf8(rows[i].name));
            // As an example, Image13 of the sizes screen at 6600, 7920 with 480 by 480 twips must
            // lie at 440, 528 and measure 32 by 32 pixels.
            QCOMPARE(each->geometry(), rows[i].place.toPixels());
            QVERIFY(each->visible());
            if (const auto* image = qobject_cast<const Image*>(each)) {
                if (rows[i].picture)
                    QCOMPARE(content(image->picture().pixmap()), rendered(rows[i].picture));
                else
                    QVERIFY(image->picture().isNull());
            }
            // Only the pieces drag, each with the screen's drag icon.
            const bool isPiece = std::any_of(ex.pieces.begin(), ex.pieces.end(),
                                             [each](const char* name) { return each->name() == utf8(name); });
            // Checked on every control and in both directions: a piece that does not drag fails,
            // and so does a target, label or other shape that does.
            QCOMPARE(each->autoDrag(), isPiece);
            if (isPiece)
                QCOMPARE(content(each->dragIcon().pixmap()), rendered(ex.dragIcon));
            else
                QVERIFY(each->dragIcon().isNull());
        }
        QCOMPARE(feedback(screen).caption(), QString());
        QCOMPARE(control<Label>(screen, "Label2").caption(), utf8(ex.instruction));
        QCOMPARE(control<Label>(screen, "Label3").caption(), QStringLiteral("Volver al menú principal"));

        // The five pieces look alike, and still each holds a picture of its own.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < i; ++j) {
                QCOMPARE(content(piece(screen, ex, i).picture().pixmap()), content(piece(screen, ex, j).picture().pixmap()));
                // The line before found the pixels equal, so this comparison goes by the picture
                // object and not by what it shows. The inner loop stops below i, which takes each
                // of the ten pairs once.
                QVERIFY(piece(screen, ex, i).picture() != piece(screen, ex, j).picture());
            }
    }

    // Which rectangles overlap: on the jars screen everything lies on the jars picture and on
    // nothing else; on the shapes screen the girl and the green square overlap the box's edges.
    void overlaps_data()
    {
        // An empty list of strips means that the sizes of the overlaps are not compared, as for
        // the jars, where the names of the pairs are enough.
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<QRect>>("strips");
        QTest::addColumn<QStringList>("pairs");  // front/back
        QStringList onTheJars;
        // Collects the rows whose top and bottom lie within the jars picture, 1080 to 8730 twips.
        // Label2 at 480 and Label3 at 8880 fall out, and qstrcmp() is zero for Image1, which drops
        // the picture itself. That leaves 17 of the 20 rows.
        for (const Row& row : kSizesLayout)
            if (row.place.top >= 1080 && row.place.top + row.place.height <= 1080 + 7650 && qstrcmp(row.name, "Image1"))
                onTheJars << QStringLiteral("%1/Image1").arg(utf8(row.name));
        QTest::newRow("sizes") << 0 << QList<QRect>{} << onTheJars;
        // 105 twips along the box's right edge; 465 x 105 twips at its lower left corner.
        QTest::newRow("shapes") << 1 << QList<QRect>{QRect(296, 112, 7, 176), QRect(104, 296, 31, 7)}
                                << QStringList{"Image1/Image15", "Image12/Image15"};
    }
    void overlaps()
    {
        QFETCH(int, exercise);
        QFETCH(QList<QRect>, strips);
        QFETCH(QStringList, pairs);
        Screen& screen = open(exerciseAt(exercise));
        QStringList found;
        QList<QRect> foundStrips;
        const auto& all = screen.controls();
        // The inner loop starts after i, so a pair is met once, with the control in front named
        // first.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                if (all[i]->geometry().intersects(all[j]->geometry())) {
                    found << all[i]->name() + '/' + all[j]->name();
                    // For the girl and the box: the left edge is 4440 and the right edge 1560 +
                    // 2985 = 4545, 7 pixels apart; the common height runs from 1680 to 4320, 176
                    // pixels. That is QRect(296, 112, 7, 176).
                    foundStrips << (all[i]->geometry() & all[j]->geometry());
                }
        // Only the names are sorted. The strips keep the order in which they were found, so the
        // expected ones have to be listed in control order: the girl first, then the green square.
        found.sort();
        pairs.sort();
        QCOMPARE(found, pairs);
        if (!strips.isEmpty())
            QCOMPARE(foundStrips, strips);
    }

    // A piece vanishes over the target while the button is still held, and it is the dragged
    // piece that goes, never the first look-alike; releasing afterwards changes nothing.
    void pieceVanishesOverTheTargetWhileHeld_data()
    {
        // Twenty rows: two screens, five pieces, and two places for the release.
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("releaseOnTarget");
        for (int i = 0; i < int(kExercises.size()); ++i)
            for (int p = 0; p < 5; ++p)
                for (bool onTarget : {true, false})
                    QTest::addRow("%s %s, released %s", exerciseAt(i).name, exerciseAt(i).pieces[std::size_t(p)],
                                  onTarget ? "on the target" : "where it lay")
                        << i << p << onTarget;
    }
    void pieceVanishesOverTheTargetWhileHeld()
    {
        QFETCH(int, exercise);
        QFETCH(int, piece);
        QFETCH(bool, releaseOnTarget);
        const Exercise& ex = exerciseAt(exercise);
        Screen& screen = open(ex);
        BoxCloser closer;
        clickFirstText(screen, ex);
        // QFETCH made a local int named piece that hides the helper function, so the helper needs
        // the leading colons.
        Image& dragged = ::piece(screen, ex, piece);
        const QPoint home = pointOf(dragged);

        grab(screen, dragged);
        QVERIFY(AutoDrag::active());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(content(QApplication::overrideCursor()->pixmap()), rendered(ex.dragIcon));
        moveTo(screen, onTarget(screen));
        // The button is still held here, so this pins the vanishing to the move. Comparing all
        // five letters also shows that the other four pieces stayed.
        QCOMPARE(pieces(screen, ex), allBut({piece}));
        QCOMPARE(feedback(screen).caption(), QString());
        QVERIFY(!AutoDrag::active());  // a hidden source ends its drag
        QVERIFY(!QApplication::overrideCursor());

        // A further move over the target with the button down. It must not put away a second
        // piece, which the comparison after the release would show.
        moveTo(screen, onTarget(screen) + QPoint(5, 5));
        const QPoint end = releaseOnTarget ? onTarget(screen) : home;
        moveTo(screen, end);
        release(screen, end);
        QCOMPARE(pieces(screen, ex), allBut({piece}));
        QCOMPARE(feedback(screen).caption(), QString());

        // Where the piece lay, a press reaches what lies beneath and starts no drag.
        press(screen, home);
        QVERIFY(!AutoDrag::active());
        release(screen, home);
        QVERIFY(closer.seen().empty());
        // One piece put away is not the last, so the cue must not have started.
        QVERIFY(!deviceOf(screen).isOpen());
    }

    // A drag through stops, the button held, released at the last one: the label and the
    // dragged piece after each stop, and after the release.
    void dragPaths_data()
    {
        // Stops, labels and shown run in parallel: one label and one letter for each stop. The
        // loop in dragPaths() counts by stops and indexes the other two with the same i, so a
        // shorter one would be read past its end.
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QStringList>("labels");  // "*" for the text clicked before the drag
        QTest::addColumn<QString>("shown");      // the piece after each stop: V shown, - put away

        const QString large = QStringLiteral("Éste es el frasco GRANDE. Probá con otro.");
        const QString small = QStringLiteral("Éste es el frasco CHICO. Probá con otro.");
        // Piece 4, Image13, is moved over the large jar twice: the hint stays and the candy is
        // still shown. The medium jar then empties the label and hides the candy, hence "VV-".
        QTest::newRow("sizes: large jar, then medium")
            << 0 << 4 << QStringList{"Image16", "Image16", "Image15"} << QStringList{large, large, ""} << "VV-";
        QTest::newRow("sizes: small jar, released there") << 0 << 0 << QStringList{"Image17"} << QStringList{small} << "V";
        QTest::newRow("sizes: small jar, then the bare picture")
            << 0 << 1 << QStringList{"Image17", "Image1"} << QStringList{small, small} << "VV";
        QTest::newRow("sizes: small jar, then large") << 0 << 2 << QStringList{"Image17", "Image16"} << QStringList{small, large} << "VV";
        // Once the candy is gone the drag is over, so the other two jars no longer write their
        // hints and the label stays empty.
        QTest::newRow("sizes: medium, then large after the candy is gone")
            << 0 << 3 << QStringList{"Image15", "Image16", "Image17"} << QStringList{"", "", ""} << "---";
        QTest::newRow("sizes: large jar, then the feedback label")
            << 0 << 0 << QStringList{"Image16", "Label1"} << QStringList{large, large} << "VV";
        QTest::newRow("sizes: another candy, the instruction") << 0 << 1 << QStringList{"Image7", "Image13", "Label2"}
                                                              << QStringList{"*", "*", "*"} << "VVV";
        QTest::newRow("sizes: the back-to-menu link") << 0 << 2 << QStringList{"Label3"} << QStringList{"*"} << "V";

        QTest::newRow("shapes: pink triangle") << 1 << 1 << QStringList{"Image3"} << QStringList{"*"} << "V";
        QTest::newRow("shapes: green triangle") << 1 << 3 << QStringList{"Image6"} << QStringList{"*"} << "V";
        // In the strip the girl lies in front, so the box is not reached there and the triangle
        // stays, however often the strip is crossed. It goes at the fourth stop, where the box is
        // uncovered.
        QTest::newRow("shapes: the girl over the box's right edge, then the box")
            << 1 << 2 << QStringList{"Image1&Image15", "Image1", "Image1&Image15", "Image15"} << QStringList{"*", "*", "*", ""}
            << "VVV-";
        QTest::newRow("shapes: the green square over the box's corner, then the box")
            << 1 << 0 << QStringList{"Image12&Image15", "Image12", "Image15"} << QStringList{"*", "*", ""} << "VV-";
        QTest::newRow("shapes: another triangle, the feedback label") << 1 << 4 << QStringList{"Image8", "Label1"}
                                                                     << QStringList{"*", "*"} << "VV";
        QTest::newRow("shapes: the back-to-menu link") << 1 << 0 << QStringList{"Label3"} << QStringList{"*"} << "V";
    }
    void dragPaths()
    {
        QFETCH(int, exercise);
        QFETCH(int, piece);
        QFETCH(QStringList, stops);
        QFETCH(QStringList, labels);
        QFETCH(QString, shown);
        const Exercise& ex = exerciseAt(exercise);
        Screen& screen = open(ex);
        BoxCloser closer;
        const QString clicked = clickFirstText(screen, ex);
        Image& dragged = ::piece(screen, ex, piece);

        grab(screen, dragged);
        // The offset i % 2 shifts every second stop by one pixel, so two equal stops in a row are
        // still two different points. The narrowest strip is 7 pixels wide, so the shifted point
        // stays inside it.
        for (int i = 0; i < stops.size(); ++i) {
            // A second stop on the same control is a move over it.
            const QPoint at = stop(screen, stops[i]) + QPoint(i % 2, 0);
            const QString front = stops[i].section('&', 0, 0);
            // Confirms the table's own assumption before the move: the control that a drag meets
            // at this point is the one named before the '&', or the only one named.
            QCOMPARE(AutoDrag::targetAt(screen.mapToGlobal(at)), &control(screen, front.toUtf8().constData()));
            moveTo(screen, at);
            const QString expected = labels[i] == "*" ? clicked : labels[i];
            QCOMPARE(feedback(screen).caption(), expected);
            QCOMPARE(dragged.visible(), shown[i] == 'V');
        }
        const QPoint last = stop(screen, stops.last());
        release(screen, last);
        QVERIFY(!AutoDrag::active());
        // The same expectation as after the last move, so the release itself must neither write a
        // text nor clear one.
        QCOMPARE(feedback(screen).caption(), labels.last() == "*" ? clicked : labels.last());
        QCOMPARE(dragged.visible(), shown.back() == 'V');
        // The other four pieces must be untouched, also where the drag passed over one of them.
        QString rest = allBut({});
        if (shown.back() == '-')
            rest[piece] = '-';
        QCOMPARE(pieces(screen, ex), rest);
        QVERIFY(screen.isVisible());  // a drop on the link is no click
        QVERIFY(closer.seen().empty());
        QVERIFY(!deviceOf(screen).isOpen());
    }

    // The first four put away bring nothing; the fifth starts the cue, then one praise box,
    // closed by either button, and the drag that brought it is over.
    void completion_data()
    {
        // The three orders end on a different piece or answer: the last one put away is Image13,
        // then Image8 twice. The answer travels as an int and is cast back to BoxCloser::Answer in
        // the test.
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("answer");
        for (int i = 0; i < int(kExercises.size()); ++i) {
            QTest::addRow("%s, candidate order, OK", exerciseAt(i).name) << i << QList<int>{0, 1, 2, 3, 4} << int(BoxCloser::Answer::Ok);
            QTest::addRow("%s, backwards, Cancel", exerciseAt(i).name) << i << QList<int>{4, 3, 2, 1, 0} << int(BoxCloser::Answer::Cancel);
            QTest::addRow("%s, the first candidate last, Escape", exerciseAt(i).name) << i << QList<int>{2, 4, 1, 3, 0} << int(BoxCloser::Answer::Escape);
        }
    }
    void completion()
    {
        QFETCH(int, exercise);
        QFETCH(QList<int>, order);
        QFETCH(int, answer);
        const Exercise& ex = exerciseAt(exercise);
        Screen& screen = open(ex);
        MMControl& device = deviceOf(screen);
        BoxCloser closer{BoxCloser::Answer(answer)};
        // These start with values that the checks further down would reject. If the callback did
        // not run, the test would fail instead of passing on untouched defaults.
        bool cueOpen = false;
        QString cueFile;
        QString labelBehind = QStringLiteral("unread");
        QString piecesBehind;
        bool dragging = true;
        // Runs while the praise box is open and reads the screen behind it. This is how the order
        // is checked: piece hidden, label emptied, drag ended and cue started, all before the box
        // is closed.
        closer.whileOpen = [&] {
            cueOpen = device.isOpen();
            cueFile = device.fileName();
            labelBehind = feedback(screen).caption();
            piecesBehind = pieces(screen, ex);
            dragging = AutoDrag::active();
        };

        QString expected = allBut({});
        for (int i = 0; i < 4; ++i) {
            clickFirstText(screen, ex);
            putAway(screen, piece(screen, ex, order[i]));
            // Grows with the loop: for the order 2, 4, 1, 3, 0 it reads "VV-V-" after two pieces
            // and "V----" after four.
            expected[order[i]] = '-';
            QCOMPARE(pieces(screen, ex), expected);
            QCOMPARE(feedback(screen).caption(), QString());
            QVERIFY(closer.seen().empty());
            QVERIFY(!device.isOpen());
        }

        clickFirstText(screen, ex);
        // Not putAway(), which would release at once: the box has to come from the move, with the
        // button still held.
        grab(screen, piece(screen, ex, order[4]));
        moveTo(screen, onTarget(screen));
        // The box has been shown and answered by the time moveTo() returns. The size is checked
        // first because the next two lines read entry 0.
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(closer.seen()[0].text, utf8(ex.praise));
        QCOMPARE(closer.seen()[0].title, utf8(ex.title));
        QVERIFY(cueOpen);  // started before the box was shown
        // Only the end of the path is compared, so the folder in which the sounds lie may vary.
        QVERIFY2(cueFile.endsWith(QStringLiteral("/fx 90.wav")), qPrintable(cueFile));
        QCOMPARE(labelBehind, QString());
        QCOMPARE(piecesBehind, QStringLiteral("-----"));
        QVERIFY(!dragging);

        // The button still held: more moves over the target and the release bring no box.
        for (QPoint by : {QPoint(3, 0), QPoint(0, 4), QPoint(-6, 2)})
            moveTo(screen, onTarget(screen) + by);
        release(screen, onTarget(screen));
        // A hidden piece keeps its geometry, so its former place can still be pressed. A full drag
        // gesture from there to the target must not start a drag or complete the exercise again.
        for (int i = 0; i < 5; ++i) {
            const QPoint former = pointOf(piece(screen, ex, i));
            press(screen, former);
            QVERIFY(!AutoDrag::active());
            moveTo(screen, onTarget(screen));
            release(screen, onTarget(screen));
        }
        // Lets the event loop run for 100 ms, so that a second box that comes with a delay is
        // counted too.
        QTest::qWait(100);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(pieces(screen, ex), QStringLiteral("-----"));
    }

    void clickTexts_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (int i = 0; i < int(kExercises.size()); ++i)
            for (const ClickText& each : exerciseAt(i).texts)
                QTest::addRow("%s %s", exerciseAt(i).name, each.control) << i << utf8(each.control) << utf8(each.text);
    }
    void clickTexts()
    {
        QFETCH(int, exercise);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const Exercise& ex = exerciseAt(exercise);
        Screen& screen = open(ex);
        const QPoint at = pointOf(control(screen, name.toUtf8().constData()));
        // Press and release are sent apart, because the label has to be still empty between them.
        press(screen, at);
        QVERIFY(!AutoDrag::active());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(feedback(screen).caption(), QString());  // the text comes with the release
        release(screen, at);
        QCOMPARE(feedback(screen).caption(), text);
        QCOMPARE(pieces(screen, ex), allBut({}));
    }

    // A click on a piece drops it on itself: it stays, and the label keeps its text.
    void clickOnAPieceChangesNothing_data() { eachPiece(); }
    void clickOnAPieceChangesNothing()
    {
        QFETCH(int, exercise);
        QFETCH(int, piece);
        const Exercise& ex = exerciseAt(exercise);
        Screen& screen = open(ex);
        BoxCloser closer;
        const QString text = clickFirstText(screen, ex);
        // The piece is under the pointer at press and release, so the drag begins and ends on its
        // own source. The text written before shows that the label is neither cleared nor
        // replaced.
        click(screen, pointOf(::piece(screen, ex, piece)));
        QVERIFY(!AutoDrag::active());
        QCOMPARE(pieces(screen, ex), allBut({}));
        QCOMPARE(feedback(screen).caption(), text);
        QVERIFY(closer.seen().empty());
    }

    // The feedback label draws only its text: with none, the screen looks as without it.
    void feedbackLabelIsTransparent_data() { eachExercise(); }
    void feedbackLabelIsTransparent()
    {
        QFETCH(int, exercise);
        Screen& screen = open(exerciseAt(exercise));
        Label& label = feedback(screen);
        // The screen is freshly opened and its label has no caption yet, so both grabs of this
        // area must be equal pixel for pixel.
        const QImage shown = screen.grab(label.geometry()).toImage();
        label.hide();
        const QImage without = screen.grab(label.geometry()).toImage();
        // Shown again before the comparison, since a failed QCOMPARE leaves the test at once.
        label.show();
        QCOMPARE(shown, without);
    }

    // The menu opens the screen; leaving and coming back keeps the pieces and the label, and
    // a finished exercise comes back finished, without cue or box.
    void keepsItsStateForTheRun_data() { eachExercise(); }
    void keepsItsStateForTheRun()
    {
        QFETCH(int, exercise);
        const Exercise& ex = exerciseAt(exercise);
        BoxCloser closer;
        Screen& menu = show(ScreenId::Form1);
        // Goes through the menu's picture rather than open(), so the way into the exercise is
        // tested as well.
        click(menu, pointOf(control(menu, ex.menuPicture)));
        Screen* screen = Program::existing(ex.id);
        QVERIFY(screen);
        waitShown(*screen);
        QVERIFY(!menu.isVisible());
        auto backAndForth = [&] {
            click(*screen, pointOf(control(*screen, "Label3")));
            QVERIFY(menu.isVisible());
            QVERIFY(!screen->isVisible());
            click(menu, pointOf(control(menu, ex.menuPicture)));
            QVERIFY(screen->isVisible());
            QVERIFY(!menu.isVisible());
            // The same object must come back: pieces and label live in the screen, and a newly
            // built one would have lost them.
            QCOMPARE(Program::existing(ex.id), screen);
        };

        putAway(*screen, piece(*screen, ex, 3));
        putAway(*screen, piece(*screen, ex, 0));
        const QString text = utf8(ex.texts.back().text);
        // Clicked after the two pieces, because putting a piece away empties the label. The text
        // is the last of the list, so it differs from the one that clickFirstText() writes further
        // down.
        click(*screen, pointOf(control(*screen, ex.texts.back().control)));
        backAndForth();
        QCOMPARE(pieces(*screen, ex), allBut({0, 3}));
        QCOMPARE(feedback(*screen).caption(), text);

        for (int i : {1, 2, 4})
            putAway(*screen, piece(*screen, ex, i));
        QCOMPARE(closer.seen().size(), std::size_t(1));
        const QString after = clickFirstText(*screen, ex);
        MMControl& device = deviceOf(*screen);
        // The cue of the finished exercise has opened the device. Closing it here means that an
        // open device after the return could only come from a cue started again.
        device.setCommand(QStringLiteral("Close"));
        backAndForth();
        QTest::qWait(100);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QVERIFY(!device.isOpen());
        QCOMPARE(pieces(*screen, ex), QStringLiteral("-----"));
        QCOMPARE(feedback(*screen).caption(), after);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the .moc include has to follow it in the same
// file.
QTEST_MAIN(TestPutAway)
#include "test_put_away.moc"
