// The three spatial-location pages through real clicks: what each dog answers, which control
// takes a click where boxes overlap, the dog hidden behind the doghouse, and the hint each page
// keeps over the run.

#include "support/test_support.h"

#include <QSvgRenderer>
#include <QTest>

using namespace velurio;
using namespace velurio::testing;

namespace {

struct DogRow {
    ScreenId page;
    const char* dog;
    bool right;
    const char* text;  // the praise of the right dog, the hint of a wrong one
};

const DogRow kDogs[] = {
    {ScreenId::Form8, "Image5", true, "¡Muy bien!"},
    {ScreenId::Form8, "Image2", false, "Mmm...no, ése está al LADO."},
    {ScreenId::Form8, "Image3", false, "No, ese perrito está ADELANTE."},
    {ScreenId::Form8, "Image4", false, "No, ése está ADELANTE de la casita."},
    {ScreenId::Form9, "Image3", true, "¡Excelente, lo encontraste!"},
    {ScreenId::Form9, "Image2", false, "No, ese perrito está al LADO."},
    {ScreenId::Form9, "Image4", false, "Mmm... seguí buscando."},
    {ScreenId::Form9, "Image5", false, "No, ése no es."},
    {ScreenId::Form10, "Image2", true, "¡Bravo, lo lograste!"},
    {ScreenId::Form10, "Image4", false, "No, ese perrito está ARRIBA de la casa."},
    {ScreenId::Form10, "Image3", false, "Mmm... seguí buscando"},
    {ScreenId::Form10, "Image5", false, "No, ése no es..."},
};

const char* pageName(ScreenId page)
{
    return page == ScreenId::Form8 ? "Form8" : page == ScreenId::Form9 ? "Form9" : "Form10";
}

// What a click on the control answers; null where nothing should happen.
const DogRow* answerOf(ScreenId page, const QString& control)
{
    for (const DogRow& row : kDogs)
        if (row.page == page && control == QLatin1String(row.dog))
            return &row;
    return nullptr;
}

const DogRow& wrongDog(ScreenId page, int which = 0)
{
    for (const DogRow& row : kDogs)
        if (row.page == page && !row.right && which-- == 0)
            return row;
    qFatal("no such wrong dog");
}

Label& feedback(const Screen& screen)
{
    return control<Label>(screen, "Label3");
}

// Off the screen when the region is empty, so that a click there answers nothing.
QPoint centreOfLargest(const QRegion& region)
{
    QRect largest;
    for (const QRect& rect : region)
        if (rect.width() * rect.height() > largest.width() * largest.height())
            largest = rect;
    return largest.isEmpty() ? QPoint(-1, -1) : largest.center();
}

// A point of the area where `top` is the frontmost control: the boxes of the controls stored
// before it are taken away.
QPoint frontPoint(const Screen& screen, QRegion area, const Control& top)
{
    for (const Control* each : screen.controls()) {
        if (each == &top)
            break;
        if (each->visible())
            area -= each->geometry();
    }
    return centreOfLargest(area);
}

QPoint frontPoint(const Screen& screen, const Control& top)
{
    return frontPoint(screen, top.geometry(), top);
}

// A point of the green ground that no control covers.
QPoint groundPoint(const Screen& screen)
{
    QRegion ground(screen.rect());
    for (const Control* each : screen.controls())
        ground -= each->geometry();
    return centreOfLargest(ground);
}

struct Answered {
    std::vector<BoxSeen> boxes;
    QString feedback;
};

Answered clickAt(Screen& screen, QPoint point)
{
    BoxCloser closer;
    click(screen, point);
    return {closer.seen(), feedback(screen).caption()};
}

// The click answered as `row` says, or did nothing where row is null; `before` is the hint
// the feedback label held.
void expectAnswer(const Answered& answered, const DogRow* row, const QString& before)
{
    if (row && row->right) {
        QCOMPARE(answered.boxes.size(), std::size_t(1));
        QCOMPARE(answered.boxes.front().text, QString::fromUtf8(row->text));
        QCOMPARE(answered.boxes.front().title, QStringLiteral("Perritos"));
        QCOMPARE(answered.feedback, before);
    } else if (row) {
        QVERIFY(answered.boxes.empty());
        QCOMPARE(answered.feedback, QString::fromUtf8(row->text));
    } else {
        QVERIFY(answered.boxes.empty());
        QCOMPARE(answered.feedback, before);
    }
}

// Shows `shown` and checks that it alone of the area and the menu is on the desktop.
void expectOnly(ScreenId shown)
{
    for (ScreenId id : {ScreenId::Form1, ScreenId::Form8, ScreenId::Form9, ScreenId::Form10}) {
        const Screen* screen = Program::existing(id);
        QCOMPARE(screen && screen->isVisible(), id == shown);
    }
}

QImage rendered(const char* picture)
{
    return renderPicture(QString::fromUtf8(picture), 1.0).convertToFormat(QImage::Format_ARGB32);
}

QRgb colourOf(QRgb pixel)
{
    return pixel & RGB_MASK;
}

}  // namespace

