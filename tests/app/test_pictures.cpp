// Every picture of the program: drawn at the size its screen gives it, in the SVG subset that
// Qt Svg draws, and, where an exercise depends on it, with its parts where they must lie.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include "raster/svg_raster.h"
#include <QTest>

namespace {

// Sizes in pixels at scale 1, keyed by the file name without ".svg". The map is built once, on the
// first call, and then shared by reference. The test rows come from the resource folder, not from
// here, so a picture added there needs an entry here too or its row fails.
const QMap<QString, QSize>& expectedSizes()
{
    static const QMap<QString, QSize> sizes{
        {"window_icon_32", {32, 32}}, {"window_icon_48", {48, 48}}, {"hand_pointer", {32, 32}},
        {"pencil_pointer", {32, 32}}, {"pencil_pointer_16", {16, 16}}, {"forward_arrow", {42, 41}},
        {"back_arrow", {42, 41}}, {"handprints", {800, 621}}, {"logo", {221, 65}},
        {"children_to_school", {319, 390}}, {"classroom", {797, 621}}, {"light_switch", {36, 51}},
        {"exit_icon", {48, 48}}, {"loudspeaker", {65, 51}}, {"piano_card", {202, 254}},
        {"drum_card", {202, 254}}, {"violin_card", {202, 254}}, {"elephant", {283, 214}},
        {"duck", {167, 210}}, {"frog", {271, 175}}, {"printer", {82, 95}},
        {"puzzle_board", {800, 600}}, {"puzzle_head", {184, 182}}, {"puzzle_neck", {71, 39}},
        {"puzzle_tshirt", {181, 170}}, {"puzzle_arm_stretched", {133, 80}}, {"puzzle_arm_hanging", {109, 120}},
        {"puzzle_shorts", {149, 88}}, {"puzzle_leg_foot_right", {80, 137}}, {"puzzle_leg_foot_left", {69, 138}},
        {"puzzle_drag_icon_32", {32, 32}}, {"puzzle_drag_icon_48", {48, 48}}, {"card_r", {643, 461}},
        {"card_p", {687, 455}}, {"card_m", {636, 470}}, {"doghouse", {322, 231}}, {"dog_olive", {136, 135}},
        {"dog_brown", {133, 150}}, {"dog_yellow", {104, 116}}, {"dog_grey", {82, 139}},
        {"counting_sheet", {797, 621}}, {"jars", {634, 510}}, {"candy_green", {32, 32}},
        {"candy_pink", {32, 32}}, {"candy_yellow", {32, 32}}, {"kneeling_girl", {179, 208}},
        {"open_box", {199, 191}}, {"shape_blue_triangle", {51, 43}}, {"shape_light_blue_pentagon", {53, 50}},
        {"shape_pink_triangle", {72, 62}}, {"shape_green_triangle", {70, 59}}, {"shape_pink_square", {47, 47}},
        {"shape_green_square", {55, 55}}, {"shape_green_rectangle", {105, 24}}, {"shape_pink_circle", {50, 50}},
        {"shape_yellow_circle", {45, 47}}, {"blue_triangle_icon", {32, 32}}, {"snowman_building", {233, 393}},
        {"snowman_finished", {220, 393}}, {"snowman_melting", {219, 406}},
    };
    return sizes;
}

// Reads the names from the resources compiled into the test, so ":/pictures/duck.svg" gives
// "duck", the form used as key in expectedSizes().
QStringList pictureNames()
{
    QStringList names = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    names.replaceInStrings(QStringLiteral(".svg"), QString());
    return names;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // One row for each SVG in the resources. The test of the rasters rendered ahead calls this
    // slot too, so a change to the column or the rows reaches both tests.
    void everyPictureHasItsSizeAndOnlyWhatQtSvgDraws_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : pictureNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyPictureHasItsSizeAndOnlyWhatQtSvgDraws()
    {
        QFETCH(QString, name);
        // Must come before the size checks: value() on an unknown name returns a default QSize,
        // and the failure would then read as a wrong size instead of an unknown picture.
        QVERIFY2(expectedSizes().contains(name), "a picture the program does not know");
        QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The source is searched as raw bytes, because a loaded renderer no longer tells which
        // elements it passed over. The tag names are left open at the end so that they also match
        // tags with attributes.
        const QByteArray svg = file.readAll();
        // Qt Svg skips these without a word; text would be drawn in whatever font the desktop has.
        for (const char* skipped : {"<clipPath", "<mask", "<filter", "<pattern", "<marker", "<symbol",
                                    "<textPath", "<text", "<image", "<style", "<foreignObject"})
            QVERIFY2(!svg.contains(skipped), skipped);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), expectedSizes().value(name));
        // The view box must start at the origin and equal the size, so that one SVG unit is one
        // pixel and nothing is scaled at the default size.
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), expectedSizes().value(name)));
        // A new QImage holds undefined memory. Without the transparent fill, the count of inked
        // pixels below would mean nothing.
        QImage drawn(renderer.defaultSize(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        // Each comparison adds 0 or 1. More than a tenth of the area must be covered: a 32 x 32
        // icon has 1024 pixels, 1024 / 10 gives 102, so at least 103 need some ink.
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += qAlpha(drawn.pixel(x, y)) > 0;
        QVERIFY2(inked > drawn.width() * drawn.height() / 10, "a picture that draws almost nothing");
    }

    // The program shows the rasters rendered ahead; they must be their SVGs to the pixel.
    void everyPictureRenderedAheadIsItsSvg_data() { everyPictureHasItsSizeAndOnlyWhatQtSvgDraws_data(); }
    void everyPictureRenderedAheadIsItsSvg()
    {
        QFETCH(QString, name);
        for (int scale : {1, 2}) {
            const QResource raster(QStringLiteral(":/pictures/%1@%2x.raster").arg(name).arg(scale));
            QVERIFY2(raster.isValid(), "rendered ahead");
            // The resource compiler may store data compressed, so the decoder is given the
            // uncompressed bytes.
            const QImage ahead = velurio::decodeRaster(raster.uncompressedData());
            QCOMPARE(ahead.size(), expectedSizes().value(name) * scale);
            QVERIFY(ahead == velurio::rasteriseSvg(QStringLiteral(":/pictures/%1.svg").arg(name), scale));
        }
    }

    // Each row names an element id in classroom.svg and the rectangle, in the picture's units,
    // that must hold it. The last column marks scenes that may reach below their rectangle.
    void classroomScenesLieInTheirCutOuts_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QRect>("cutOut");
        QTest::addColumn<bool>("continuesBelow");
        QTest::newRow("vases") << "scene_vases" << QRect(130, 85, 119, 118) << true;  // the cabinet
        QTest::newRow("blackboard") << "scene_blackboard" << QRect(331, 32, 202, 127) << true;  // the boy's body
        QTest::newRow("poster") << "scene_poster" << QRect(592, 16, 100, 138) << false;
        QTest::newRow("floor children") << "scene_floor_children" << QRect(469, 184, 248, 109) << false;
        QTest::newRow("nests") << "scene_nests" << QRect(546, 324, 238, 74) << false;
        QTest::newRow("blocks") << "scene_blocks" << QRect(341, 323, 167, 119) << false;
        QTest::newRow("tunnel") << "scene_tunnel" << QRect(14, 348, 218, 98) << false;
        QTest::newRow("drawing girl") << "scene_drawing_girl" << QRect(243, 470, 124, 147) << false;
        QTest::newRow("drummers") << "scene_drummers" << QRect(616, 433, 125, 174) << false;
    }
    void classroomScenesLieInTheirCutOuts()
    {
        QFETCH(QString, scene);
        QFETCH(QRect, cutOut);
        QFETCH(bool, continuesBelow);
        QSvgRenderer classroom(QStringLiteral(":/pictures/classroom.svg"));
        // Checked first so that a missing id is reported as missing, not as a scene in the wrong
        // place.
        QVERIFY(classroom.elementExists(scene));
        const QRectF bounds = classroom.boundsOnElement(scene);
        // Moves only the bottom edge. For "vases" the allowed area runs from y 85 to 203, and with
        // the extra 200 to 403, while the left, top and right limits stay strict.
        const QRectF allowed = QRectF(cutOut).adjusted(0, 0, 0, continuesBelow ? 200 : 0);
        QVERIFY2(allowed.contains(bounds), qPrintable(QStringLiteral("%1 lies at %2,%3 %4x%5")
                                                          .arg(scene).arg(bounds.x()).arg(bounds.y())
                                                          .arg(bounds.width()).arg(bounds.height())));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
