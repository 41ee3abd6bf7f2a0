// The human body puzzle through real drags: the drop rule, the overlapping targets, the
// completion test, the screen's state over the run, and the pieces against their silhouette.

#include "support/test_support.h"
#include "screen_model/auto_drag.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <set>

using namespace velurio;
using namespace velurio::testing;

namespace {

// Control names as the screen stores them, looked up at run time. The position of an entry in
// kPairs is the pair number used by piece(), target(), state() and the data tables, so reordering
// the entries changes what those numbers mean in the tests.
struct PairNames {
    const char* piece;
    const char* target;
};

// Piece and target, in the order in which the completion test takes them.
constexpr std::array<PairNames, 8> kPairs{{
    {"Image8", "Image10"},  // head
    {"Image1", "Image12"},  // leg, foot to the left
    {"Image2", "Image14"},  // leg, foot to the right
    {"Image3", "Image16"},  // shorts
    {"Image6", "Image18"},  // T-shirt
    {"Image4", "Image20"},  // hanging arm
    {"Image5", "Image21"},  // stretched-out arm
    {"Image7", "Image24"},  // neck
}};

// Compared character for character with the text and title of the box that appears on the eighth
// placement.
const QString kPraise = QStringLiteral("¡Felicitaciones, lo lograste!");
const QString kTitle = QStringLiteral("Rompecabezas");

// Waits until the window is shown before handing it out, because the tests press and drag on it
// straight away. The pointer must not be used after Program::destroyAll().
Screen* shownScreen(ScreenId id)
{
    Screen* screen = Program::Show(id);
    if (!screen)
        qFatal("screen not built");
    waitShown(*screen);
    return screen;
}

// After Program::destroyAll() this yields a puzzle with nothing placed, which
// neckIsPlacedAnywhereOnItsTarget relies on to start afresh for another corner.
Screen* puzzle()
{
    return shownScreen(ScreenId::Form3);
}

// The lookup filters by type as well as by name, so a control of the right name but another class
// also counts as not found. Kind defaults to Control for callers that need only geometry or a
// point to click.
template <class Kind = Control>
Kind& named(const Screen& screen, const char* name)
{
    auto* found = screen.findChild<Kind*>(QString::fromUtf8(name));
    // A missing control ends the whole run. QVERIFY cannot serve here, since it leaves a function
    // with a plain return and this one must return a reference.
    if (!found)
        qFatal("no control %s", name);
    return *found;
}

// The pair number is not range checked; callers pass 0 to 7 or a result of pairOf().
Image& piece(const Screen& screen, int pair)
{
    return named<Image>(screen, kPairs[pair].piece);
}

Image& target(const Screen& screen, int pair)
{
    return named<Image>(screen, kPairs[pair].target);
}

// Accepts either name of a pair: "Image7" and "Image24" both give 7. An unknown name ends the run,
// so callers need no check for a missing result.
int pairOf(const char* name)
{
    for (int i = 0; i < int(kPairs.size()); ++i)
        if (qstrcmp(kPairs[i].piece, name) == 0 || qstrcmp(kPairs[i].target, name) == 0)
            return i;
    qFatal("no pair for %s", name);
}

// One letter a pair: P placed (the target holds the piece's very picture and the piece is
// hidden), . unplaced (the target is empty and the piece shown), ? anything else.
QString state(const Screen& screen)
{
    QString letters;
    for (int i = 0; i < int(kPairs.size()); ++i) {
        const Image& p = piece(screen, i);
        const Image& t = target(screen, i);
        // The piece keeps its own picture after it is placed, which is what makes this comparison
        // possible. It tells right from wrong only because the pieces' pictures are non-null and
        // all different, as piecesFillTheirTargets checks.
        if (t.picture() == p.picture() && !p.visible())
            letters += 'P';
        else if (t.picture().isNull() && p.visible())
            letters += '.';
        else
            letters += '?';
    }
    return letters;
}

// Builds the string state() should return, whatever the order of the list: {0, 4, 7} gives
// "P...P..P", and an empty list gives eight dots.
QString placedOnly(std::initializer_list<int> pairs)
{
    QString letters(int(kPairs.size()), '.');
    for (int i : pairs)
        letters[i] = 'P';
    return letters;
}

// A point of `area` (screen coordinates) that no visible control stored before `control`
// covers, as near the area's centre as there is one: there the control lies in front.
QPoint frontPoint(const Screen& screen, const Control& control, QRect area)
{
    // Rectangles of the controls in front. The screen's list runs from front to back, so the
    // search stops at the control itself; what follows lies behind it and cannot cover it.
    std::vector<QRect> above;
    for (const Control* each : screen.controls()) {
        if (each == &control)
            break;
        // Hidden controls do not block a point, so a piece already placed no longer restricts
        // where its neighbour can be grabbed. The visibility of the control itself is not looked
        // at, which lets a test aim at a hidden piece.
        if (each->visible())
            above.push_back(each->geometry());
    }
    std::vector<QPoint> candidates;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            candidates.emplace_back(x, y);
    const QPoint centre = area.center();
    // Sorts by horizontal plus vertical distance from the centre. The stable sort keeps equally
    // distant points in row order, so the same layout gives the same point on each run.
    std::stable_sort(candidates.begin(), candidates.end(), [centre](QPoint a, QPoint b) {
        return (a - centre).manhattanLength() < (b - centre).manhattanLength();
    });
    for (QPoint point : candidates)
        if (std::none_of(above.begin(), above.end(), [point](const QRect& r) { return r.contains(point); }))
            return point;
    // Reached when the area is empty or wholly covered. A caller that passes a part of a control
    // should check the result, as overlapsGoToTheUpperTarget does.
    return {-1, -1};
}

QPoint frontPoint(const Screen& screen, const Control& control)
{
    return frontPoint(screen, control, control.geometry());
}

// Press on the piece, move in steps, release at the point.
void drop(Screen& screen, const Control& dragged, QPoint at)
{
    // The start comes from the piece's geometry alone. For a hidden piece the press therefore
    // lands where it used to lie.
    dragTo(screen, frontPoint(screen, dragged), at);
}

// Aims where the receiving control is in front, so that an overlapping neighbour does not catch
// the drop instead.
void dropOn(Screen& screen, const Control& dragged, const Control& onto)
{
    drop(screen, dragged, frontPoint(screen, onto));
}

// Makes the correct move for a pair but checks nothing; callers compare state() afterwards.
void place(Screen& screen, int pair)
{
    dropOn(screen, piece(screen, pair), target(screen, pair));
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. init() and cleanup() run around each row, not just around each test
// function.
class TestForm3 : public QObject {
    Q_OBJECT

private slots:
    void init() { useProgramScreens(); }
    // The puzzle keeps its placements for as long as its screen exists, so without this the pieces
    // placed by one row would still be placed in the next.
    void cleanup() { Program::destroyAll(); }

    // Compares the controls index by index, so the order of the rows is part of the expectation.
    // That order decides which of two overlapping controls is in front, and the overlap tests
    // depend on it.
    void layoutInStoredOrder()
    {
        struct Row {
            const char* name;
            Twips place;
        };
        // Positions are left, top, width and height in twips, converted by toPixels() before the
        // comparison.
        const Row rows[] = {
            {"Label1", {8280, 9000, 3615, 495}},  {"Image24", {8040, 3300, 1065, 585}},
            {"Image20", {5740, 3700, 1635, 1800}}, {"Image18", {7170, 3300, 2715, 2550}},
            {"Image16", {7440, 5520, 2235, 1320}}, {"Image14", {8930, 6520, 1200, 2055}},
            {"Image12", {7275, 6645, 1035, 2070}}, {"Image10", {7080, 720, 2760, 2730}},
            {"Image8", {240, 1800, 2760, 2730}},   {"Image7", {1440, 8160, 1065, 585}},
            {"Image6", {2760, 5880, 2715, 2550}},  {"Image5", {360, 6600, 1995, 1200}},
            {"Image4", {360, 4680, 1635, 1800}},   {"Image3", {3000, 4320, 2235, 1320}},
            {"Image2", {3240, 2160, 1200, 2055}},  {"Image1", {4320, 1440, 1035, 2070}},
            {"Label2", {480, 360, 4695, 1215}},    {"Image21", {9760, 2910, 1995, 1200}},
        };
        Screen* screen = puzzle();
        QCOMPARE(screen->windowTitle(), QStringLiteral("Velurio- Cuerpo humano"));
        QCOMPARE(screen->geometry(), QRect(111, 83, 819, 640));
        // The picture is narrower than the 819 pixel screen, leaving columns 800 to 818 uncovered.
        // The "strip" row of dropElsewhereChangesNothing drops there, at x = 810.
        QCOMPARE(screen->picture().size(), QSize(800, 600));
        // Must come before the loop, which uses the same index for both lists.
        QCOMPARE(screen->controls().size(), std::size(rows));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Control* each = screen->controls()[i];
            QCOMPARE(each->name(), QString::fromUtf8(rows[i].name));
            QCOMPARE(each->geometry(), rows[i].place.toPixels());
            QVERIFY(each->visible());
        }
        QCOMPARE(named<Label>(*screen, "Label1").caption(), QStringLiteral("Volver al menú principal"));
        QCOMPARE(named<Label>(*screen, "Label2").caption(),
                 QStringLiteral("Arrastrá y completá las partes del nene hasta formar la figura."));
        // Only the pieces drag, each with the puzzle's drag icon.
        for (const Control* each : screen->controls()) {
            const bool isPiece = std::any_of(kPairs.begin(), kPairs.end(),
                                             [each](const PairNames& p) { return each->name() == p.piece; });
            QCOMPARE(each->autoDrag(), isPiece);
            QCOMPARE(each->dragIcon().size(), isPiece ? QSize(32, 32) : QSize());
        }
        // Among the pieces only the legs overlap; the pieces lie left of the panel, the targets on it.
        for (int i = 0; i < 8; ++i) {
            QVERIFY(piece(*screen, i).geometry().right() < 374);
            QVERIFY(target(*screen, i).geometry().left() >= 374);
            for (int j = i + 1; j < 8; ++j) {
                // Pairs 1 and 2 are Image1 and Image2. Image2 spans 3240 to 4440 twips across and
                // Image1 starts at 4320, so they share a strip 120 twips wide.
                const bool legs = (i == 1 && j == 2);
                QCOMPARE(piece(*screen, i).geometry().intersects(piece(*screen, j).geometry()), legs);
            }
        }
    }

    // Picture, piece and target must agree in size for a placed picture to fill its target
    // exactly. The targets must also start empty, since state() reads an empty target with a
    // visible piece as unplaced.
    void piecesFillTheirTargets()
    {
        Screen* screen = puzzle();
        for (int i = 0; i < 8; ++i) {
            const Image& p = piece(*screen, i);
            QVERIFY(!p.picture().isNull());
            QCOMPARE(p.picture().size(), p.size());
            QCOMPARE(target(*screen, i).size(), p.size());
            QVERIFY(target(*screen, i).picture().isNull());
            // Two equal pictures would let state() report a piece as placed when its target held
            // the other one.
            for (int j = 0; j < i; ++j)
                QVERIFY(piece(*screen, j).picture() != p.picture());
        }
    }

    // The targets overlap exactly where neighbouring body parts meet.
    void targetsOverlapAsTheBodyParts()
    {
        // Each entry names the upper target first. The search below takes the targets in stored
        // order with i before j, so a pair written the other way round would not match. The same
        // nine pairs are the rows of overlapsGoToTheUpperTarget_data, and the two lists have to
        // change together.
        const std::set<std::pair<QString, QString>> expected{
            {"Image24", "Image18"}, {"Image24", "Image10"}, {"Image20", "Image18"},
            {"Image18", "Image16"}, {"Image18", "Image10"}, {"Image18", "Image21"},
            {"Image16", "Image14"}, {"Image16", "Image12"}, {"Image10", "Image21"},
        };
        Screen* screen = puzzle();
        std::vector<const Control*> targets;
        for (const Control* each : screen->controls())
            if (std::any_of(kPairs.begin(), kPairs.end(), [each](const PairNames& p) { return each->name() == p.target; }))
                targets.push_back(each);
        std::set<std::pair<QString, QString>> found;
        for (std::size_t i = 0; i < targets.size(); ++i)
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                if (targets[i]->geometry().intersects(targets[j]->geometry()))
                    found.insert({targets[i]->name(), targets[j]->name()});
        QCOMPARE(found, expected);
        // The neck target spans 8040 to 9105 by 3300 to 3885 twips, inside the T-shirt's 7170 to
        // 9885 by 3300 to 5850. It can be hit only because it is stored before the T-shirt.
        QVERIFY(named(*screen, "Image18").geometry().contains(named(*screen, "Image24").geometry()));
    }

    // For each piece: every other target, empty and then filled, changes nothing; its own
    // target places it.
    void dropOnTargets_data()
    {
        QTest::addColumn<int>("pair");
        for (int i = 0; i < 8; ++i)
            QTest::newRow(kPairs[i].piece) << i;
    }
    void dropOnTargets()
    {
        QFETCH(int, pair);
        Screen* screen = puzzle();
        // Created before the first drop so that it notes any box from the start; the test can then
        // show that none came before the last placement.
        BoxCloser closer;
        Image& dragged = piece(*screen, pair);
        // A missed drop must leave the piece at its old position as well as leave it visible;
        // state() sees only the latter.
        const QRect home = dragged.geometry();
        for (int other = 0; other < 8; ++other) {
            if (other == pair)
                continue;
            dropOn(*screen, dragged, target(*screen, other));
            QCOMPARE(state(*screen), placedOnly({}));
            QCOMPARE(dragged.geometry(), home);
        }
        // Fills the other seven targets, so that the second round drops the piece on occupied
        // ones.
        std::vector<int> others;
        for (int other = 0; other < 8; ++other) {
            if (other != pair) {
                place(*screen, other);
                others.push_back(other);
            }
        }
        // For pair 2 this reads "PP.PPPPP".
        QString sevenPlaced(8, 'P');
        sevenPlaced[pair] = '.';
        QCOMPARE(state(*screen), sevenPlaced);
        for (int other : others) {
            // If a filled target took the wrong picture, its letter would turn into '?', because
            // it would no longer hold its own piece's picture.
            dropOn(*screen, dragged, target(*screen, other));
            QCOMPARE(state(*screen), sevenPlaced);
        }
        // Seven placed pieces and many wrong drops must not have brought the box; only the
        // placement that follows may.
        QVERIFY(closer.seen().empty());
        place(*screen, pair);
        QCOMPARE(state(*screen), QString(8, 'P'));
        QCOMPARE(closer.seen().size(), std::size_t(1));
    }

    void dropElsewhereChangesNothing_data()
    {
        // Holds either a keyword handled by a branch of the test or, for the two labels, the name
        // of the control to drop on.
        QTest::addColumn<QString>("where");
        QTest::newRow("the instruction") << "Label2";
        QTest::newRow("the back-to-menu link") << "Label1";
        QTest::newRow("another piece") << "piece";
        QTest::newRow("itself, without moving") << "itself";
        QTest::newRow("the bare board") << "board";
        QTest::newRow("the panel beside the silhouette") << "panel";
        QTest::newRow("the back colour right of the board") << "strip";
    }
    void dropElsewhereChangesNothing()
    {
        QFETCH(QString, where);
        Screen* screen = puzzle();
        BoxCloser closer;
        // One screen serves all eight pieces, which works because state() is checked after each
        // drop and must still show nothing placed.
        for (int i = 0; i < 8; ++i) {
            Image& dragged = piece(*screen, i);
            const QPoint grab = frontPoint(*screen, dragged);
            if (where == "itself") {
                // Press and release at the same point, with no move between them.
                press(*screen, grab);
                release(*screen, grab);
            } else if (where == "piece") {
                // The remainder wraps round, so the last piece is dropped on piece 0.
                dropOn(*screen, dragged, piece(*screen, (i + 1) % 8));
            } else if (where == "board") {
                drop(*screen, dragged, {10, 10});
            } else if (where == "panel") {
                // Just right of the panel's left edge at x = 374 and outside all the targets.
                drop(*screen, dragged, {385, 580});
            } else if (where == "strip") {
                drop(*screen, dragged, {810, 300});
            } else {
                dropOn(*screen, dragged, named(*screen, where.toUtf8().constData()));
            }
            // A drag still active here would carry over into the next piece's press.
            QVERIFY(!AutoDrag::active());
            QCOMPARE(state(*screen), placedOnly({}));
        }
        QVERIFY(closer.seen().empty());
    }

    // A drop at a point inside two targets goes to the upper one: the lower target's piece
    // changes nothing there, the upper one's is placed, and the upper target, filled, still
    // takes the drops.
    void overlapsGoToTheUpperTarget_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("neck inside the T-shirt") << "Image24" << "Image18";
        QTest::newRow("neck over the head's bottom") << "Image24" << "Image10";
        QTest::newRow("hanging arm over the T-shirt's left") << "Image20" << "Image18";
        QTest::newRow("T-shirt over the shorts' top") << "Image18" << "Image16";
        QTest::newRow("T-shirt over the head's bottom") << "Image18" << "Image10";
        QTest::newRow("T-shirt over the stretched arm") << "Image18" << "Image21";
        QTest::newRow("shorts over the right leg") << "Image16" << "Image14";
        QTest::newRow("shorts over the left leg") << "Image16" << "Image12";
        QTest::newRow("head over the stretched arm") << "Image10" << "Image21";
    }
    void overlapsGoToTheUpperTarget()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        Screen* screen = puzzle();
        const int upperPair = pairOf(upper.toUtf8().constData());
        const int lowerPair = pairOf(lower.toUtf8().constData());
        const Control& upperTarget = target(*screen, upperPair);
        // The rectangle common to both targets, the only place where the drop could go to either.
        const QRect shared = upperTarget.geometry() & target(*screen, lowerPair).geometry();
        QVERIFY(!shared.isEmpty());
        // A third target may cover part of the shared area. T-shirt and head share 7170 to 9840
        // twips across, with the centre at 8505, but the neck covers 8040 to 9105 there. The
        // search therefore moves sideways, to just left of the neck; a drop at the centre would
        // test the neck instead.
        const QPoint point = frontPoint(*screen, upperTarget, shared);
        // Fails if no free point was found, since frontPoint() then returns (-1, -1).
        QVERIFY(shared.contains(point));

