// The two sounds pages: the loudspeaker, the typed answer judged by "Corrección", and the
// state each page keeps for the whole run.

#include "support/test_support.h"
#include "activities/sounds/answer_check.h"
#include "activities/sounds/form11.h"
#include "activities/sounds/form12.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace velurio;
using namespace velurio::testing;

namespace {

// What differs between the two pages, so that one test body can run on both. The first strings are
// control names and texts as UTF-8 literals; feedback names the label that carries the hint for a
// wrong answer.
struct Page {
    ScreenId id;
    const char* feedback;
    const char* praise;
    const char* word;  // a right answer, as a child might type it
};

// The two words are cased differently on purpose of the check: "tambor" and "Elefante" must both
// pass, since case does not count.
const Page kDrum{ScreenId::Form11, "Label4", "¡Perfecto!", "tambor"};
const Page kElephant{ScreenId::Form12, "Label7", "¡Excelente!", "Elefante"};

// Test rows carry a plain int, which this turns into a page: 11 is the drum, and every other value
// gives the elephant, so a new page needs its own case here.
const Page& pageFor(int which)
{
    return which == 11 ? kDrum : kElephant;
}

// Types into the page's text box as a child does: click into it, then the keys.
void typeAnswer(Screen& screen, const QString& text)
{
    // Select all and Delete empty the box first, so a second call replaces the earlier answer
    // instead of adding to it; with empty text the box is simply left empty.
    TextBox& box = control<TextBox>(screen, "Text1");
    click(screen, pointOf(box));
    box.edit().selectAll();
    QTest::keyClick(&box.edit(), Qt::Key_Delete);
    typeInto(box.edit(), text);
}

// A right answer opens a modal box inside this click, and the click returns only once that box is
// closed. A BoxCloser must therefore be alive before the call whenever the answer may be right.
void pressCorreccion(Screen& screen)
{
    click(screen, pointOf(control(screen, "Command1")));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. init and cleanup surround each row, not just each function, so a hint or
// a hidden label left by one row does not reach the next.
class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void init() { useProgramScreens(); }
    void cleanup() { Program::destroyAll(); }

    void capitalsUseTheSingleCharacterMapping()
    {
        // Accented letters that have a capital of their own change like any other letter.
        QCOMPARE(capitalised(QStringLiteral("tambór ñandú")), QStringLiteral("TAMBÓR ÑANDÚ"));
        // Full Unicode upper-casing would turn ß into "SS" and lengthen the text; here each
        // character maps to one character or stays as it is.
        QCOMPARE(capitalised(QStringLiteral("straße")), QStringLiteral("STRAßE"));
        QCOMPARE(capitalised(QStringLiteral(" a1-b ")), QStringLiteral(" A1-B "));
        // The combining accent and the two halves of the emoji's surrogate pair have no capitals
        // and must come through unchanged.
        QCOMPARE(capitalised(QStringLiteral("e\u0301😀")), QStringLiteral("E\u0301😀"));
    }

    // Only case is forgiven: a space at either end or inside, an accent, a plural or an empty box
    // makes the answer wrong. "tambor" is right on the drum page and wrong on the elephant page,
    // which shows that each page has its own word.
    void answerCheck_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QList<std::pair<QString, bool>> drum{
            {"tambor", true}, {"Tambor", true}, {"tAmBoR", true}, {"TAMBOR", true},
            {" tambor", false}, {"tambor ", false}, {"tam bor", false}, {"tambores", false},
            {"tambór", false}, {"", false}, {"piano", false},
        };
        const QList<std::pair<QString, bool>> elephant{
            {"elefante", true}, {"ELEFANTE", true}, {"eLeFaNtE", true}, {"elefánte", false},
            {"elefantes", false}, {" elefante", false}, {"ele fante", false}, {"", false}, {"tambor", false},
        };
        // The quotes in the row name make leading and trailing spaces visible, so ' tambor' and
        // 'tambor ' can be told apart in the test log.
        for (const auto& [typed, right] : drum)
            QTest::addRow("drum '%s'", qPrintable(typed)) << 11 << typed << right;
        for (const auto& [typed, right] : elephant)
            QTest::addRow("elephant '%s'", qPrintable(typed)) << 12 << typed << right;
    }
    void answerCheck()
    {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Screen& screen = show(pageFor(page).id);
        const Label& feedback = control<Label>(screen, pageFor(page).feedback);
        typeAnswer(screen, typed);
        BoxCloser closer;
        pressCorreccion(screen);
        // Judging must not rewrite the box: case and spaces stay as typed, even though the
        // comparison ignores case.
        QCOMPARE(control<TextBox>(screen, "Text1").text(), typed);
        if (right) {
            QCOMPARE(closer.seen().size(), std::size_t(1));
            QCOMPARE(closer.seen().front().text, QString::fromUtf8(pageFor(page).praise));
            QCOMPARE(closer.seen().front().title, QStringLiteral("Sonidos"));
            QVERIFY(!feedback.visible());
            // On a fresh page a right first answer leaves the caption at its initial empty text.
            QCOMPARE(feedback.caption(), QString());
        } else {
            QVERIFY(closer.seen().empty());
            QVERIFY(feedback.visible());
            QCOMPARE(feedback.caption(), QStringLiteral("No, probá de nuevo."));
        }
    }

