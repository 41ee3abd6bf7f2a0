// The three reading-and-writing pages: each click area writes its fixed text into its page's
// feedback label and nothing else happens; the card around the areas answers nothing; each
// page keeps its own label for the whole run; the words and objects lie in their areas.

#include "support/test_support.h"

#include <QApplication>
#include <QMargins>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace velurio;
using namespace velurio::testing;

Q_DECLARE_METATYPE(velurio::ScreenId)

namespace {

const char* const kInstruction = "Hacé click sobre las palabras que comienzan con la  inicial indicada.";

Label& feedbackOf(const Screen& screen)
{
    return control<Label>(screen, "Label3");
}

// A point of the card, given in card pixels, in its screen's coordinates.
QPoint onCard(const Screen& screen, QPoint cardPixel)
{
    return control<PictureBox>(screen, "Picture1").inside()->mapTo(&screen, cardPixel);
}

// The pointer that the control under a point shows: "arrow", "hand", "pencil" or "other".
QString pointerAt(const Screen& screen, QPoint point)
{
    const QWidget* under = screen.childAt(point);
    const QCursor cursor = under ? under->cursor() : screen.cursor();
    if (cursor.shape() == Qt::ArrowCursor)
        return QStringLiteral("arrow");
    if (cursor.shape() == Qt::BitmapCursor) {
        if (cursor.pixmap().cacheKey() == HandPointer().pixmap().cacheKey())
            return QStringLiteral("hand");
        if (cursor.pixmap().cacheKey() == PencilPointer().pixmap().cacheKey())
            return QStringLiteral("pencil");
    }
    return QStringLiteral("other");
}

// The program's windows on show; a page that answers a click stays the only one.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window;
    return shown;
}

void clickArea(Screen& screen, const char* area)
{
    click(screen, pointOf(control(screen, area)));
}

}  // namespace

class TestReadingWriting : public QObject {
    Q_OBJECT

private slots:
    void init() { useProgramScreens(); }
    void cleanup() { Program::destroyAll(); }

