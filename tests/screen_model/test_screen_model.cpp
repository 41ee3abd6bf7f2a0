// The screen model through real input: layering and input, focus, automatic drag, picture
// identity and the lifetime of screens.

#include "support/test_support.h"
#include "screen_model/auto_drag.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace velurio;
using namespace velurio::testing;

namespace {

// Builds one screen of overlapping, hidden, nested and draggable controls, then drives it with
// simulated mouse and keyboard input. Handlers set up in the constructor append lines to the
// screen's events list, and tests compare that list, or a filtered part of it, with the lines they
// expect. Program makes the screen through the factory installed before each test, and cleanup
// destroys it, so no test sees another's events.
class Playground final : public Screen {
public:
    explicit Playground(ScreenId id = ScreenId::Form2)
        : Screen({.id = id, .caption = QStringLiteral("Prueba"), .place = {1500, 1500, 12285, 9600}, .back = 0x00C0FFFF})
    {
        // The casts give the braced list one element type, which the loop needs to deduce it. Each
        // lambda copies the pointer, so it keeps naming its own control after the loop ends.
        for (Control* control : {static_cast<Control*>(&Behind), static_cast<Control*>(&UnderLabel),
                                 static_cast<Control*>(&Transparent), static_cast<Control*>(&UnderHidden),
                                 static_cast<Control*>(&InBox), static_cast<Control*>(&Box),
                                 static_cast<Control*>(&Piece), static_cast<Control*>(&Command1),
                                 static_cast<Control*>(&Command2)})
            control->onClick = [this, control] { events << "Click " + control->name(); };
        Box.onMouseMove = [this] { events << "MouseMove Picture1"; };
        for (Control* control : {static_cast<Control*>(&Target), static_cast<Control*>(&Piece)}) {
            control->onDragOver = [this, control](Control& source) {
                events << "DragOver " + control->name() + " from " + source.name();
            };
            control->onDragDrop = [this, control](Control& source) {
                events << "DragDrop " + control->name() + " from " + source.name();
            };
        }
        onDragDrop = [this](Control& source) { events << "DragDrop screen from " + source.name(); };
        // Not the stored order: a text box in the middle, stored last.
        setFocusOrder({&Text1, &Command1, &Text2, &Command2});
    }

    void Load() override
    {
        ++loads;
        visibleAtLoad = isVisible();
    }

    QStringList events;
    int loads = 0;
    bool visibleAtLoad = true;

    // Front has no handler and lies over part of Behind.
    Image& Front = add<Image>({.name = "Image1", .place = {0, 0, 1500, 1500}});
    // Controls added earlier lie in front. In pixels Image1 covers 0 to 100 and this one 50 to 150
    // on both axes, so offset 10, 10 here is screen point 60, 60 and hits Image1, while 90, 90 is
    // 140, 140 and is uncovered. Reordering these members changes what the clicks reach.
    Image& Behind = add<Image>({.name = "Image2", .place = {750, 750, 1500, 1500}, .picture = "forward_arrow", .stretch = true});
    Label& Transparent = add<Label>({.name = "Label1", .place = {3000, 0, 1500, 750}, .caption = QStringLiteral("hola"), .transparent = true});
    Image& UnderLabel = add<Image>({.name = "Image3", .place = {3000, 0, 3000, 1500}});
    Image& Hidden = add<Image>({.name = "Image4", .place = {6000, 0, 1500, 1500}, .visible = false});
    Image& UnderHidden = add<Image>({.name = "Image5", .place = {6000, 0, 1500, 1500}});
    // Covers 300 by 200 pixels with its child in the top left 100 by 100, so offset 250, 150 is
    // the box's own surface. The border shifts the child by 2 pixels each way, from 0, 200 to 2,
    // 202 on the screen.
    PictureBox& Box = add<PictureBox>({.name = "Picture1", .place = {0, 3000, 4500, 3000}, .picture = "handprints", .border = true});
    Image& InBox = add<Image>(Box, {.name = "Image6", .place = {0, 0, 1500, 1500}});
    // Has a click handler as well as automatic drag, so a test that sees no click from it shows
    // that the drag took the press.
    Image& Piece = add<Image>({.name = "Image7", .place = {6000, 3000, 1500, 1500}, .picture = "window_icon_32",
                               .stretch = true, .autoDrag = true, .dragIcon = "window_icon_32"});
    Label& Caption = add<Label>({.name = "Label2", .place = {9000, 3000, 1500, 750}, .caption = QStringLiteral("x"), .autoDrag = true});
    Image& Target = add<Image>({.name = "Image8", .place = {6000, 6000, 1500, 1500}});
    TextBox& Text1 = add<TextBox>({.name = "Text1", .place = {300, 7500, 2000, 500}, .border = true});
    CommandButton& Command1 = add<CommandButton>({.name = "Command1", .place = {3000, 7500, 1500, 600}, .caption = QStringLiteral("Uno")});
    CommandButton& Command2 = add<CommandButton>({.name = "Command2", .place = {5000, 7500, 1500, 600}, .caption = QStringLiteral("Dos")});
    TextBox& Text2 = add<TextBox>({.name = "Text2", .place = {7000, 7500, 2000, 500}, .border = true});
};

// The downcast holds because the factories in these tests build nothing but Playground. The caller
// gets a plain pointer that it must not delete, and that is valid until cleanup destroys the
// screens.
Playground* shown(ScreenId id = ScreenId::Form2)
{
    auto* screen = static_cast<Playground*>(Program::Show(id));
    waitShown(*screen);
    return screen;
}

}  // namespace