    // The hint stands until a right answer, which hides the label, its caption kept, before
    // the praise box opens; nothing shows it again.
    void wrongThenRightThenWrongThenRight_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("drum") << 11;
        QTest::newRow("elephant") << 12;
    }
    // One page, four answers in a row: "trompeta" is wrong and shows the hint, the word is right,
    // "violín" is wrong, and the word in capitals is right again. The praise count goes 0, 1, 1,
    // 2.
    void wrongThenRightThenWrongThenRight()
    {
        QFETCH(int, page);
        Screen& screen = show(pageFor(page).id);
        const Label& feedback = control<Label>(screen, pageFor(page).feedback);
        const QString hint = QStringLiteral("No, probá de nuevo.");
        const QString word = QString::fromUtf8(pageFor(page).word);
        BoxCloser closer;
        QList<bool> shownWhileOpen;
        QStringList captionWhileOpen;
        // Runs while the praise box is still open, before the closer answers it, so the lists
        // record the label as the child sees it behind the box and not after it has gone.
        closer.whileOpen = [&] {
            shownWhileOpen << feedback.visible();
            captionWhileOpen << feedback.caption();
        };
        typeAnswer(screen, QStringLiteral("trompeta"));
        pressCorreccion(screen);
        QVERIFY(feedback.visible());
        QCOMPARE(feedback.caption(), hint);
        typeAnswer(screen, word);
        pressCorreccion(screen);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(shownWhileOpen, QList<bool>{false});
        QCOMPARE(captionWhileOpen, QStringList{hint});
        QVERIFY(!feedback.visible());
        QCOMPARE(feedback.caption(), hint);
        typeAnswer(screen, QStringLiteral("violín"));
        pressCorreccion(screen);
        QVERIFY(!feedback.visible());  // hidden for the rest of the run
        // The count still at 1 shows that "violín" was not praised, which the hidden label alone
        // could not tell.
        QCOMPARE(closer.seen().size(), std::size_t(1));
        typeAnswer(screen, word.toUpper());
        pressCorreccion(screen);
        QCOMPARE(closer.seen().size(), std::size_t(2));
        // The extra parentheses keep the comma inside the braces from being read by the QCOMPARE
        // macro as an argument separator.
        QCOMPARE(shownWhileOpen, (QList<bool>{false, false}));
    }

    void theCheckNeitherMovesTheFocusNorPlaysASound()
    {
        // MMControl1 and TypedAnswer are reached through Form11, not Screen, so the reference is
        // cast; the cast holds only because this id yields a Form11.
        auto& screen = static_cast<Form11&>(show(ScreenId::Form11));
        QCOMPARE(focusedControl(), &control(screen, "Text1"));
        type(screen, QStringLiteral("tambor"));
        key(screen, Qt::Key_Return);  // Enter runs nothing
        QCOMPARE(control<Label>(screen, "Label4").caption(), QString());
        key(screen, Qt::Key_Tab);
        QCOMPARE(focusedControl(), &control(screen, "Command1"));
        BoxCloser closer;
        // Space presses the focused button, so the check runs from the keyboard without a mouse
        // click that could itself move the focus.
        key(screen, Qt::Key_Space);
        QCOMPARE(closer.seen().size(), std::size_t(1));
        QCOMPARE(screen.focusWidget(), &control(screen, "Command1"));  // the window's focus, kept
        // The player has not been opened, so neither the check nor the praise started a sound.
        QVERIFY(!screen.MMControl1.isOpen());
        QCOMPARE(screen.TypedAnswer, QStringLiteral("tambor"));
    }

    // Unlike the first page, this one opens with the button focused, so Space at once judges the
    // empty box, which counts as a wrong answer.
    void secondPageStartsOnCorreccion()
    {
        Screen& screen = show(ScreenId::Form12);
        QCOMPARE(focusedControl(), &control(screen, "Command1"));
        key(screen, Qt::Key_Space);
        QCOMPARE(control<Label>(screen, "Label7").caption(), QStringLiteral("No, probá de nuevo."));
    }

    void loudspeakersPlayTheirCues()
    {
        auto& drum = static_cast<Form11&>(show(ScreenId::Form11));
        click(drum, pointOf(control(drum, "Image6")));
        QVERIFY(drum.MMControl1.isOpen());
        // The leading slash makes the whole file name match, not just its ending, while leaving
        // the folder open.
        QVERIFY(drum.MMControl1.fileName().endsWith(QStringLiteral("/tambores.wav")));
        auto& elephant = static_cast<Form12&>(show(ScreenId::Form12));
        click(elephant, pointOf(control(elephant, "Image6")));
        QVERIFY(elephant.MMControl1.fileName().endsWith(QStringLiteral("/elefante.wav")));
        QVERIFY(control<Image>(drum, "Image6").picture() != control<Image>(elephant, "Image6").picture());
    }

    void pagesKeepTheirStateAcrossArrowsAndTheMenu()
    {
        Screen& drum = show(ScreenId::Form11);
        // Lives to the end of the function, so it is already there to close the praise box that
        // the first right answer opens.
        BoxCloser closer;
        typeAnswer(drum, QStringLiteral("tambor"));
        pressCorreccion(drum);
        click(drum, pointOf(control(drum, "Image1")));  // forward arrow
        // existing() is used instead of show() so that the test does not open the page itself: the
        // arrow click must have done it.
        Screen& elephant = *Program::existing(ScreenId::Form12);
        QVERIFY(elephant.isVisible() && !drum.isVisible());
        typeAnswer(elephant, QStringLiteral("jirafa"));
        pressCorreccion(elephant);
        click(elephant, pointOf(control(elephant, "Image2")));  // back arrow
        QVERIFY(drum.isVisible() && !elephant.isVisible());
        click(drum, pointOf(control(drum, "Label1")));  // back to the menu
        Screen& menu = *Program::existing(ScreenId::Form1);
        QVERIFY(menu.isVisible() && !drum.isVisible());
        click(menu, pointOf(control(menu, "Picture7")));
        QVERIFY(drum.isVisible());
        QCOMPARE(control<TextBox>(drum, "Text1").text(), QStringLiteral("tambor"));
        QVERIFY(!control<Label>(drum, "Label4").visible());
        QCOMPARE(static_cast<Form11&>(drum).TypedAnswer, QStringLiteral("tambor"));
        // The elephant page is off the screen by now, yet its hint and text are still held,
        // separate from the drum's.
        QCOMPARE(control<Label>(elephant, "Label7").caption(), QStringLiteral("No, probá de nuevo."));
        QCOMPARE(control<TextBox>(elephant, "Text1").text(), QStringLiteral("jirafa"));
    }

    void theElephantStandsWhollyAboveItsName()
    {
        // The opaque "ELEFANTE" lies in front of the bottom of the elephant's box: whatever the
        // picture draws there, stretched into its box, is cut off.
        Screen& screen = show(ScreenId::Form12);
        Image& elephant = control<Image>(screen, "Image3");
        // The name's box in the elephant's own coordinates, clipped to the picture. With the
        // elephant at (100, 50) and the name at (120, 200), its corner becomes (20, 150).
        const QRect name = control(screen, "Label5").geometry().translated(-elephant.pos()) & elephant.rect();
        // Without an overlap the check below would pass without testing anything.
        QVERIFY(!name.isEmpty());
        QImage drawn(elephant.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        // Empty flags leave out the window background and child widgets, so a pixel with alpha
        // above 0 in the transparent image was painted by the control itself.
        elephant.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        const auto inkedRows = [&](const QRect& area) {
            QList<int> rows;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qAlpha(drawn.pixel(x, y)) > 0) {
                        // One inked pixel is enough; leaving the inner loop here lists each row
                        // once, in order from the top.
                        rows.append(y);
                        break;
                    }
            return rows;
        };
        // A picture that failed to draw would also have nothing under the name, so over half of
        // the rows must hold ink first.
        QVERIFY2(inkedRows(drawn.rect()).size() > drawn.height() / 2, "the elephant is drawn");
        const QList<int> hidden = inkedRows(name);
        // The rows are in ascending order, so the first and last give the extent. value() returns
        // 0 for an index outside the list, which lets the message be built even when no row is
        // hidden.
        QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("drawn under the name on rows %1 to %2 of the box")
                                                  .arg(hidden.value(0)).arg(hidden.value(hidden.size() - 1))));
    }

    void pastedTextIsJudgedAsTheBoxHoldsIt_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("right");
        // The box keeps only what comes before the first line break, so this row ends up as the
        // right word and the next as "tam".
        QTest::newRow("the word and a line break") << "tambor\n" << "tambor" << true;
        QTest::newRow("the word broken over two lines") << "tam\nbor" << "tam" << false;
        // The box is expected to cut long text at 32767 characters.
        QTest::newRow("100,000 characters") << QString(100000, u't') << QString(32767, u't') << false;
        QTest::newRow("emoji") << "🥁 tambor" << "🥁 tambor" << false;
        // The accent is a separate character after the o; it is neither dropped nor ignored, so
        // the word is wrong.
        QTest::newRow("combining accent") << "tambo\u0301r" << "tambo\u0301r" << false;
    }
    void pastedTextIsJudgedAsTheBoxHoldsIt()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(bool, right);
        Screen& screen = show(ScreenId::Form11);
        TextBox& box = control<TextBox>(screen, "Text1");
        QApplication::clipboard()->setText(pasted);
        // The shortcut is sent to the window and not to the box; it lands in Text1 because this
        // page opens with the focus there.
        QTest::keySequence(screen.windowHandle(), QKeySequence::Paste);
        // Compared before the button is pressed, so a failure here points to what the box accepted
        // and not to the judging.
        QCOMPARE(box.text(), held);
        BoxCloser closer;
        pressCorreccion(screen);
        QCOMPARE(closer.seen().size(), right ? 1u : 0u);
        QCOMPARE(control<Label>(screen, "Label4").caption(), right ? QString() : QStringLiteral("No, probá de nuevo."));
    }
};

// Supplies a main that creates the QApplication widgets need. The .moc include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSounds)
#include "test_sounds.moc"
