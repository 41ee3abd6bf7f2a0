// The drawing board through real clicks: each button's figure and values, the layering of
// figures between the labels and the buttons, the repaints that wipe them, resizing, the
// program's random generator, and printing when there is no printer.

#include "support/test_support.h"
#include "drawing/board_palette.h"
#include "drawing/form7.h"
#include "drawing/random_generator.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

using namespace velurio;
using namespace velurio::testing;

namespace {

// At 15 twips to a pixel these are 819 x 640 pixels: 12285 / 15 and 9600 / 15. The helpers below
// scale by them, so they hold only while the board has its opening size; the resizing test gives
// its values without them.
constexpr int kWidth = 12285;  // the client area in twips
constexpr int kHeight = 9600;
// The largest double below 1, the top of the generator's half-open range. Multiplied by 12285 and
// cut to a whole number it gives 12284, the last twip.
const double kHighest = std::nextafter(1.0, 0.0);

// CentreX, CentreY, Radius, X1, Y1, X2, Y2, ColourIndex, FillIndex
using Values = std::array<double, 9>;

}  // namespace

namespace QTest {
// Lets a failed QCOMPARE print all nine values. Qt Test frees the returned text with delete[],
// hence the qstrdup copy instead of a pointer into the temporary byte array.
template <>
char* toString(const Values& values)
{
    QStringList shown;
    for (double value : values)
        shown << QString::number(value, 'g', 10);
    return qstrdup(shown.join(QStringLiteral(", ")).toUtf8().constData());
}
}  // namespace QTest

namespace {

// Copies the board's fields into the order that Values lists, widened to double so that one
// comparison covers them all. setValues must keep the same order.
Values valuesOf(const Form7& board)
{
    return {board.CentreX, board.CentreY, double(board.Radius), double(board.X1), double(board.Y1),
            double(board.X2), double(board.Y2), double(board.ColourIndex), double(board.FillIndex)};
}

// The reverse of valuesOf, narrowing each number to its field's type. It writes the fields
// directly and draws nothing, so a test can plant marks and see which ones a button overwrites.
void setValues(Form7& board, const Values& v)
{
    board.CentreX = float(v[0]);
    board.CentreY = float(v[1]);
    board.Radius = std::int16_t(v[2]);
    board.X1 = std::int32_t(v[3]);
    board.Y1 = std::int32_t(v[4]);
    board.X2 = std::int32_t(v[5]);
    board.Y2 = std::int32_t(v[6]);
    board.ColourIndex = std::int16_t(v[7]);
    board.FillIndex = std::int16_t(v[8]);
}

// The generator's value whose product with range has this whole part.
double toGive(int whole, int range)
{
    // Aims at the middle of the step, so rounding can't tip the product into a neighbour.
    // toGive(12, 16) is 12.5 / 16 = 0.78125, and 0.78125 * 16 = 12.5, whose whole part is 12.
    return (whole + 0.5) / range;
}

Form7& board()
{
    return static_cast<Form7&>(show(ScreenId::Form7));
}

// Goes through a real click at the control's point, not a direct call of its handler, so the
// control must be reachable on the shown board.
void press(Form7& board, const char* button)
{
    click(board, pointOf(control(board, button)));
}

// The next figure button gives a circle, box or line with these values (twips and indexes).
void giveCircle(int x, int y, int radius, int colour, int fill = -1)
{
    // The order is the one in which the circle buttons take their values: x, y, radius, colour,
    // then fill. The fill is left out when negative, which suits Command1, as it takes no fill
    // index.
    std::vector<double> values{toGive(x, kWidth), toGive(y, kHeight), toGive(radius, 1000), toGive(colour, 16)};
    if (fill >= 0)
        values.push_back(toGive(fill, 16));
    setRandomValuesForTesting(values);
}

// The two corners come first and the colour last, for Command3, Command4 and Command5 alike.
// Command4 needs no fill value, since it fills with its line colour.
void giveCorners(int x1, int y1, int x2, int y2, int colour)
{
    setRandomValuesForTesting({toGive(x1, kWidth), toGive(y1, kHeight), toGive(x2, kWidth), toGive(y2, kHeight), toGive(colour, 16)});
}

QRgb ink(int index)
{
    return toQColor(BoardPalette[std::size_t(index)]).rgb();
}

// The defaulted comparison orders by x, then y, then colour, which std::set needs. As the colour
// takes part, a pixel in the right place with the wrong colour counts as a different pixel, and
// comparing two sets checks both at once.
struct Pixel {
    int x;
    int y;
    QRgb colour;
    auto operator<=>(const Pixel&) const = default;
};

// Every pixel that a figure covers.
std::set<Pixel> drawn(const Form7& board)
{
    // The figures lie on a layer of their own that is transparent where nothing was drawn, so any
    // alpha above 0 marks a covered pixel. Labels and buttons never enter this set.
    std::set<Pixel> pixels;
    const QImage& figures = board.Surface.figures();
    for (int y = 0; y < figures.height(); ++y)
        for (int x = 0; x < figures.width(); ++x)
            if (qAlpha(figures.pixel(x, y)) != 0)
                pixels.insert({x, y, figures.pixel(x, y)});
    return pixels;
}

// Reads the figure layer, not the screen: an uncovered place gives 0, whatever label or background
// shows there.
QRgb figureAt(const Form7& board, int x, int y)
{
    return board.Surface.figures().pixel(x, y);
}

// The client area as the board shows it.
QImage shownImage(Form7& board)
{
    // The grab includes the child controls. Converting to RGB32 drops the alpha channel, so images
    // taken from different widgets can be compared by colour.
    return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether two views of the board are the same but for the column of buttons, where the
// focus ring follows the last button pressed and the window's activation.
bool sameBesideTheButtons(const QImage& a, const QImage& b)
{
    // Covers x 656 to 761 and y 160 to 579. Differences there are ignored, so the buttons' own
    // look needs a separate check, as in the layering test.
    const QRect buttons(656, 160, 106, 420);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!buttons.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return a.size() == b.size();
}

}  // namespace

class TestDrawingBoard : public QObject {
    Q_OBJECT

private slots:
    // No printer for these tests: an unreachable print server.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent"); }
    // Together with cleanup() this gives each test, and each data row, fresh screens: a board left
    // by one row can't lend its figures or values to the next.
    void init() { useProgramScreens(); }
    void cleanup()
    {
        // The forced random values and the test clock outlive the screens, so they are reset as
        // well. Otherwise a value left unused by one test would become the first coordinate in the
        // next, and a clock that captured a local variable would refer to a dead one.
        Program::destroyAll();
        setRandomValuesForTesting({});
        setRandomClockForTesting(nullptr);
    }