class TestScreenModel : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Program::setFactory([](ScreenId id) { return std::make_unique<Playground>(id); });
    }
    void cleanup() { Program::destroyAll(); }

    void twipsAndColours()
    {
        // Fifteen twips make a pixel: 12285 / 15 = 819. 5122 / 15 is 341.47 and gives 341, 9760 /
        // 15 is 650.67 and gives 651, so the result goes to the nearest pixel, not simply down.
        QCOMPARE(pixels(12285), 819);
        QCOMPARE(pixels(9600), 640);
        QCOMPARE(pixels(5122), 341);   // rounded down
        QCOMPARE(pixels(9760), 651);   // rounded up
        // Colour numbers hold blue in the highest of the three colour bytes and red in the lowest:
        // 0x00C0FFFF is blue C0, or 192, with green and red at 255. The two named colours below
        // come from the application palette instead.
        QCOMPARE(toQColor(0x00FF0000), QColor(0, 0, 255));
        QCOMPARE(toQColor(0x00C0FFFF), QColor(255, 255, 192));
        QCOMPARE(toQColor(colours::WindowBackground), QApplication::palette().color(QPalette::Base));
        QCOMPARE(toQColor(colours::TooltipBackground), QApplication::palette().color(QPalette::ToolTipBase));
        // Point sizes become pixels at 96 to the inch: 14.25 * 96 / 72 = 19 and 9.75 * 96 / 72 =
        // 13.
        QCOMPARE(toQFont({"Comic Sans MS", 14.25}).pixelSize(), 19);
        QCOMPARE(toQFont({"Comic Sans MS", 9.75}).pixelSize(), 13);
    }

    void screenIsPlacedAndSizedInTwips()
    {
        Playground* screen = shown();
        QCOMPARE(screen->geometry(), QRect(100, 100, 819, 640));
        QCOMPARE(screen->Piece.geometry(), QRect(400, 200, 100, 100));
        // Children of a bordered picture box are measured from inside the border.
        QCOMPARE(screen->InBox.mapTo(screen, QPoint(0, 0)), QPoint(2, 202));
    }

    void mouseGoesToTheFrontmostVisibleControl_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("overlap: the front control has no handler") << "overlap" << "";
        QTest::newRow("the part of the back control nobody covers") << "behind" << "Click Image2";
        QTest::newRow("a transparent label takes its click") << "label" << "Click Label1";
        QTest::newRow("a hidden control is passed over") << "hidden" << "Click Image5";
        QTest::newRow("a picture box's child") << "inbox" << "Click Image6";
        QTest::newRow("a picture box where no child is") << "box" << "Click Picture1";
        QTest::newRow("an image without a picture takes its click") << "under label" << "Click Image3";
        QTest::newRow("the bare screen") << "screen" << "";
    }
    void mouseGoesToTheFrontmostVisibleControl()
    {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        Playground* screen = shown();
        // The points need a live screen, so the rows carry only a key into this map. Each row's
        // key must be in it, since looking up a missing one yields QPoint(0, 0), which lies on
        // Image1 and produces no click event. The last point is clear of every control.
        const QMap<QString, QPoint> points{
            {"overlap", pointOf(screen->Behind, {10, 10})},
            {"behind", pointOf(screen->Behind, {90, 90})},
            {"label", pointOf(screen->Transparent)},
            {"hidden", pointOf(screen->UnderHidden)},
            {"inbox", pointOf(screen->InBox)},
            {"box", pointOf(screen->Box, {250, 150})},
            {"under label", pointOf(screen->UnderLabel, {150, 75})},
            {"screen", QPoint(800, 620)},
        };
        click(*screen, points[where]);
        QCOMPARE(screen->events.filter("Click").join('|'), expected);
    }

    void pictureBoxMouseMoveOnlyWhereNoChildCovers()
    {
        Playground* screen = shown();
        moveTo(*screen, pointOf(screen->InBox));
        QVERIFY(screen->events.isEmpty());
        moveTo(*screen, pointOf(screen->Box, {250, 150}));
        QCOMPARE(screen->events, QStringList{"MouseMove Picture1"});
    }

    void pressAndReleaseOnAnotherControlIsNoClick()
    {
        Playground* screen = shown();
        press(*screen, pointOf(screen->Behind, {90, 90}));
        moveTo(*screen, pointOf(screen->UnderHidden));
        release(*screen, pointOf(screen->UnderHidden));
        QVERIFY(screen->events.isEmpty());
    }

    void focusFollowsTheFocusOrder()
    {
        Playground* screen = shown();
        QCOMPARE(focusedControl(), &screen->Text1);
        // Starts from Text1, the first in the order, and wraps back to it after Command2. The
        // order is the one given to setFocusOrder; by declaration Command2 would come before
        // Text2.
        const QList<Control*> forward{&screen->Command1, &screen->Text2, &screen->Command2, &screen->Text1};
        for (Control* expected : forward) {
            key(*screen, Qt::Key_Tab);
            QCOMPARE(focusedControl(), expected);
        }
        key(*screen, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedControl(), &screen->Command2);
        screen->Text2.hide();  // a hidden control is passed over
        key(*screen, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedControl(), &screen->Command1);
        key(*screen, Qt::Key_Space);
        QCOMPARE(screen->events, QStringList{"Click Command1"});
    }

    void enterAndEscInATextBoxDoNothing()
    {
        Playground* screen = shown();
        type(*screen, QStringLiteral("tambor"));
        key(*screen, Qt::Key_Return);
        key(*screen, Qt::Key_Enter);
        key(*screen, Qt::Key_Escape);
        QVERIFY(screen->events.isEmpty());
        QCOMPARE(screen->Text1.text(), QStringLiteral("tambor"));
        QCOMPARE(focusedControl(), &screen->Text1);
    }

    void pasteKeepsOneLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("closing line break") << "" << 0 << "tambor\n" << "tambor";
        QTest::newRow("two lines") << "" << 0 << "tam\nbor" << "tam";
        QTest::newRow("desktop line ends") << "" << 0 << "tam\r\nbor" << "tam";
        QTest::newRow("line separator") << "" << 0 << "tam\u2028bor" << "tam";
        QTest::newRow("into typed text") << "ab" << 1 << "x\ny" << "axb";
        QTest::newRow("only a break") << "ab" << 2 << "\n" << "ab";
        // 32767 is the default maximum length of a QLineEdit; the rest of the paste is cut off.
        QTest::newRow("a long line") << "" << 0 << QString(100000, u't') << QString(32767, u't');
    }
    void pasteKeepsOneLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Playground* screen = shown();
        type(*screen, typed);
        screen->Text1.edit().setCursorPosition(caret);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(screen->windowHandle(), QKeySequence::Paste);
        QCOMPARE(screen->Text1.text(), kept);
        // The caret moves by the number of characters that were kept: with ab, caret 1 and a paste
        // of x, break, y, the text is axb and the caret stands at 1 + 3 - 2 = 2.
        QCOMPARE(screen->Text1.edit().cursorPosition(), caret + kept.size() - typed.size());  // after the paste
    }

    void dragDeliversDragOverAndDropWithTheSource()
    {
        Playground* screen = shown();
        // The press alone starts the drag and swaps the pointer; it sends no drag event. The three
        // moves give four DragOver lines because the one that crosses from source to target is
        // reported to both, first to the control left and then to the one entered.
        press(*screen, pointOf(screen->Piece));
        QVERIFY(AutoDrag::active());
        QVERIFY(QApplication::overrideCursor());  // the drag icon is the pointer
        moveTo(*screen, pointOf(screen->Piece, {60, 60}));
        moveTo(*screen, pointOf(screen->Target, {20, 20}));
        moveTo(*screen, pointOf(screen->Target, {40, 40}));
        release(*screen, pointOf(screen->Target, {40, 40}));
        QCOMPARE(screen->events, (QStringList{
                                     "DragOver Image7 from Image7",  // over the source itself
                                     "DragOver Image7 from Image7",  // leaving it
                                     "DragOver Image8 from Image7",  // entering the target
                                     "DragOver Image8 from Image7",  // moving over it
                                     "DragDrop Image8 from Image7",
                                 }));
        QVERIFY(!AutoDrag::active());
        QVERIFY(!QApplication::overrideCursor());
    }

    void pressAndReleaseWithoutMoveDropsOnItselfWithoutClick()
    {
        Playground* screen = shown();
        press(*screen, pointOf(screen->Piece));
        release(*screen, pointOf(screen->Piece));
        QCOMPARE(screen->events, QStringList{"DragDrop Image7 from Image7"});
    }

    void dropWhereNoControlIsGoesToTheScreen()
    {
        Playground* screen = shown();
        dragTo(*screen, pointOf(screen->Piece), QPoint(800, 620));
        // The filter is needed because leaving Image7 adds DragOver lines of its own.
        QCOMPARE(screen->events.filter("DragDrop"), QStringList{"DragDrop screen from Image7"});
    }

    void controlWithoutDragIconDragsAnOutline()
    {
        Playground* screen = shown();
        press(*screen, pointOf(screen->Caption));
        QVERIFY(AutoDrag::active());
        QVERIFY(!QApplication::overrideCursor());
        moveTo(*screen, pointOf(screen->Caption) + QPoint(-100, 50));
        // A QPointer turns null when its widget is destroyed, which is how the last check can tell
        // that the outline was deleted and not just hidden.
        QPointer<QWidget> outline;
        for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<Control*>(child) && child->isVisible())
                outline = child;
        QVERIFY(outline);
        // The outline moves by as much as the pointer did: from 600, 200 to 500, 250, still 100 by
        // 50.
        QCOMPARE(outline->geometry(), screen->Caption.geometry().translated(-100, 50));
        QVERIFY(screen->Caption.visible());  // the control itself stays where it is
        QCOMPARE(screen->Caption.geometry(), QRect(600, 200, 100, 50));
        release(*screen, pointOf(screen->Caption) + QPoint(-100, 50));
        QVERIFY(!outline);  // gone with the drag
    }

    void hidingTheSourceEndsTheDrag()
    {
        Playground* screen = shown();
        // Replaces the logging handler from the constructor, so the target's own DragOver lines
        // are missing here. The first move over the target hides the source; the second move and
        // the release must then find no drag, or there would be a second hide line or a drop.
        screen->Target.onDragOver = [screen](Control& source) {
            screen->events << "hide " + source.name();
            source.hide();
        };
        press(*screen, pointOf(screen->Piece));
        moveTo(*screen, pointOf(screen->Target));
        moveTo(*screen, pointOf(screen->Target, {10, 10}));
        release(*screen, pointOf(screen->Target, {10, 10}));
        QCOMPARE(screen->events.filter("hide").size(), 1);
        QVERIFY(screen->events.filter("DragDrop").isEmpty());
        QVERIFY(!AutoDrag::active());
    }

    void praiseBoxDuringADragEndsItWithoutDrop()
    {
        Playground* screen = shown();
        screen->Target.onDragOver = [](Control&) { SuccessBox(QStringLiteral("¡Bien!"), QStringLiteral("Prueba")); };
        // Must exist before the move that opens the box, since the box is opened from inside that
        // move's handling. One box seen means the second move did not open another.
        BoxCloser closer;
        press(*screen, pointOf(screen->Piece));
        moveTo(*screen, pointOf(screen->Target));
        moveTo(*screen, pointOf(screen->Target, {10, 10}));
        release(*screen, pointOf(screen->Target, {10, 10}));
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QVERIFY(screen->events.filter("DragDrop").isEmpty());
    }

    void picturesCompareByIdentity()
    {
        const Picture first = Picture::load(QStringLiteral("forward_arrow"));
        const Picture second = Picture::load(QStringLiteral("forward_arrow"));
        QVERIFY(first != second);  // same content, separate objects
        QVERIFY(first.pixmap().toImage() == second.pixmap().toImage());
        const Picture shared = first;
        QVERIFY(shared == first);
        QVERIFY(Picture() != first);
        Playground* screen = shown();
        QVERIFY(screen->Target.picture() != screen->Piece.picture());
        screen->Target.setPicture(screen->Piece.picture());
        QVERIFY(screen->Target.picture() == screen->Piece.picture());
    }

    void loadRunsOnceBeforeTheScreenIsVisible()
    {
        Playground* screen = shown();
        QCOMPARE(screen->loads, 1);
        QVERIFY(!screen->visibleAtLoad);
        // These changes are made to see whether they survive hiding and showing: Show must hand
        // back the same object, not build a new one, and must not run Load again.
        screen->Transparent.setCaption(QStringLiteral("cambiado"));
        screen->Piece.hide();
        screen->hide();
        QCOMPARE(Program::Show(ScreenId::Form2), screen);
        QCOMPARE(screen->loads, 1);
        QCOMPARE(screen->Transparent.caption(), QStringLiteral("cambiado"));
        QVERIFY(!screen->Piece.visible());
    }

    void showScreenShowsTheTargetBeforeHidingTheCurrent()
    {
        Playground* first = shown(ScreenId::Form2);
        QStringList order;
        // Logs show and hide events under the watched screen's object name, so the name has to be
        // set before those events arrive. Returning false lets the event go on to the screen.
        struct Recorder : QObject {
            QStringList* order;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
                    *order << watched->objectName() + (event->type() == QEvent::Show ? " shown" : " hidden");
                return false;
            }
        } recorder;
        recorder.order = &order;
        first->setObjectName("first");
        first->installEventFilter(&recorder);
        // The second screen is built inside ShowScreen, so the filter has to be attached here to
        // catch its first show. The lambda refers to the local recorder, so it must not build a
        // screen after this test returns; the next init replaces it.
        Program::setFactory([&recorder](ScreenId id) {
            auto screen = std::make_unique<Playground>(id);
            screen->setObjectName("second");
            screen->installEventFilter(&recorder);
            return screen;
        });
        first->ShowScreen(ScreenId::Form4);
        QCOMPARE(order, (QStringList{"second shown", "first hidden"}));
        QVERIFY(Program::existing(ScreenId::Form4)->isVisible());
        Program::existing(ScreenId::Form4)->removeEventFilter(&recorder);
        first->removeEventFilter(&recorder);
    }
};

QTEST_MAIN(TestScreenModel)
#include "test_screen_model.moc"