        drop(*screen, piece(*screen, lowerPair), point);
        QCOMPARE(state(*screen), placedOnly({}));
        drop(*screen, piece(*screen, upperPair), point);
        QCOMPARE(state(*screen), placedOnly({upperPair}));
        // The same drop again, now with the upper target filled. The lower target is still empty
        // and would accept this piece, so an unchanged state shows that the drop did not fall
        // through.
        drop(*screen, piece(*screen, lowerPair), point);
        QCOMPARE(state(*screen), placedOnly({upperPair}));
    }

    void neckIsPlacedAnywhereOnItsTarget()
    {
        const int neck = pairOf("Image7");
        Screen* screen = puzzle();
        const QRect area = target(*screen, neck).geometry();
        // QRect's corner points are pixels inside the rectangle, so these are the outermost points
        // that still count as a hit. No control covers the neck target, so all four can be used
        // directly.
        for (QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
            Program::destroyAll();
            // The old pointer died with the screens. The area is a copy of the rectangle and stays
            // usable.
            screen = puzzle();
            drop(*screen, piece(*screen, neck), corner);
            QCOMPARE(state(*screen), placedOnly({neck}));
        }
    }

    // A hidden piece is passed over: a press where it lay reaches what lies beneath.
    void aPlacedPieceLeavesItsPlaceToWhatLiesBeneath()
    {
        const int rightLeg = pairOf("Image2");
        const int leftLeg = pairOf("Image1");
        Screen* screen = puzzle();
        // Image2 is stored before Image1, so while both are visible a press in this shared strip
        // takes Image2.
        const QRect both = piece(*screen, rightLeg).geometry() & piece(*screen, leftLeg).geometry();
        place(*screen, rightLeg);
        drop(*screen, piece(*screen, rightLeg), frontPoint(*screen, piece(*screen, leftLeg)));  // hidden: no drag
        QCOMPARE(state(*screen), placedOnly({rightLeg}));
        // Starts in the strip where the right leg used to be in front. Only if the hidden leg is
        // skipped does the press pick up the left one.
        dragTo(*screen, both.center(), frontPoint(*screen, target(*screen, leftLeg)));
        QCOMPARE(state(*screen), placedOnly({rightLeg, leftLeg}));
    }

    void praiseOnceOnTheEighthPlacement_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("the test's order") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("backwards") << QList<int>{7, 6, 5, 4, 3, 2, 1, 0};
        // A mixed order, so that the praise cannot depend on the last pair of the table being
        // placed last or first.
        QTest::newRow("legs and neck first") << QList<int>{2, 7, 1, 4, 6, 0, 5, 3};
    }
    void praiseOnceOnTheEighthPlacement()
    {
        QFETCH(QList<int>, order);
        Screen* screen = puzzle();
        BoxCloser closer;
        QString behindTheBox;
        // Records the state while the box is still open. Looking only after it closes would not
        // show whether the last piece was placed before the box appeared or after.
        closer.whileOpen = [&] { behindTheBox = state(*screen); };
        QString expected(8, '.');
        for (int pair : order) {
            // Checked before each placement, so it covers the state after none up to seven pieces.
            QVERIFY(closer.seen().empty());
            place(*screen, pair);
            expected[pair] = 'P';
            QCOMPARE(state(*screen), expected);
        }
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(closer.seen()[0].text, kPraise);
        QCOMPARE(closer.seen()[0].title, kTitle);
        QCOMPARE(behindTheBox, QString(8, 'P'));  // the eighth piece stands placed behind the box

        // No piece is left to drag, and no drop brings the box again.
        for (int i = 0; i < 8; ++i) {
            // A hidden piece keeps its geometry, so its former place can still be computed.
            const QPoint former = piece(*screen, i).geometry().center();
            press(*screen, former);
            QVERIFY(!AutoDrag::active());
            release(*screen, former);
            dragTo(*screen, former, target(*screen, i).geometry().center());
        }
        // Lets the event loop run for a moment, so that a box opened with a delay would be noted
        // before the count is checked.
        QTest::qWait(100);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(state(*screen), QString(8, 'P'));
    }

    // The menu's poster opens the puzzle; leaving and coming back keeps every piece where it
    // was, and a finished puzzle comes back finished, without the box.
    void keepsItsStateForTheRun()
    {
        BoxCloser closer;
        Screen* menu = shownScreen(ScreenId::Form1);
        // One round trip: the puzzle's link to the menu, then the menu's poster back to the
        // puzzle. A QVERIFY that fails in here returns from the lambda only; the test is marked as
        // failed but goes on.
        auto backAndForth = [&](Screen* screen) {
            click(*screen, pointOf(named(*screen, "Label1")));
            QVERIFY(menu->isVisible());
            QVERIFY(!screen->isVisible());
            click(*menu, pointOf(named(*menu, "Picture5")));
            QVERIFY(screen->isVisible());
            QVERIFY(!menu->isVisible());
        };

        click(*menu, pointOf(named(*menu, "Picture5")));
        // Looks the screen up without showing it, so a pointer here proves that the click on the
        // poster opened it. Calling puzzle() would open it anyway and hide a dead poster.
        Screen* screen = Program::existing(ScreenId::Form3);
        QVERIFY(screen);
        waitShown(*screen);
        QVERIFY(!menu->isVisible());
        QCOMPARE(state(*screen), placedOnly({}));

        for (int pair : {4, 0, 7})
            place(*screen, pair);
        backAndForth(screen);
        // The same object must come back; a rebuilt screen would have lost the placements.
        QCOMPARE(Program::existing(ScreenId::Form3), screen);
        QCOMPARE(state(*screen), placedOnly({0, 4, 7}));

        // The five pairs still missing after 4, 0 and 7, so the last of them completes the puzzle
        // and brings the box.
        for (int pair : {1, 2, 3, 5, 6})
            place(*screen, pair);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        backAndForth(screen);
        // Gives a second box time to appear after the return before the count is checked.
        QTest::qWait(100);
        QCOMPARE(state(*screen), QString(8, 'P'));
        QCOMPARE(closer.seen().size(), std::size_t(1));
    }

    // The silhouette is the pieces' outline at their targets: with all eight placed, only
    // slivers along the pieces' edges still show it.
    void placedPiecesCoverTheSilhouette()
    {
        Screen* screen = puzzle();
        // Rendered at scale 1.0 so that its pixels line up with those of the grabbed screen, and
        // in the same format so that the colours compare directly.
        const QImage board = renderPicture(QStringLiteral("puzzle_board"), 1.0).convertToFormat(QImage::Format_RGB32);
        // Must be grabbed before the first placement, while the silhouette is still fully visible.
        const QImage before = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        BoxCloser closer;
        for (int i = 0; i < 8; ++i)
            place(*screen, i);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        const QImage after = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // True when any one channel differs by more than the tolerance. With 4, a red of 200
        // against 204 counts as equal, and 200 against 205 as different.
        auto differ = [](QRgb a, QRgb b, int by) {
            return std::abs(qRed(a) - qRed(b)) > by || std::abs(qGreen(a) - qGreen(b)) > by ||
                   std::abs(qBlue(a) - qBlue(b)) > by;
        };
        // The union of the target rectangles, used to check that no part of the silhouette lies
        // outside them.
        QRegion targets;
        for (int i = 0; i < 8; ++i)
            targets += target(*screen, i).geometry();
        int silhouette = 0;
        int solidGrey = 0;
        int uncovered = 0;
        int outsideTargets = 0;
        for (int y = 0; y < board.height(); ++y) {
            for (int x = board.width() / 2; x < board.width(); ++x) {  // the pieces lie left of here
                const QRgb shown = before.pixel(x, y);
                // A pixel that matches the bare board belongs to the background. What remains is
                // the silhouette, found without knowing its shape in advance.
                if (!differ(shown, board.pixel(x, y), 4))
                    continue;
                ++silhouette;
                solidGrey += shown == qRgb(0xc8, 0xc8, 0xc8);
                outsideTargets += !targets.contains(QPoint(x, y));
                // Where the placed pieces left the pixel as it was, the grey still shows.
                uncovered += !differ(after.pixel(x, y), shown, 4);
            }
        }
        // Sums whole rectangles, including empty corners and overlaps, so it is larger than the
        // figure itself. That is why the silhouette is only required to exceed half of it.
        int pieceArea = 0;
        for (int i = 0; i < 8; ++i)
            pieceArea += piece(*screen, i).width() * piece(*screen, i).height();
        // Guards against a silhouette that is missing or hardly drawn, which would make the later
        // checks meaningless. It also ensures that the division below is not by zero.
        QVERIFY2(silhouette > pieceArea / 2, qPrintable(QString::number(silhouette)));
        // At least nine tenths must be the plain grey; the rest may be other shades, such as
        // blended edge pixels.
        QVERIFY(solidGrey > silhouette * 9 / 10);
        QCOMPARE(outsideTargets, 0);
        const double share = double(uncovered) / silhouette;
        qInfo("silhouette %d px, left uncovered %d px (%.3f%%)", silhouette, uncovered, share * 100);
        // Less than half a percent may still show: of 100000 silhouette pixels, 499 would pass and
        // 500 would not.
        QVERIFY2(share < 0.005, qPrintable(QString::number(share)));
    }
};

// Supplies main() and runs the class's slots. As the Q_OBJECT class is declared in a .cpp file,
// its moc output has to be included after it.
QTEST_MAIN(TestForm3)
#include "test_form3.moc"