    void opensFromTheMenuWithTheFocusOnTheTopButton()
    {
        Screen& menu = show(ScreenId::Form1);
        click(menu, pointOf(control(menu, "Picture11")));
        auto* opened = static_cast<Form7*>(Program::existing(ScreenId::Form7));
        QVERIFY(opened && opened->isVisible());
        QVERIFY(!menu.isVisible());
        QCOMPARE(opened->windowTitle(), QStringLiteral("Velurio- ¡A dibujar!"));
        QCOMPARE(opened->geometry(), QRect(119, 83, 819, 640));
        QCOMPARE(control(*opened, "Image1").size(), QSize(65, 71));  // the 82 x 95 printer, scaled
        // Command1 stands at both ends to show that Tab wraps round after the seventh button. The
        // focus is compared before each key press, so the first pass checks where it lies on
        // opening.
        const char* order[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command1"};
        for (const char* name : order) {
            QCOMPARE(focusedControl(), &control(*opened, name));
            key(*opened, Qt::Key_Tab);
        }
    }

    void eachButtonSetsItsValuesInRange_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("given");
        QTest::addColumn<Values>("expected");  // -1: left as it was
        QTest::addColumn<QPoint>("drawnAt");  // a pixel of the figure
        // The same -1 that the test plants in all nine fields before the click. A field still at
        // -1 afterwards was not touched by the button.
        const double u = -1;
        const QPoint topLeft(0, 0);
        const QPoint bottomRight(818, 639);
        // 12284 / 15 and 9599 / 15 cut to pixel (818, 639), and 999 / 15 to a radius of 66. The
        // centre itself holds no outline, so the pixel looked at is 66 to the left, at (752, 639).
        const QPoint leftOfBottomRight(818 - 66, 639);  // a circle's outline, radius 999 twips
        QTest::newRow("Círculos, lowest") << "Command1" << 0.0 << Values{0, 0, 0, u, u, u, u, 0, u} << topLeft;
        QTest::newRow("Círculos, highest") << "Command1" << kHighest << Values{12284, 9599, 999, u, u, u, u, 15, u}
                                           << leftOfBottomRight;
        QTest::newRow("Círculos con relleno, lowest") << "Command2" << 0.0 << Values{0, 0, 0, u, u, u, u, 0, 0} << topLeft;
        QTest::newRow("Círculos con relleno, highest") << "Command2" << kHighest
                                                       << Values{12284, 9599, 999, u, u, u, u, 15, 15} << leftOfBottomRight;
        // The last value stays at -1 for the filled boxes too: Command4 fills with its line colour
        // and leaves FillIndex alone.
        for (const char* button : {"Command3", "Command4", "Command5"}) {
            QTest::addRow("%s, lowest", button) << button << 0.0 << Values{u, u, u, 0, 0, 0, 0, 0, u} << topLeft;
            QTest::addRow("%s, highest", button) << button << kHighest << Values{u, u, u, 12284, 9599, 12284, 9599, 15, u}
                                                 << bottomRight;
        }
    }
    void eachButtonSetsItsValuesInRange()
    {
        QFETCH(QString, button);
        QFETCH(double, given);
        QFETCH(Values, expected);
        QFETCH(QPoint, drawnAt);
        Form7& b = board();
        setValues(b, Values{-1, -1, -1, -1, -1, -1, -1, -1, -1});
        // Five equal values are enough for the button that takes the most: Command2 uses x, y,
        // radius, colour and fill.
        setRandomValuesForTesting(std::vector<double>(5, given));
        press(b, button.toUtf8().constData());
        QCOMPARE(valuesOf(b), expected);
        QCOMPARE(figureAt(b, drawnAt.x(), drawnAt.y()), ink(int(expected[7])));
    }