    void pagesLookAsDesigned_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::newRow("R") << ScreenId::Form2;
        QTest::newRow("P") << ScreenId::Form4;
        QTest::newRow("M") << ScreenId::Form5;
    }
    void pagesLookAsDesigned()
    {
        QFETCH(ScreenId, page);
        Screen& screen = show(page);
        QCOMPARE(screen.windowTitle(), QStringLiteral("Velurio- Lectoescritura"));
        QCOMPARE(control<Label>(screen, "Label2").caption(), QString::fromUtf8(kInstruction));
        // A page shown for the first time: the band of its feedback label is only blue ground.
        const Label& feedback = feedbackOf(screen);
        QCOMPARE(feedback.caption(), QString());
        const QImage band = screen.grab(feedback.geometry()).toImage();
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                QCOMPARE(band.pixelColor(x, y), QColor(0, 0, 255));
        // The card is its box: sized to the picture, with nothing drawn around it.
        const PictureBox& card = control<PictureBox>(screen, "Picture1");
        QCOMPARE(card.size(), card.picture().size());
        QCOMPARE(card.inside()->geometry(), card.rect());
    }

    // Every click area of every page, clicked with the mouse at its centre.
    void everyAreaWritesItsText_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pointer");
        const struct {
            ScreenId page;
            const char* area;
            const char* under;
            const char* text;
            const char* pointer;
        } rows[] = {
            {ScreenId::Form2, "Image2", "RUIDO", "¡Muy bien!", "hand"},
            {ScreenId::Form2, "Image3", "PAZ", "Mmm... no.", "hand"},
            {ScreenId::Form2, "Image4", "MADERA", "Mmm... no.", "hand"},
            {ScreenId::Form2, "Image5", "CIELO", "Mmm... no.", "hand"},
            {ScreenId::Form2, "Image6", "ROMBO", "¡Muy bien!", "hand"},
            {ScreenId::Form2, "Image7", "PANADERÍA", "Mmm... no.", "hand"},
            {ScreenId::Form2, "Image8", "Rosa", "¡Muy bien!", "hand"},
            {ScreenId::Form2, "Image9", "RÍO", "¡Muy bien!", "hand"},
            {ScreenId::Form4, "Image3", "book", "No, probá otra vez.", "hand"},
            {ScreenId::Form4, "Image4", "glasses", "No, probá otra vez.", "hand"},
            {ScreenId::Form4, "Image5", "bread", "¡Perfecto!", "hand"},
            {ScreenId::Form4, "Image6", "fishbowl", "¡Perfecto!", "hand"},
            {ScreenId::Form4, "Image7", "pear", "¡Perfecto!", "hand"},
            {ScreenId::Form5, "Image1", "bow", "¡Perfecto!", "hand"},
            {ScreenId::Form5, "Image3", "scissors", "Mmm...no.", "pencil"},
            {ScreenId::Form5, "Image4", "butterfly", "¡Muy bien!", "hand"},
            {ScreenId::Form5, "Image5", "apple", "¡Exacto!", "hand"},
            {ScreenId::Form5, "Image6", "wristwatch", "No, probá otra vez", "hand"},
            {ScreenId::Form5, "Image7", "ladybird", "No, probá otra vez", "hand"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s", row.under) << row.page << QString::fromUtf8(row.area) << QString::fromUtf8(row.text)
                                           << QString::fromUtf8(row.pointer);
    }
    void everyAreaWritesItsText()
    {
        QFETCH(ScreenId, page);
        QFETCH(QString, area);
        QFETCH(QString, text);
        QFETCH(QString, pointer);
        Screen& screen = show(page);
        Image& clicked = control<Image>(screen, qPrintable(area));
        const QPoint centre = pointOf(clicked);
        QCOMPARE(screen.childAt(centre), &clicked);  // no other area lies over it
        QVERIFY(clicked.picture().isNull());
        QCOMPARE(pointerAt(screen, centre), pointer);
        BoxCloser closer;
        click(screen, centre);
        QCOMPARE(feedbackOf(screen).caption(), text);
        // The area stays as it was, and nothing else happened: no box, no other page.
        QVERIFY(clicked.visible() && clicked.isEnabled());
        QVERIFY(closer.seen().empty());
        QCOMPARE(shownWindows(), QList<QWidget*>{&screen});
        for (const ScreenId other : {ScreenId::Form1, ScreenId::Form2, ScreenId::Form4, ScreenId::Form5})
            QVERIFY(other == page || !Program::existing(other));
    }

    // The card outside every area: the child, the letter sheet, the ground between the words,
    // the parts of an object that reach out of its area, the first pixel past an area's edge.
    void theCardAroundTheAreasAnswersNothing_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::addColumn<QPoint>("cardPixel");
        QTest::newRow("R girl's face") << ScreenId::Form2 << QPoint(70, 80);
        QTest::newRow("R letter sheet") << ScreenId::Form2 << QPoint(160, 130);
        QTest::newRow("R between the words") << ScreenId::Form2 << QPoint(450, 330);
        QTest::newRow("R left of RUIDO") << ScreenId::Form2 << QPoint(263, 76);
        QTest::newRow("R below PAZ") << ScreenId::Form2 << QPoint(576, 113);
        QTest::newRow("P boy's legs") << ScreenId::Form4 << QPoint(90, 230);
        QTest::newRow("P letter sheet") << ScreenId::Form4 << QPoint(100, 165);
        QTest::newRow("P pear's stalk") << ScreenId::Form4 << QPoint(320, 65);
        QTest::newRow("P fishbowl's side") << ScreenId::Form4 << QPoint(498, 160);
        QTest::newRow("P arm of the glasses") << ScreenId::Form4 << QPoint(250, 312);
        QTest::newRow("P between the objects") << ScreenId::Form4 << QPoint(400, 230);
        QTest::newRow("M girl's face") << ScreenId::Form5 << QPoint(80, 80);
        QTest::newRow("M letter sheet") << ScreenId::Form5 << QPoint(80, 185);
        QTest::newRow("M ladybird's antenna") << ScreenId::Form5 << QPoint(350, 62);
        QTest::newRow("M butterfly's antenna") << ScreenId::Form5 << QPoint(255, 215);
        QTest::newRow("M watch's buckle") << ScreenId::Form5 << QPoint(520, 98);
        QTest::newRow("M watch strap's end") << ScreenId::Form5 << QPoint(520, 262);
        QTest::newRow("M apple's stalk") << ScreenId::Form5 << QPoint(556, 325);
        QTest::newRow("M apple's lower rim") << ScreenId::Form5 << QPoint(552, 418);
    }
    void theCardAroundTheAreasAnswersNothing()
    {
        QFETCH(ScreenId, page);
        QFETCH(QPoint, cardPixel);
        Screen& screen = show(page);
        const PictureBox& card = control<PictureBox>(screen, "Picture1");
        const QPoint point = onCard(screen, cardPixel);
        QCOMPARE(screen.childAt(point), card.inside());
        QCOMPARE(pointerAt(screen, point), QStringLiteral("arrow"));
        BoxCloser closer;
        click(screen, point);
        QCOMPARE(feedbackOf(screen).caption(), QString());
        // Also once the label holds a text: the card neither clears nor replaces it.
        clickArea(screen, page == ScreenId::Form2 ? "Image2" : "Image3");
        const QString written = feedbackOf(screen).caption();
        QVERIFY(!written.isEmpty());
        click(screen, point);
        QCOMPARE(feedbackOf(screen).caption(), written);
        QVERIFY(closer.seen().empty());
        QCOMPARE(shownWindows(), QList<QWidget*>{&screen});
    }

    // The label holds the text of the last click, however many clicks came before.
    void theLastClickWins_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("RUIDO then PAZ") << ScreenId::Form2 << QStringList{"Image2", "Image3"} << "Mmm... no.";
        QTest::newRow("PAZ then RUIDO") << ScreenId::Form2 << QStringList{"Image3", "Image2"} << "¡Muy bien!";
        QTest::newRow("every right word") << ScreenId::Form2 << QStringList{"Image2", "Image6", "Image8", "Image9"}
                                          << "¡Muy bien!";
        QTest::newRow("every right object, P") << ScreenId::Form4 << QStringList{"Image5", "Image6", "Image7"}
                                               << "¡Perfecto!";
        QTest::newRow("every right object, M") << ScreenId::Form5 << QStringList{"Image1", "Image4", "Image5"}
                                               << "¡Exacto!";
        QTest::newRow("one area again after another") << ScreenId::Form5
                                                      << QStringList{"Image6", "Image3", "Image6", "Image6"}
                                                      << "No, probá otra vez";
    }
    void theLastClickWins()
    {
        QFETCH(ScreenId, page);
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        Screen& screen = show(page);
        BoxCloser closer;
        for (const QString& area : clicks)
            clickArea(screen, qPrintable(area));
        QCOMPARE(feedbackOf(screen).caption(), shown);
        QVERIFY(closer.seen().empty());
        QCOMPARE(shownWindows(), QList<QWidget*>{&screen});
    }

    void eachPageKeepsItsOwnLabelAcrossArrowsAndTheMenu()
    {
        BoxCloser closer;
        Screen& menu = show(ScreenId::Form1);
        click(menu, pointOf(control(menu, "Picture3")));
        Screen* first = Program::existing(ScreenId::Form2);
        QVERIFY(first && first->isVisible() && !menu.isVisible());
        waitShown(*first);
        clickArea(*first, "Image2");  // RUIDO
        QCOMPARE(feedbackOf(*first).caption(), QStringLiteral("¡Muy bien!"));

        click(*first, pointOf(control(*first, "Image1")));  // forward
        Screen& second = *Program::existing(ScreenId::Form4);
        QVERIFY(second.isVisible() && !first->isVisible());
        QCOMPARE(feedbackOf(second).caption(), QString());  // the praise on page 1 stays there
        clickArea(second, "Image5");  // bread
        click(second, pointOf(control(second, "Image1")));  // forward
        Screen& third = *Program::existing(ScreenId::Form5);
        QVERIFY(third.isVisible() && !second.isVisible());
        QCOMPARE(feedbackOf(third).caption(), QString());
        clickArea(third, "Image3");  // scissors

        click(third, pointOf(control(third, "Image2")));  // back
        QVERIFY(second.isVisible() && !third.isVisible());
        QCOMPARE(feedbackOf(second).caption(), QStringLiteral("¡Perfecto!"));
        click(second, pointOf(control(second, "Image2")));  // back
        QVERIFY(first->isVisible() && !second.isVisible());
        QCOMPARE(feedbackOf(*first).caption(), QStringLiteral("¡Muy bien!"));
        click(*first, pointOf(control(*first, "Image1")));  // forward
        QCOMPARE(feedbackOf(second).caption(), QStringLiteral("¡Perfecto!"));

        // Out through the menu from page 2: the menu opens page 1 again, and page 2 is as left.
        click(second, pointOf(control(second, "Label1")));
        QVERIFY(menu.isVisible() && !second.isVisible());
        click(menu, pointOf(control(menu, "Picture3")));
        QVERIFY(first->isVisible() && !menu.isVisible());
        QCOMPARE(feedbackOf(*first).caption(), QStringLiteral("¡Muy bien!"));
        click(*first, pointOf(control(*first, "Image1")));
        QCOMPARE(feedbackOf(second).caption(), QStringLiteral("¡Perfecto!"));
        click(second, pointOf(control(second, "Image1")));
        QCOMPARE(feedbackOf(third).caption(), QStringLiteral("Mmm...no."));
        click(third, pointOf(control(third, "Label1")));
        QVERIFY(menu.isVisible() && !third.isVisible());
        click(menu, pointOf(control(menu, "Picture3")));
        QVERIFY(first->isVisible());
        QVERIFY(closer.seen().empty());
    }

    // Each word or object lies within the area built over it and fills most of it; only the
    // parts its description names reach out, on the sides named; no other part of the card lies
    // in the area. Every outline may reach past an area's edge by kEdge pixels (half the
    // stroke and the rounding of twips to pixels).
    void cardWordsAndObjectsLieInTheirAreas_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QMargins>("reach");  // left, top, right, bottom, in card pixels
        const struct {
            ScreenId page;
            const char* card;
            const char* area;
            const char* element;
            QMargins reach;
        } rows[] = {
            {ScreenId::Form2, "card_r", "Image2", "word_ruido", {}},
            {ScreenId::Form2, "card_r", "Image3", "word_paz", {}},
            {ScreenId::Form2, "card_r", "Image4", "word_madera", {}},
            {ScreenId::Form2, "card_r", "Image5", "word_cielo", {}},
            {ScreenId::Form2, "card_r", "Image6", "word_rombo", {}},
            {ScreenId::Form2, "card_r", "Image7", "word_panaderia", {}},
            {ScreenId::Form2, "card_r", "Image8", "word_rosa", {}},
            {ScreenId::Form2, "card_r", "Image9", "word_rio", {}},
            {ScreenId::Form4, "card_p", "Image3", "obj_book", {}},
            {ScreenId::Form4, "card_p", "Image4", "obj_glasses", {50, 0, 0, 0}},       // the left arm
            {ScreenId::Form4, "card_p", "Image5", "obj_bread", {}},
            {ScreenId::Form4, "card_p", "Image6", "obj_fishbowl", {10, 0, 10, 0}},     // the bulging sides
            {ScreenId::Form4, "card_p", "Image7", "obj_pear", {0, 25, 0, 0}},          // the stalk
            {ScreenId::Form5, "card_m", "Image1", "obj_bow", {}},
            {ScreenId::Form5, "card_m", "Image3", "obj_scissors", {}},
            {ScreenId::Form5, "card_m", "Image4", "obj_butterfly", {25, 15, 0, 0}},    // antennae, wing tips
            {ScreenId::Form5, "card_m", "Image5", "obj_apple", {0, 25, 0, 5}},         // stalk, lower rim
            {ScreenId::Form5, "card_m", "Image6", "obj_watch", {0, 15, 0, 10}},        // the strap's ends
            {ScreenId::Form5, "card_m", "Image7", "obj_ladybird", {0, 20, 0, 0}},      // the antennae
        };
        for (const auto& row : rows)
            QTest::addRow("%s", row.element) << row.page << QString::fromUtf8(row.card) << QString::fromUtf8(row.area)
                                             << QString::fromUtf8(row.element) << row.reach;
    }
    void cardWordsAndObjectsLieInTheirAreas()
    {
        QFETCH(ScreenId, page);
        QFETCH(QString, card);
        QFETCH(QString, area);
        QFETCH(QString, element);
        QFETCH(QMargins, reach);
        constexpr int kEdge = 3;
        const auto describe = [](const QRectF& r) {
            return QStringLiteral("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
        };

        // The area as the page builds it, in card pixels.
        Screen& screen = show(page);
        const QRect box = control<Image>(screen, qPrintable(area)).geometry();
        QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(card));
        QVERIFY(renderer.isValid());
        const auto boundsOf = [&renderer](const QString& id) {
            return renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
        };
        QVERIFY(renderer.elementExists(element));
        const QRectF drawn = boundsOf(element);
        const QString where = QStringLiteral("%1 lies at %2, its area at %3").arg(element, describe(drawn), describe(QRectF(box)));

        const QRectF allowed = QRectF(box).marginsAdded(QMarginsF(reach + QMargins(kEdge, kEdge, kEdge, kEdge)));
        QVERIFY2(allowed.contains(drawn), qPrintable(where));
        const QRectF covered = drawn & QRectF(box);
        QVERIFY2(covered.width() >= 0.75 * box.width() && covered.height() >= 0.6 * box.height(), qPrintable(where));

        // The other parts, each drawn alone where it stands: none leaves ink in this area.
        const QStringList parts{"child", "word_ruido", "word_paz", "word_madera", "word_cielo", "word_rombo",
                                "word_panaderia", "word_rosa", "word_rio", "obj_book", "obj_glasses", "obj_bread",
                                "obj_fishbowl", "obj_pear", "obj_bow", "obj_scissors", "obj_butterfly", "obj_apple",
                                "obj_watch", "obj_ladybird"};
        QVERIFY(renderer.elementExists(QStringLiteral("child")));
        for (const QString& other : parts) {
            if (other == element || !renderer.elementExists(other))
                continue;
            QImage alone(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
            alone.fill(Qt::transparent);
            QPainter painter(&alone);
            renderer.render(&painter, other, boundsOf(other));
            painter.end();
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ink += qAlpha(alone.pixel(x, y)) > 32;
            QVERIFY2(ink == 0, qPrintable(QStringLiteral("%1 has %2 pixels in %3's area").arg(other).arg(ink).arg(element)));
        }
    }
};

QTEST_MAIN(TestReadingWriting)
#include "test_reading_writing.moc"
