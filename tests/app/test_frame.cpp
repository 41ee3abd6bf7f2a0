// The application frame: the shared actions, the title screen's arrow, the main menu and
// the exit confirmation, through real input.

#include "support/test_support.h"
#include "main_menu.h"
#include "exit_confirmation.h"
#include "start_up.h"
#include "title_screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace velurio;
using namespace velurio::testing;

namespace {

// Gives the texts in the order of activities(), not in the order they were shown. Tests expect one
// entry at most, so a caption left behind shows up as a second.
QStringList visibleCaptions(const Form1& menu)
{
    QStringList shown;
    for (const Form1::Activity& each : menu.activities())
        if (each.caption.visible())
            shown << each.caption.caption();
    return shown;
}

// Shows the menu as well as returning it. The cast is unchecked and rests on ScreenId::Form1
// standing for a Form1.
Form1& menu()
{
    return static_cast<Form1&>(show(ScreenId::Form1));
}

}  // namespace

// Its slots run one after another, each table row on freshly set up screens.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void init() { useProgramScreens(); }
    // Several tests expect a screen not to exist yet, which holds because the screens of the row
    // before are destroyed here.
    void cleanup() { Program::destroyAll(); }

    // Shared actions

    void playSoundCueOpensTheCueBesideTheProgram()
    {
        // A bare device without a screen, so the cue is tried on its own.
        MMControl device;
        PlaySoundCue(device, cues::fx90);
        QCOMPARE(device.deviceType(), QStringLiteral("WaveAudio"));
        QCOMPARE(device.fileName(), QCoreApplication::applicationDirPath() + QStringLiteral("/fx 90.wav"));
        // The sound files must lie beside the test program itself, for that is the folder
        // applicationDirPath() names.
        QVERIFY(QFile::exists(device.fileName()));
        QVERIFY(device.isOpen());
        PlaySoundCue(device, cues::okay);  // again on a control that has played: a fresh start
        QCOMPARE(device.fileName(), QCoreApplication::applicationDirPath() + QStringLiteral("/OKAY!.wav"));
        QVERIFY(device.isOpen());
    }

    // The opens column separates two kinds of failure: a file that cannot be opened as a cue, and
    // one that opens but cannot be played.
    void missingOrBrokenCueIsSilenceAndNothingElse_data()
    {
        QTest::addColumn<QByteArray>("content");  // null: no file at all
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("opens");
        QTest::newRow("missing") << QByteArray() << false << false;
        // An empty array is not a null one: this row writes a file of no bytes, while the row
        // above writes none.
        QTest::newRow("empty") << QByteArray("") << false << false;
        QTest::newRow("a folder in its place") << QByteArray() << true << false;
        // Opened, and the sound back end fails to decode it: silence.
        QTest::newRow("not a wave") << QByteArray("RIFF\x04\0\0\0junk", 12) << false << true;
        // The length is given because the content holds zero bytes, at which a plain C string
        // would end.
        QTest::newRow("truncated wave") << QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22) << false << true;
    }
    void missingOrBrokenCueIsSilenceAndNothingElse()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(bool, opens);
        const QString path = QDir::temp().filePath(QStringLiteral("velurio-cue-test.wav"));
        // One of these two clears what an interrupted run may have left, be it a file or a folder;
        // the other does nothing.
        QFile::remove(path);
        QDir().rmdir(path);
        if (folder)
            QVERIFY(QDir().mkdir(path));
        else if (!content.isNull()) {
            // Lives in this block alone, so it is closed and its bytes are on disk before the
            // device opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        MMControl device;
        device.setDeviceType(QStringLiteral("WaveAudio"));
        device.setFileName(path);
        // Sent before Open, so the device must also bear a command while nothing is open.
        device.setCommand(QStringLiteral("Prev"));
        device.setCommand(QStringLiteral("Open"));
        device.setCommand(QStringLiteral("Play"));
        QCOMPARE(device.isOpen(), opens);
        QTest::qWait(200);  // the back end tries, and fails quietly
        // In the rows that never opened, Stop and Close reach a closed device and must pass
        // without effect.
        device.setCommand(QStringLiteral("Stop"));
        device.setCommand(QStringLiteral("Close"));
        QVERIFY(!device.isOpen());
        QFile::remove(path);
        QDir().rmdir(path);
    }

    void successBoxShowsPraiseAndClosesByAnyButton_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(BoxCloser::Answer::Ok);
        QTest::newRow("Cancel") << int(BoxCloser::Answer::Cancel);
        QTest::newRow("Esc") << int(BoxCloser::Answer::Escape);
        QTest::newRow("Enter") << int(BoxCloser::Answer::Enter);
        QTest::newRow("close button") << int(BoxCloser::Answer::CloseButton);
    }
    void successBoxShowsPraiseAndClosesByAnyButton()
    {
        QFETCH(int, answer);
        BoxCloser closer{BoxCloser::Answer(answer)};
        bool modal = false;
        // Has to be read while the box stands; after SuccessBox returns there is no modal window
        // left to see.
        closer.whileOpen = [&] { modal = QApplication::activeModalWidget() != nullptr; };
        SuccessBox(QStringLiteral("¡Perfecto!"), QStringLiteral("Sonidos"));
        QCOMPARE(closer.seen().size(), std::size_t(1));
        const BoxSeen& box = closer.seen().front();
        QCOMPARE(box.title, QStringLiteral("Sonidos"));
        QCOMPARE(box.text, QStringLiteral("¡Perfecto!"));
        QCOMPARE(box.icon, QMessageBox::Warning);  // the exclamation icon
        QCOMPARE(box.buttons.size(), 2);
        // Depending on the desktop the label comes with or without its mnemonic mark, so the
        // default is compared with the form this box really has.
        QCOMPARE(box.defaultButton, box.buttons.contains("&OK") ? QStringLiteral("&OK") : QStringLiteral("OK"));
        QVERIFY(modal);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void whileTheBoxStandsNoScreenTakesInput()
    {
        Form1& screen = menu();
        Image& lightSwitch = control<Image>(screen, "Image1");
        BoxCloser closer;
        // Clicks the light switch behind the box. Without the box that click creates Form6, so its
        // absence afterwards shows that the modal box held the click back.
        closer.whileOpen = [&] { click(screen, pointOf(lightSwitch)); };
        SuccessBox(QStringLiteral("¡Bravo!"), QStringLiteral("Prueba"));
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QVERIFY(!Program::existing(ScreenId::Form6));
    }

    void praiseBoxSpeaksASpanishDesktopsWords()
    {
        // Loaded before the box is made, so that its buttons get their words from this language.
        loadDesktopLanguage(QLocale(QStringLiteral("es_AR")));
        BoxCloser closer;
        SuccessBox(QStringLiteral("¡Excelente!"), QStringLiteral("Sonidos"));
        QStringList buttons = closer.seen().front().buttons;
        // Mnemonic marks and button order differ between desktops, so both are taken out before
        // comparing.
        buttons.replaceInStrings(QStringLiteral("&"), QString());
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Aceptar", "Cancelar"}));
    }

    // The title screen

    void titleArrowStopsTheCueAndShowsTheMenu()
    {
        auto& title = static_cast<Form17&>(show(ScreenId::Form17));
        // The cue must be open first, or finding it closed after the click would prove nothing.
        QVERIFY(title.MMControl1.isOpen());
        click(title, pointOf(control(title, "Image4")));
        QVERIFY(!title.MMControl1.isOpen());
        QVERIFY(!title.isVisible());
        QVERIFY(Program::existing(ScreenId::Form1)->isVisible());
    }

    // The main menu

    void menuCutOutsAreTheBackdropSeamlessly()
    {
        Form1& screen = menu();
        const PictureBox& backdrop = control<PictureBox>(screen, "Picture1");
        const QImage whole = backdrop.picture().pixmap().toImage();
        const QImage shown = screen.grab().toImage();
        for (const Form1::Activity& each : screen.activities()) {
            // The picture's place within its parent, used below as the rectangle to cut from the
            // backdrop.
            const QRect box = each.picture.geometry();
            QVERIFY(each.picture.picture() != backdrop.picture());
            QCOMPARE(each.picture.size(), box.size());
            const QRect onScreen(each.picture.mapTo(&screen, QPoint(0, 0)), box.size());
            // Both sides are brought to one pixel format, since images in different formats
            // compare unequal even where they look the same.
            QCOMPARE(shown.copy(onScreen).convertToFormat(QImage::Format_RGB32),
                     whole.copy(box).convertToFormat(QImage::Format_RGB32));
        }
        QVERIFY(control<PictureBox>(screen, "Picture2").picture() == control<PictureBox>(screen, "Picture3").picture());
    }

    void captionFollowsTheLastActivityMovedOver_data()
    {
        // Empty for no press, "wall" for the bare wall, otherwise the name of the control to press
        // on.
        QTest::addColumn<QString>("pressedOn");
        QTest::newRow("no button held") << QString();
        QTest::newRow("button pressed on the bare wall") << "wall";
        QTest::newRow("button pressed on an activity") << "Picture8";
    }
    void captionFollowsTheLastActivityMovedOver()
    {
        QFETCH(QString, pressedOn);
        Form1& screen = menu();
        const QPoint bareWall(30, 200);  // below the light switch
        if (!pressedOn.isEmpty()) {
            const QPoint at = pressedOn == "wall" ? bareWall : pointOf(control(screen, qPrintable(pressedOn)));
            // The button stays down through all the moves below, to show that captions follow the
            // pointer during a drag too.
            press(screen, at);
        }
        // One caption may already show in the row that pressed on an activity; otherwise there may
        // be none.
        QVERIFY(visibleCaptions(screen).size() <= 1);
        for (const Form1::Activity& each : screen.activities()) {
            moveTo(screen, pointOf(each.picture));
            QCOMPARE(visibleCaptions(screen), QStringList{each.caption.caption()});
        }
        const QStringList last = visibleCaptions(screen);
        // Passing over things that are no activities must leave the last caption standing, not
        // clear it.
        for (const char* elsewhere : {"Image1", "Label9"}) {
            moveTo(screen, pointOf(control(screen, elsewhere)));
            QCOMPARE(visibleCaptions(screen), last);
        }
        moveTo(screen, bareWall);
        QCOMPARE(visibleCaptions(screen), last);
        moveTo(screen, pointOf(screen.activities()[0].picture));
        if (!pressedOn.isEmpty())
            release(screen, pointOf(screen.activities()[0].picture));
        QVERIFY2(screen.isVisible() && !Program::existing(ScreenId::Form2), "a press elsewhere is no click");
    }

    void threeCaptionsTakeTwoLines()
    {
        Form1& screen = menu();
        for (const Form1::Activity& each : screen.activities()) {
            const QFontMetrics metrics(toQFont({"Bodoni MT Black", 18, Black}));
            // A text wider than its label has to wrap; the widths are measured with the font given
            // here.
            const bool twoLines = metrics.horizontalAdvance(each.caption.caption()) > each.caption.width();
            const bool expected = QStringList{"Figuras geométricas y colores", "Secuencias temporales",
                                              "Ubicación espacial"}.contains(each.caption.caption());
            QCOMPARE(twoLines, expected);
            // Room for one or two lines, with 8 pixels of tolerance because a line's full height
            // includes space the letters do not fill.
            QVERIFY(each.caption.height() >= (twoLines ? 2 : 1) * metrics.height() - 8);
        }
    }

    void draggingACaptionChangesNothing()
    {
        Form1& screen = menu();
        // Index 4 is the activity captioned "Sonidos", as the end of the test confirms.
        const Form1::Activity& sounds = screen.activities()[4];
        moveTo(screen, pointOf(sounds.picture));
        press(screen, pointOf(sounds.caption));
        // Unlike a drag begun on the wall or on a picture, one begun on a caption must not move
        // the caption along.
        for (const Form1::Activity& each : screen.activities())
            moveTo(screen, pointOf(each.picture));
        release(screen, pointOf(screen.activities()[0].picture));
        QCOMPARE(visibleCaptions(screen), QStringList{"Sonidos"});
        QVERIFY(screen.isVisible());
        QVERIFY(!Program::existing(ScreenId::Form2));
    }

    void lightSwitchShowsOneConfirmation()
    {
        Form1& screen = menu();
        click(screen, pointOf(control(screen, "Image1")));
        Screen* confirmation = Program::existing(ScreenId::Form6);
        QVERIFY(confirmation && confirmation->isVisible());
        QVERIFY(screen.isVisible());
        click(screen, pointOf(control(screen, "Image1")));
        // Counts the visible windows with this title, so a second confirmation made by the second
        // click would give 2.
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += window->isVisible() && window->windowTitle() == QStringLiteral("Sorvaldo- Salida");
        QCOMPARE(shown, 1);
    }

    // The exit confirmation

    void confirmationLooksAsDesigned()
    {
        Screen& confirmation = show(ScreenId::Form6);
        QCOMPARE(confirmation.geometry(), QRect(338, 256, 292, 151));
        QCOMPARE(confirmation.windowTitle(), QStringLiteral("Sorvaldo- Salida"));
        QCOMPARE(focusedControl(), &control(confirmation, "Command1"));
        QCOMPARE(control<CommandButton>(confirmation, "Command1").caption(), QStringLiteral("Sí"));
    }

    void spaceOnFirstShowingAnswersSi()
    {
        auto& confirmation = static_cast<Form6&>(show(ScreenId::Form6));
        key(confirmation, Qt::Key_Space);
        // Sí does not end the program at once: it starts this timer, and the end comes with its
        // tick.
        QVERIFY(confirmation.Timer1.enabled());
        QVERIFY(confirmation.MMControl1.isOpen());
        QTRY_VERIFY_WITH_TIMEOUT(programEnded(), 2000);
    }

    void confirmationStates_data()
    {
        QTest::addColumn<QStringList>("clicks");
        // The state right after the clicks, before the timer's tick can close the window.
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<bool>("ends");
        QTest::newRow("No hides, nothing ends") << QStringList{"No"} << false << false;
        QTest::newRow("Sí ends at the tick") << QStringList{"Sí"} << true << true;
        // No hides the window but does not stop the timer that Sí has started.
        QTest::newRow("Sí then No still ends") << QStringList{"Sí", "No"} << false << true;
        QTest::newRow("Sí twice ends once") << QStringList{"Sí", "Sí"} << true << true;
        QTest::newRow("No, switch again, No") << QStringList{"No", "switch", "No"} << false << false;
        QTest::newRow("the close button is No") << QStringList{"close"} << false << false;
    }
    void confirmationStates()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, shownAfter);
        QFETCH(bool, ends);
        Form1& screen = menu();
        click(screen, pointOf(control(screen, "Image1")));
        auto& confirmation = static_cast<Form6&>(*Program::existing(ScreenId::Form6));
        // Clicks sent before the window is on the screen might be lost.
        QVERIFY(QTest::qWaitForWindowExposed(&confirmation));
        for (const QString& what : clicks) {
            if (what == "switch")
                click(screen, pointOf(control(screen, "Image1")));
            else if (what == "close")
                confirmation.close();
            else
                click(confirmation, pointOf(control(confirmation, what == "Sí" ? "Command1" : "Command2")));
        }
        QCOMPARE(confirmation.isVisible(), shownAfter);
        QVERIFY(screen.isVisible());
        QCOMPARE(confirmation.Timer1.enabled(), ends);
        // Long enough for the tick to have come. In the rows that must not end, the same wait
        // gives a wrong ending time to show itself.
        QTest::qWait(700);
        QCOMPARE(programEnded(), ends);
        if (ends)
            QVERIFY(!screen.isVisible());
    }

    void endingClosesEveryScreenAndDevice()
    {
        auto& title = static_cast<Form17&>(show(ScreenId::Form17));
        QVERIFY(title.MMControl1.isOpen());
        show(ScreenId::Form1);
        auto& confirmation = static_cast<Form6&>(show(ScreenId::Form6));
        // Leaves the menu existing but hidden, so the ending also meets a screen that is not on
        // view.
        show(ScreenId::Form1).hide();
        click(confirmation, pointOf(control(confirmation, "Command1")));
        QTRY_VERIFY_WITH_TIMEOUT(programEnded(), 2000);
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!window->isVisible());
        // The arrow was not clicked here, so it is the ending that must close the title's cue.
        QVERIFY(!title.MMControl1.isOpen());
        QVERIFY(!confirmation.MMControl1.isOpen());
    }

    void endingWhileAPraiseBoxStandsClosesTheBoxToo()
    {
        auto& confirmation = static_cast<Form6&>(show(ScreenId::Form6));
        // Starts the timer, whose tick must then arrive while the praise box below is waiting.
        click(confirmation, pointOf(control(confirmation, "Command1")));
        QElapsedTimer waited;
        waited.start();
        // Returns just because the ending closes the box; if it did not, the test would hang here.
        SuccessBox(QStringLiteral("¡Perfecto!"), QStringLiteral("Sonidos"));  // nobody answers it
        QVERIFY(programEnded());
        QVERIFY(waited.elapsed() < 2000);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void closeButtonOfAFullScreenAsksToLeave()
    {
        Form1& screen = menu();
        screen.close();
        // The close request is turned down: the menu stays and the question appears instead.
        QVERIFY(screen.isVisible());
        QVERIFY(Program::existing(ScreenId::Form6) && Program::existing(ScreenId::Form6)->isVisible());
        QVERIFY(!programEnded());
    }
};

// The application object made here is shared by all tests, so they run in one process.
QTEST_MAIN(TestFrame)
#include "test_frame.moc"