    void theProgramsGeneratorKeepsEveryFigureOnTheBoard()
    {
        Form7& b = board();
        for (int round = 0; round < 40; ++round) {
            for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
                press(b, button);
                // All nine fields are checked after each press, also those that the button didn't
                // set. So the values a new board starts with must lie in range too, and the
                // centre, though stored as float, must be a whole number of twips.
                QVERIFY(b.CentreX >= 0 && b.CentreX <= 12284 && b.CentreX == std::floor(b.CentreX));
                QVERIFY(b.CentreY >= 0 && b.CentreY <= 9599 && b.CentreY == std::floor(b.CentreY));
                QVERIFY(b.Radius >= 0 && b.Radius <= 999);
                for (int v : {b.X1, b.X2})
                    QVERIFY(v >= 0 && v <= 12284);
                for (int v : {b.Y1, b.Y2})
                    QVERIFY(v >= 0 && v <= 9599);
                QVERIFY(b.ColourIndex >= 0 && b.ColourIndex <= 15);
                QVERIFY(b.FillIndex >= 0 && b.FillIndex <= 15);
            }
        }
        QCOMPARE(b.Surface.figures().size(), QSize(819, 640));
    }

    void dotsSetFiftyPixelsAndChangeNothingElse()
    {
        Form7& b = board();
        // Leaves a solid fill and values of its own on the board, then wipes the figure. The dots
        // then start on an empty layer, and a change of fill or values by Command6 would show.
        giveCircle(3000, 3000, 500, 12, 14);
        press(b, "Command2");
        press(b, "Command7");
        const Values before = valuesOf(b);
        int reseeds = 0;
        // Installed after the other two presses, so it counts only reseeds caused by Command6.
        // Each time the clock is asked, the count goes up by one.
        setRandomClockForTesting([&reseeds] { return ++reseeds; });
        std::vector<double> given;
        std::set<Pixel> expected;
        for (int dot = 0; dot < 50; ++dot) {
            // Spread over the whole area, the four corners included.
            const int x = dot == 0 ? 0 : dot == 1 ? 818 : dot * 16;
            // From the third dot on, x runs 32, 48 and so on up to 784, apart from the 0 and 818
            // of the first two. All fifty x differ, so no dot covers another and the count of 50
            // pixels is exact.
            const int y = dot == 2 ? 639 : dot * 12 % 640;
            const int colour = dot % 16;
            // Gives x at the last twip of its pixel and y at the first, so both ends must fall
            // into the same pixel. For x = 818 that is 12284 twips, and 12284 / 15 still cuts to
            // 818, where rounding to nearest would give 819.
            given.insert(given.end(), {toGive(x * 15 + 14, kWidth), toGive(y * 15, kHeight), toGive(colour, 16)});
            expected.insert({x, y, ink(colour)});
        }
        given.push_back(0.25);  // what the generator would give next
        setRandomValuesForTesting(given);
        press(b, "Command6");
        QCOMPARE(drawn(b).size(), std::size_t(50));
        QVERIFY(drawn(b) == expected);
        // The list held 50 * 3 values and then this one. Had the dots taken one more or one less,
        // Rnd() would return something else here.
        QCOMPARE(Rnd(), 0.25);  // fifty dots took three values each, no more
        QCOMPARE(reseeds, 0);
        QCOMPARE(valuesOf(b), before);
        QCOMPARE(b.Surface.fillStyle(), BoardSurface::FillStyle::Solid);
        QCOMPARE(b.Surface.fillColour(), BoardPalette[14]);
    }