class TestSpatialLocation : public QObject {
    Q_OBJECT

private slots:
    void init() { useProgramScreens(); }
    void cleanup() { Program::destroyAll(); }

    void everyDogAnswers_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kDogs)); ++i)
            QTest::addRow("%s %s", pageName(kDogs[i].page), kDogs[i].dog) << i;
    }
    void everyDogAnswers()
    {
        QFETCH(int, row);
        const DogRow& dog = kDogs[row];
        Screen& screen = show(dog.page);
        const Image& image = control<Image>(screen, dog.dog);
        QCOMPARE(image.cursor().shape(), Qt::BitmapCursor);  // the hand
        expectAnswer(clickAt(screen, frontPoint(screen, image)), &dog, QString());
    }

    // Where two boxes overlap, the one stored first takes the click; the doghouse answers
    // nothing, so on top it swallows the click on the dog beneath.
    void overlapsGoToTheControlOnTop_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("beneath");
        QTest::addColumn<QRect>("shared");  // twips: left, top, right, bottom
        auto row = [](ScreenId page, const char* top, const char* beneath, QRect shared) {
            QTest::addRow("%s %s over %s", pageName(page), top, beneath) << page << QString::fromUtf8(top)
                                                                        << QString::fromUtf8(beneath) << shared;
        };
        row(ScreenId::Form8, "Image5", "Image1", QRect(QPoint(5640, 2280), QPoint(6870, 3405)));
        row(ScreenId::Form8, "Image3", "Image1", QRect(QPoint(7320, 4200), QPoint(8310, 5745)));
        row(ScreenId::Form8, "Image1", "Image2", QRect(QPoint(3480, 3240), QPoint(4080, 5265)));
        row(ScreenId::Form9, "Image4", "Image1", QRect(QPoint(4800, 4440), QPoint(6360, 5745)));
        row(ScreenId::Form9, "Image4", "Image3", QRect(QPoint(4800, 4440), QPoint(5115, 5370)));
        row(ScreenId::Form9, "Image1", "Image3", QRect(QPoint(3480, 3120), QPoint(5115, 5370)));
        row(ScreenId::Form10, "Image4", "Image1", QRect(QPoint(5280, 2160), QPoint(6840, 3420)));
        row(ScreenId::Form10, "Image1", "Image2", QRect(QPoint(7920, 3720), QPoint(8070, 5625)));
    }
    void overlapsGoToTheControlOnTop()
    {
        QFETCH(ScreenId, page);
        QFETCH(QString, top);
        QFETCH(QString, beneath);
        QFETCH(QRect, shared);
        Screen& screen = show(page);
        const Control& onTop = control(screen, qPrintable(top));
        const QRect overlap = onTop.geometry() & control(screen, qPrintable(beneath)).geometry();
        const Twips twips{shared.left(), shared.top(), shared.right() - shared.left(), shared.bottom() - shared.top()};
        QCOMPARE(overlap, twips.toPixels());
        const QPoint point = frontPoint(screen, overlap, onTop);
        QVERIFY(overlap.contains(point));
        expectAnswer(clickAt(screen, point), answerOf(page, top), QString());
    }

    // The brown dog of the second page lies behind the doghouse: it answers only in the strip
    // of its box left of the house's box, transparent corner included, and a click on its
    // head where the child sees it inside the house's box goes to the house.
    void dogBehindTheHouseAnswersOnlyInTheFreeStrip_data()
    {
        QTest::addColumn<QString>("part");  // an element of the dog's picture, or "" for its corner
        QTest::addColumn<bool>("inStrip");
        QTest::newRow("head inside the house's box") << QStringLiteral("head") << false;
        QTest::newRow("head in the strip") << QStringLiteral("head") << true;
        QTest::newRow("front leg in the strip") << QStringLiteral("front_leg") << true;
        QTest::newRow("transparent corner of the strip") << QString() << true;
    }
    void dogBehindTheHouseAnswersOnlyInTheFreeStrip()
    {
        QFETCH(QString, part);
        QFETCH(bool, inStrip);
        Screen& screen = show(ScreenId::Form9);
        const QRect dogBox = control(screen, "Image3").geometry();
        const QRect houseBox = control(screen, "Image1").geometry();
        const QRect strip(dogBox.topLeft(), QPoint(houseBox.left() - 1, dogBox.bottom()));
        QVERIFY(strip.width() > 10);

        QPoint point = dogBox.topLeft() + QPoint(1, 1);
        if (!part.isEmpty()) {
            QSvgRenderer svg(QStringLiteral(":/pictures/dog_brown.svg"));
            const QRect drawn = svg.boundsOnElement(part).toRect().translated(dogBox.topLeft());
            point = (drawn & (inStrip ? strip : houseBox)).center();
        }
        QCOMPARE(strip.contains(point), inStrip);

        // The child sees the dog's own drawing at the point, or the green through its corner.
        const QImage dog = rendered("dog_brown");
        const QPoint local = point - dogBox.topLeft();
        QCOMPARE(qAlpha(dog.pixel(local)), part.isEmpty() ? 0 : 255);
        const QImage page = screen.grab().toImage();
        if (!part.isEmpty())
            QCOMPARE(colourOf(page.pixel(point)), colourOf(dog.pixel(local)));

        expectAnswer(clickAt(screen, point), inStrip ? answerOf(ScreenId::Form9, "Image3") : nullptr, QString());
    }

    // On the rendered second page the brown dog shows left of the house's wall and wherever
    // the house's picture is transparent, and is hidden wherever the house is drawn.
    void dogBehindTheHouseIsDrawnBehindIt()
    {
        Screen& screen = show(ScreenId::Form9);
        const QImage page = screen.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage dog = rendered("dog_brown");
        const QImage house = rendered("doghouse");
        const QRect dogBox = control(screen, "Image3").geometry();
        const QRect houseBox = control(screen, "Image1").geometry();
        const QRect yellowBox = control(screen, "Image4").geometry();
        QCOMPARE(dog.size(), dogBox.size());
        QCOMPARE(house.size(), houseBox.size());

        int shownInStrip = 0;
        int shownOverTheRoof = 0;
        int hidden = 0;
        for (int y = dogBox.top(); y <= dogBox.bottom(); ++y) {
            for (int x = dogBox.left(); x <= dogBox.right(); ++x) {
                const QPoint at(x, y);
                if (yellowBox.contains(at))
                    continue;
                const QRgb dogPixel = dog.pixel(at - dogBox.topLeft());
                const QRgb housePixel = houseBox.contains(at) ? house.pixel(at - houseBox.topLeft()) : qRgba(0, 0, 0, 0);
                const QRgb shown = colourOf(page.pixel(at));
                if (qAlpha(housePixel) == 255) {
                    QCOMPARE(shown, colourOf(housePixel));
                    hidden += qAlpha(dogPixel) == 255;
                } else if (qAlpha(housePixel) == 0 && qAlpha(dogPixel) == 255) {
                    QCOMPARE(shown, colourOf(dogPixel));
                    (houseBox.contains(at) ? shownOverTheRoof : shownInStrip) += 1;
                }
            }
        }
        QVERIFY2(shownInStrip > 1000, qPrintable(QString::number(shownInStrip)));
        QVERIFY2(hidden > 2000, qPrintable(QString::number(hidden)));
        QVERIFY(shownOverTheRoof > 0);
    }

    // Two wrong dogs: only the second hint. Then the right dog: the hint stands while the
    // praise box does and after, and the right dog praises again at each click.
    void theLastHintStaysThroughThePraise_data()
    {
        QTest::addColumn<ScreenId>("page");
        for (ScreenId page : {ScreenId::Form8, ScreenId::Form9, ScreenId::Form10})
            QTest::newRow(pageName(page)) << page;
    }
    void theLastHintStaysThroughThePraise()
    {
        QFETCH(ScreenId, page);
        Screen& screen = show(page);
        const DogRow& first = wrongDog(page, 0);
        const DogRow& second = wrongDog(page, 2);
        const DogRow* right = nullptr;
        for (const DogRow& row : kDogs)
            if (row.page == page && row.right)
                right = &row;

        auto clickDog = [&](const DogRow& row) { return clickAt(screen, frontPoint(screen, control(screen, row.dog))); };
        expectAnswer(clickDog(first), &first, QString());
        expectAnswer(clickDog(second), &second, QString::fromUtf8(first.text));

        BoxCloser closer(BoxCloser::Answer::Cancel);
        QStringList whileOpen;
        closer.whileOpen = [&] { whileOpen << feedback(screen).caption() + (feedback(screen).visible() ? QString() : QStringLiteral(" (hidden)")); };
        const QPoint rightPoint = frontPoint(screen, control(screen, right->dog));
        click(screen, rightPoint);
        click(screen, rightPoint);
        QCOMPARE(closer.seen().size(), std::size_t(2));
        for (const BoxSeen& seen : closer.seen())
            QCOMPARE(seen.text, QString::fromUtf8(right->text));
        const QString hint = QString::fromUtf8(second.text);
        QCOMPARE(whileOpen, QStringList({hint, hint}));
        QCOMPARE(feedback(screen).caption(), hint);
        QVERIFY(feedback(screen).visible());
    }

    // The doghouse, the instruction, the feedback label and the green ground answer nothing:
    // the hint stays, no box opens, the page stays.
    void quietPlacesDoNothing_data()
    {
        QTest::addColumn<ScreenId>("page");
        QTest::addColumn<QString>("place");  // a control, or "" for the ground
        for (ScreenId page : {ScreenId::Form8, ScreenId::Form9, ScreenId::Form10}) {
            QTest::addRow("%s doghouse", pageName(page)) << page << QStringLiteral("Image1");
            QTest::addRow("%s instruction", pageName(page)) << page << QStringLiteral("Label2");
            QTest::addRow("%s feedback", pageName(page)) << page << QStringLiteral("Label3");
            QTest::addRow("%s ground", pageName(page)) << page << QString();
        }
    }
    void quietPlacesDoNothing()
    {
        QFETCH(ScreenId, page);
        QFETCH(QString, place);
        Screen& screen = show(page);
        const DogRow& wrong = wrongDog(page);
        expectAnswer(clickAt(screen, frontPoint(screen, control(screen, wrong.dog))), &wrong, QString());

        QPoint point = groundPoint(screen);
        if (!place.isEmpty()) {
            const Control& quiet = control(screen, qPrintable(place));
            QCOMPARE(quiet.cursor().shape(), Qt::ArrowCursor);
            point = frontPoint(screen, quiet);
        }
        expectAnswer(clickAt(screen, point), nullptr, QString::fromUtf8(wrong.text));
        expectOnly(page);
    }

    // From the menu through the three pages with the arrows and back with the links: each page
    // keeps its own hint.
    void eachPageKeepsItsHint()
    {
        const QString hint8 = QString::fromUtf8(wrongDog(ScreenId::Form8, 1).text);
        const QString hint9 = QString::fromUtf8(wrongDog(ScreenId::Form9, 2).text);
        const QString hint10 = QString::fromUtf8(wrongDog(ScreenId::Form10, 0).text);
        auto go = [](ScreenId from, const char* through, ScreenId to) {
            Screen& screen = *Program::existing(from);
            click(screen, pointOf(control(screen, through)));
            expectOnly(to);
            waitShown(*Program::existing(to));
        };
        auto hintOn = [](ScreenId page, const DogRow& dog) {
            Screen& screen = *Program::existing(page);
            click(screen, frontPoint(screen, control(screen, dog.dog)));
        };
        auto captionOf = [](ScreenId page) { return feedback(*Program::existing(page)).caption(); };

        show(ScreenId::Form1);
        go(ScreenId::Form1, "Picture10", ScreenId::Form8);
        QCOMPARE(captionOf(ScreenId::Form8), QString());
        hintOn(ScreenId::Form8, wrongDog(ScreenId::Form8, 1));
        go(ScreenId::Form8, "Image6", ScreenId::Form9);
        hintOn(ScreenId::Form9, wrongDog(ScreenId::Form9, 2));
        go(ScreenId::Form9, "Image6", ScreenId::Form10);
        hintOn(ScreenId::Form10, wrongDog(ScreenId::Form10, 0));
        QCOMPARE(captionOf(ScreenId::Form10), hint10);

        go(ScreenId::Form10, "Image7", ScreenId::Form9);
        QCOMPARE(captionOf(ScreenId::Form9), hint9);
        go(ScreenId::Form9, "Image7", ScreenId::Form8);
        QCOMPARE(captionOf(ScreenId::Form8), hint8);
        go(ScreenId::Form8, "Label1", ScreenId::Form1);
        go(ScreenId::Form1, "Picture10", ScreenId::Form8);
        QCOMPARE(captionOf(ScreenId::Form8), hint8);
        go(ScreenId::Form8, "Image6", ScreenId::Form9);
        go(ScreenId::Form9, "Label1", ScreenId::Form1);
        go(ScreenId::Form1, "Picture10", ScreenId::Form8);
        go(ScreenId::Form8, "Image6", ScreenId::Form9);
        QCOMPARE(captionOf(ScreenId::Form9), hint9);
        go(ScreenId::Form9, "Image6", ScreenId::Form10);
        QCOMPARE(captionOf(ScreenId::Form10), hint10);
        go(ScreenId::Form10, "Label1", ScreenId::Form1);
    }
};

QTEST_MAIN(TestSpatialLocation)
#include "test_spatial_location.moc"