    void afterAFilledCircleOnlyFilledBoxesAreFilled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("insideInk");  // the inside shows the figure's own colour
        QTest::newRow("Círculos: an outline alone") << "Command1" << false;
        QTest::newRow("Rectángulos: an empty outline box") << "Command3" << false;
        QTest::newRow("Rectángulos con relleno: filled with its line colour") << "Command4" << true;
    }
    void afterAFilledCircleOnlyFilledBoxesAreFilled()
    {
        QFETCH(QString, button);
        QFETCH(bool, insideInk);
        Form7& b = board();
        // Pixel centre (100, 500) and radius 40, so the circle ends at x = 140. The later check of
        // colours to the right of x = 200 therefore never meets it, yet it leaves the solid yellow
        // fill set for the next figure.
        giveCircle(1500, 7500, 600, 12, 14);  // red around yellow, away from what follows
        press(b, "Command2");
        QCOMPARE(figureAt(b, 100, 500), ink(14));
        if (button == "Command1")
            giveCircle(4500, 4500, 900, 9);  // centre (300, 300), radius 60
        else
            giveCorners(3600, 3600, 5400, 5400, 9);  // (240, 240) to (360, 360)
        press(b, button.toUtf8().constData());
        // 0 is the fully transparent pixel of an empty layer. The outline figures must leave their
        // inside uncovered, not painted in the background colour, or they would hide what lies
        // beneath.
        QCOMPARE(figureAt(b, 300, 300), insideInk ? ink(9) : QRgb(0));
        // This point and the next lie on the right and top of both the circle of radius 60 and the
        // box, so the same two checks serve all three buttons.
        QCOMPARE(figureAt(b, 360, 300), ink(9));
        QCOMPARE(figureAt(b, 300, 240), ink(9));
        for (const Pixel& pixel : drawn(b))
            if (pixel.x > 200)
                QCOMPARE(pixel.colour, ink(9));  // no trace of the circle's yellow
    }

    void aFilledCircleWithEqualIndexesIsAPlainDisc()
    {
        Form7& b = board();
        giveCircle(4500, 4500, 900, 4, 4);
        press(b, "Command2");
        const std::set<Pixel> disc = drawn(b);
        std::map<int, std::pair<int, int>> rows;  // y: leftmost, rightmost
        for (const Pixel& pixel : disc) {
            QCOMPARE(pixel.colour, ink(4));
            // Inserts only for the first pixel of a row and otherwise finds the row already there.
            // The next line then widens the pair to the leftmost and rightmost pixel seen.
            auto [it, fresh] = rows.try_emplace(pixel.y, pixel.x, pixel.x);
            it->second = {std::min(it->second.first, pixel.x), std::max(it->second.second, pixel.x)};
        }
        QCOMPARE(rows.begin()->first, 240);
        QCOMPARE(rows.rbegin()->first, 360);
        std::size_t count = 0;
        for (auto [y, ends] : rows) {
            // Adds the full width of the row, as if it had no gap. The sum equals the number of
            // pixels in the set only if each row is filled from end to end.
            count += std::size_t(ends.second - ends.first + 1);
            QCOMPARE(ends.first + ends.second, 600);  // symmetric about the centre
        }
        QCOMPARE(disc.size(), count);  // no hole between the fill and the outline
        QCOMPARE(rows[300], std::make_pair(240, 360));
        // The outline is centred on radius 60 and reaches half a pixel further, hence 60.5. That
        // gives an area of about 11499 pixels, and the count may differ by 3 percent, about 345,
        // for the stepped edge.
        QVERIFY(std::abs(double(count) - std::numbers::pi * 60.5 * 60.5) < 0.03 * count);
    }

    void boxesAndLinesWithSharedCoordinates_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPoint>("from");  // twips
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("pixels");  // what is drawn: every pixel of this rectangle
        for (const char* button : {"Command3", "Command4", "Command5"}) {
            // 3000 and 3014 twips both cut to pixel 200, so the figure shrinks to one column, from
            // 1500 / 15 = 100 to 6000 / 15 = 400: 301 pixels with both ends. In the next row 4500
            // and 4510 share pixel 300 in the same way.
            QTest::addRow("%s, one x", button) << button << QPoint(3000, 1500) << QPoint(3014, 6000) << QRect(200, 100, 1, 301);
            QTest::addRow("%s, one y", button) << button << QPoint(7500, 4500) << QPoint(1500, 4510) << QRect(100, 300, 401, 1);
            QTest::addRow("%s, one point", button) << button << QPoint(4500, 4500) << QPoint(4500, 4500) << QRect(300, 300, 1, 1);
        }
    }
    void boxesAndLinesWithSharedCoordinates()
    {
        QFETCH(QString, button);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, pixels);
        Form7& b = board();
        giveCorners(from.x(), from.y(), to.x(), to.y(), 5);
        press(b, button.toUtf8().constData());
        std::set<Pixel> expected;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                expected.insert({x, y, ink(5)});
        // Equality of the sets fails on a missing pixel, a stray one or a wrong colour alike. For
        // a line it also proves that the end point is drawn.
        QVERIFY(drawn(b) == expected);
    }

    // A box of real size: its four edges, one pixel wide, and nothing inside or around them;
    // the filled box is every pixel between its corners.
    void boxesAtFullSize_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPoint>("from");  // twips
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("filled");
        const QPoint topLeft(1500, 1200);  // pixel (100, 80)
        // Chosen at the last twip of its pixel: 6014 / 15 is 400.9 and 4514 / 15 is 300.9, which
        // must cut to 400 and 300 and not round up.
        const QPoint bottomRight(6014, 4514);  // pixel (400, 300)
        QTest::newRow("Rectángulos, top left first") << "Command3" << topLeft << bottomRight << false;
        QTest::newRow("Rectángulos, bottom right first") << "Command3" << bottomRight << topLeft << false;
        QTest::newRow("Rectángulos, the other diagonal")
            << "Command3" << QPoint(topLeft.x(), bottomRight.y()) << QPoint(bottomRight.x(), topLeft.y()) << false;
        QTest::newRow("Rectángulos con relleno") << "Command4" << bottomRight << topLeft << true;
    }
    void boxesAtFullSize()
    {
        QFETCH(QString, button);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, filled);
        Form7& b = board();
        giveCorners(from.x(), from.y(), to.x(), to.y(), 13);
        press(b, button.toUtf8().constData());
        // A QRect made from two points includes both, so this one is 301 x 221 pixels. The outline
        // alone is 2 * 301 + 2 * 219 = 1040 pixels, each corner counted once.
        const QRect box(QPoint(100, 80), QPoint(400, 300));
        std::set<Pixel> expected;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (filled || x == box.left() || x == box.right() || y == box.top() || y == box.bottom())
                    expected.insert({x, y, ink(13)});
        const std::set<Pixel> pixels = drawn(b);
        // The two directions are checked apart, instead of comparing the sets, so that a failure
        // names the first missing or stray pixel.
        for (const Pixel& pixel : expected)
            QVERIFY2(pixels.count(pixel), qPrintable(QStringLiteral("missing %1,%2").arg(pixel.x).arg(pixel.y)));
        for (const Pixel& pixel : pixels)
            QVERIFY2(expected.count(pixel), qPrintable(QStringLiteral("stray %1,%2").arg(pixel.x).arg(pixel.y)));
    }

    // A large circle's outline is a one-pixel ring on the circle: each row of its steep sides
    // and each column of its flat top and bottom cross it exactly twice, and no pixel lies
    // more than half a pixel off the true circle. The filled circle's outline is as thin.
    void circleOutlinesAtFullSize_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("radius");  // twips
        QTest::newRow("Círculos, radius 999") << "Command1" << 999;
        QTest::newRow("Círculos, radius 500") << "Command1" << 500;
        QTest::newRow("Círculos con relleno, radius 999") << "Command2" << 999;
    }
    void circleOutlinesAtFullSize()
    {
        QFETCH(QString, button);
        QFETCH(int, radius);
        Form7& b = board();
        const QPoint centre(300, 250);
        // Whole pixels, cut as on the board: 999 / 15 gives 66 and 500 / 15 gives 33. From the
        // centre (300, 250) the larger circle still fits on the board, so no part of the ring is
        // cut off.
        const int r = radius / 15;
        giveCircle(centre.x() * 15, centre.y() * 15, radius, 1, button == "Command2" ? 14 : -1);
        press(b, button.toUtf8().constData());
        std::map<int, int> perRow;
        std::map<int, int> perColumn;
        for (const Pixel& pixel : drawn(b)) {
            if (pixel.colour != ink(1))
                continue;  // the fill
            const int dx = pixel.x - centre.x();
            const int dy = pixel.y - centre.y();
            QVERIFY2(std::abs(std::hypot(dx, dy) - r) <= 0.5,
                     qPrintable(QStringLiteral("%1,%2 off the circle").arg(pixel.x).arg(pixel.y)));
            ++perRow[dy];
            ++perColumn[dx];
        }
        // Up to 45 degrees from the horizontal the sides are steep, and a thin ring has one pixel
        // per row on each side. Nearer the top a row holds a run of pixels, so counting stops at r
        // / sqrt(2): 46 for radius 66 and 23 for 33. The columns follow by symmetry.
        const int steep = int(std::floor(r / std::numbers::sqrt2));
        for (int d = -steep; d <= steep; ++d) {
            // Indexing the map gives 0 for a row without pixels, so a gap in the ring fails here
            // as well.
            QVERIFY2(perRow[d] == 2, qPrintable(QStringLiteral("row %1: %2 pixels").arg(d).arg(perRow[d])));
            QVERIFY2(perColumn[d] == 2, qPrintable(QStringLiteral("column %1: %2 pixels").arg(d).arg(perColumn[d])));
        }
        // The counts above stop short of the four extremes, so these checks make sure that the
        // ring reaches exactly r pixels up, down, left and right.
        QCOMPARE(perRow.begin()->first, -r);
        QCOMPARE(perRow.rbegin()->first, r);
        QCOMPARE(perColumn.begin()->first, -r);
        QCOMPARE(perColumn.rbegin()->first, r);
    }

    void aCircleNearAnEdgeIsCutOff()
    {
        Form7& b = board();
        // With the centre on a corner pixel, one quarter of the ring is left, crossing the edges
        // 66 pixels away. The second circle does the same at pixel (818, 639), in another colour
        // so that the two arcs can be told apart.
        giveCircle(0, 0, 999, 1);
        press(b, "Command1");
        giveCircle(12284, 9599, 999, 3);
        press(b, "Command1");
        const std::set<Pixel> arcs = drawn(b);
        QVERIFY(arcs.count({66, 0, ink(1)}) && arcs.count({0, 66, ink(1)}));
        QVERIFY(arcs.count({818 - 66, 639, ink(3)}) && arcs.count({818, 639 - 66, ink(3)}));
        // Each pixel must lie in one of the two corner squares. This would catch an arc that,
        // instead of being cut off, came back on the opposite side of the board.
        for (const Pixel& pixel : arcs)
            QVERIFY((pixel.x <= 66 && pixel.y <= 66) || (pixel.x >= 818 - 66 && pixel.y >= 639 - 66));
        QCOMPARE(b.Surface.figures().size(), QSize(819, 640));
    }

    void buttonsStayAboveFiguresAndLabelsBelowThem()
    {
        Form7& b = board();
        giveCorners(0, 0, 12284, 9599, 2);  // the whole board, dark green
        press(b, "Command4");
        const QImage shown = shownImage(b);
        const QRgb green = ink(2);
        for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"}) {
            Control& face = control(b, button);
            // The button's part of the whole view must equal the button grabbed by itself, which
            // holds only if no green covers any of it.
            QVERIFY2(shown.copy(face.geometry()) == face.grab().toImage().convertToFormat(QImage::Format_RGB32), button);
        }
        for (const char* covered : {"Label1", "Label2", "Label3", "Label4", "Image1"}) {
            const QRect area = control(b, covered).geometry();
            for (QPoint point : {area.topLeft(), area.center(), area.bottomRight()})
                QCOMPARE(shown.pixel(point), green);
        }
        // Under the figure the printer picture and the link still take their clicks.
        BoxCloser closer;
        click(b, pointOf(control(b, "Image1")));
        // The print server set for these tests can't be reached, so a message box is the sign that
        // the click got through to the printer picture.
        QCOMPARE(closer.seen().size(), std::size_t(1));
        click(b, pointOf(control(b, "Label4")));
        QVERIFY(Program::existing(ScreenId::Form1)->isVisible());
        QVERIFY(!b.isVisible());
    }

    void clearingWipesFiguresAndKeepsValues()
    {
        Form7& b = board();
        // Taken before any button is pressed, as the picture that both kinds of clearing, on an
        // empty and on a full board, must bring back.
        const QImage empty = shownImage(b);
        press(b, "Command7");
        QVERIFY(sameBesideTheButtons(shownImage(b), empty));  // on an empty board: nothing changes
        for (const char* button : {"Command2", "Command3", "Command4", "Command5", "Command6"})
            press(b, button);
        const Values before = valuesOf(b);
        const BoardSurface::FillStyle style = b.Surface.fillStyle();
        press(b, "Command7");
        QVERIFY(drawn(b).empty());
        QCOMPARE(valuesOf(b), before);
        QCOMPARE(b.Surface.fillStyle(), style);
        // Command2 set the colour from FillIndex, and the buttons pressed after it must not have
        // moved the two apart. Clearing must leave them in step as well.
        QCOMPARE(b.Surface.fillColour(), BoardPalette[std::size_t(b.FillIndex)]);
        QVERIFY(sameBesideTheButtons(shownImage(b), empty));
    }

    void showingTheBoardAgainShowsItEmpty_data()
    {
        QTest::addColumn<bool>("throughTheMenu");
        QTest::newRow("back to the menu and back") << true;
        QTest::newRow("minimised and restored") << false;
    }
    void showingTheBoardAgainShowsItEmpty()
    {
        QFETCH(bool, throughTheMenu);
        Form7& b = board();
        // Sets the fill index to 10. The line and the dots that follow leave it alone, so the fill
        // colour checked at the end is still that of this circle.
        giveCircle(4500, 4500, 900, 12, 10);
        press(b, "Command2");
        press(b, "Command5");
        press(b, "Command6");
        QVERIFY(!drawn(b).empty());
        const Values before = valuesOf(b);
        if (throughTheMenu) {
            click(b, pointOf(control(b, "Label4")));
            Screen& menu = *Program::existing(ScreenId::Form1);
            QVERIFY(menu.isVisible() && !b.isVisible());
            click(menu, pointOf(control(menu, "Picture11")));
            // The same object must come back, not a new board: its values are to survive the way
            // through the menu although its figures don't.
            QCOMPARE(Program::existing(ScreenId::Form7), &b);
        } else {
            b.showMinimized();
            // The change of window state may arrive from the window system later, so the test
            // waits for it. Restoring too early could skip the repaint that wipes the figures.
            QTRY_VERIFY(b.isMinimized());
            b.showNormal();
            QTRY_VERIFY(!b.isMinimized());
        }
        waitShown(b);
        QVERIFY(b.isVisible());
        QVERIFY(drawn(b).empty());
        // The middle of the circle drawn at the start, which had been filled. It now has to show
        // the bare background on the screen too, not just on the figure layer.
        QCOMPARE(shownImage(b).pixel(300, 300), toQColor(colours::TooltipBackground).rgb());
        QCOMPARE(valuesOf(b), before);
        QCOMPARE(b.Surface.fillStyle(), BoardSurface::FillStyle::Solid);
        QCOMPARE(b.Surface.fillColour(), BoardPalette[10]);
    }

    void newFiguresSpreadOverTheResizedBoard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1200, 900);
        QTest::newRow("smaller") << QSize(780, 440);
        // 2500 * 15 = 37500 and 2300 * 15 = 34500, both beyond a signed 16-bit number, so a
        // coordinate kept in one would turn negative.
        QTest::newRow("past 32767 twips both ways") << QSize(2500, 2300);
    }
    void newFiguresSpreadOverTheResizedBoard()
    {
        QFETCH(QSize, size);
        Form7& b = board();
        const QRect button = control(b, "Command5").geometry();
        b.resize(size);
        QTRY_COMPARE(b.size(), size);
        QCOMPARE(b.Surface.clientWidth(), size.width() * 15);
        // The lowest and highest values give the two opposite corners. At 1200 pixels wide X2 must
        // be 1200 * 15 - 1 = 17999, which shows that the range follows the present size and not
        // the opening one.
        setRandomValuesForTesting({0.0, 0.0, kHighest, kHighest, toGive(11, 16)});
        press(b, "Command5");  // a line across the whole client area
        QCOMPARE(b.X2, size.width() * 15 - 1);
        QCOMPARE(b.Y2, size.height() * 15 - 1);
        QCOMPARE(b.Surface.figures().size(), size);
        QCOMPARE(figureAt(b, 0, 0), ink(11));
        QCOMPARE(figureAt(b, size.width() - 1, size.height() - 1), ink(11));
        // A radius of 10 twips is less than a pixel, so the circle shrinks to its centre. That
        // makes the last pixel of the resized board the one to look at.
        setRandomValuesForTesting({kHighest, kHighest, toGive(10, 1000), toGive(13, 16)});
        press(b, "Command1");
        QCOMPARE(b.CentreX, float(size.width() * 15 - 1));
        QCOMPARE(b.CentreY, float(size.height() * 15 - 1));
        QCOMPARE(figureAt(b, size.width() - 1, size.height() - 1), ink(13));
        QCOMPARE(control(b, "Command5").geometry(), button);  // the controls keep their places
    }

    void generatorValuesLieInTheHalfOpenUnitRange()
    {
        Randomize();
        double lowest = 1;
        double highest = 0;
        double sum = 0;
        constexpr int kCount = 2'000'000;
        for (int i = 0; i < kCount; ++i) {
            const double value = Rnd();
            QVERIFY(value >= 0.0 && value < 1.0);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            sum += value;
        }
        // Among two million even draws the lowest is expected near 5e-7, so 1e-5 leaves wide room.
        // The average strays by about 0.0002, a tenth of the tolerance below. A sound generator
        // therefore practically never fails by chance, whatever its seed.
        QVERIFY(lowest < 1e-5);
        QVERIFY(highest > 1 - 1e-5);
        QVERIFY(std::abs(sum / kCount - 0.5) < 0.002);
    }

    void twoReseedsInOneClockTickStillGiveDifferentFigures()
    {
        // The clock stands still, so the time alone would give both reseeds the same seed.
        // Something else has to differ between them.
        setRandomClockForTesting([] { return std::int64_t(1234567); });
        Randomize();
        // The values in braces are evaluated from left to right, so the array keeps the order in
        // which the generator gave them.
        const std::array<double, 4> first{Rnd(), Rnd(), Rnd(), Rnd()};
        Randomize();
        const std::array<double, 4> second{Rnd(), Rnd(), Rnd(), Rnd()};
        QVERIFY(first != second);
        // On the board every button reseeds, here always within the same tick.
        Form7& b = board();
        for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
            press(b, button);
            const Values once = valuesOf(b);
            press(b, button);
            QVERIFY2(valuesOf(b) != once, button);
        }
    }

    void withoutAPrinterTheBoardStaysAndTheAdultIsTold()
    {
        Form7& b = board();
        for (const char* button : {"Command2", "Command3", "Command4", "Command5", "Command6"})
            press(b, button);
        // View, figures and values are recorded before the attempt, because a failed print must
        // leave all three as they were.
        const QImage before = shownImage(b);
        const std::set<Pixel> figures = drawn(b);
        const Values values = valuesOf(b);
        // Created before the click, so that it is in place when the message box opens.
        BoxCloser closer;
        click(b, pointOf(control(b, "Image1")));
        QCOMPARE(closer.seen().size(), std::size_t(1));
        const BoxSeen& box = closer.seen().front();
        QCOMPARE(box.title, QStringLiteral("Velurio- ¡A dibujar!"));
        QCOMPARE(box.text, QStringLiteral("No se pudo imprimir el dibujo. Revisá que haya una impresora conectada."));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons.size(), 1);
        QVERIFY(b.isVisible());
        // The box lay over the board and then closed. Unlike hiding or minimising the board, this
        // must not wipe the figures.
        QVERIFY(drawn(b) == figures);
        QVERIFY(sameBesideTheButtons(shownImage(b), before));
        QCOMPARE(valuesOf(b), values);
        press(b, "Command7");  // and the board goes on
        QVERIFY(drawn(b).empty());
    }
};

QTEST_MAIN(TestDrawingBoard)
#include "test_drawing_board.moc"
